// What tamvory-words does to the files around it when it is given a wrong
// file, a link, a protected list or a hostile environment: the word file and
// every file of the user's stay as they were, and each failure is told in the
// tool's own words with exit status 1.
#include "support/wordfiles.h"
#include "words/wordsprogram.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

// Runs the real tamvory-words program in temporary folders and compares its error output, standard
// output, exit status and the files around it with what they should be. A test usually writes
// word.SYS through WordsProgram, may snapshot the folder with folderState, runs one command and
// then looks at the files again, so a changed byte, a stray lock or a leftover new file shows up.
// The tests share only constants and helpers, and each builds its own folder. Tests that must
// change the child process before the program starts, or pass it raw bytes, drive a QProcess
// themselves.
class tst_WordFileKept : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data, calls that first to fill
    // the table, and then runs the test once for each row. Rename both together or the rows are
    // lost.
    void sheetRefusesWhatItWouldDestroy_data();
    void sheetRefusesWhatItWouldDestroy();
    void failedSheetKeepsTheEarlierOne_data();
    void failedSheetKeepsTheEarlierOne();
    void leftoversOfCutSheetsRemoved();
    void sheetOnStandardOutput_data();
    void sheetOnStandardOutput();
    void sheetWhateverTheSpellingAndPlatform_data();
    void sheetWhateverTheSpellingAndPlatform();
    void linkedWordFileKeepsItsLink_data();
    void linkedWordFileKeepsItsLink();
    void readOnlyWordFileIsNotRewritten_data();
    void readOnlyWordFileIsNotRewritten();
    void leftoversOfCutSavesRemoved();
    void standardInputClosedOrUnreadable_data();
    void standardInputClosedOrUnreadable();
    void fileNameNotUtf8();
    void unreadableDataFolder();
};

namespace {

// One word in each category, so that a command on Science can be seen to leave Religion alone, and
// a sheet of Science holds exactly one word.
const QByteArray twoCategories = writtenFile({"####Science", "ATOM", "####Religion", "PRAYER"});
const QStringList science = {"--category", "Science"};

// The tests compare the whole of standard error with this, so one more line, such as a warning
// printed by a library, fails them too.
QByteArray error(const QByteArray &text)
{
    return "tamvory-words: " + text + '\n';
}

// Every file of the folder, hidden ones included, with its bytes; a link by
// where it leads.
QMap<QString, QByteArray> folderState(const QString &folder)
{
    // Folders are not listed, nor links that lead to folders, so the rows that make a folder are
    // compared by their plain files alone.
    QMap<QString, QByteArray> state;
    const QDir dir(folder);
    for (const QString &name :
         dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QFileInfo info(dir.filePath(name));
        // The link test must come first: reading through a link gives its target's bytes, and a
        // link replaced by a copy of its target would then look unchanged.
        state[name] = info.isSymLink() ? "link to " + info.symLinkTarget().toUtf8()
                                       : readFileBytes(info.filePath());
    }
    return state;
}

// The folder around the word file: what to make beside word.SYS before the run.
using Setup = std::function<void(const QDir &folder)>;

// The target is stored as given, so a relative one is resolved from the folder the link stands in:
// "word.SYS" leads to the file beside the link. A QVERIFY that fails in here leaves only this
// helper; the failure is recorded, but the calling test goes on.
void link(const QDir &folder, const QString &name, const QString &target)
{
    QVERIFY(QFile::link(target, folder.filePath(name)));
}

// Mode 444. Call it after the file has been written, because an ordinary user cannot open it for
// writing any more.
void readOnly(const QDir &folder, const QString &name)
{
    QVERIFY(QFile::setPermissions(folder.filePath(name),
                                  QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
}

} // namespace

void tst_WordFileKept::sheetRefusesWhatItWouldDestroy_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QByteArray>("err");
    // Typed as Setup rather than left a bare lambda, because a value put into a row must have
    // exactly the type its column was declared with. The rows below wrap their lambdas in Setup
    // for the same reason.
    const Setup nothing = [](const QDir &) {};
    QTest::newRow("the word file") << nothing << "word.SYS"
                                   << error("word.SYS: is the word file; a sheet is never written "
                                            "over it");
    // The path leaves the folder and comes back in by name: for a folder called abc it becomes
    // ./../abc/word.SYS. It is the same file under a different text, so comparing the two names as
    // strings would not find it.
    QTest::newRow("the word file by another path")
        << nothing << "./../" + QStringLiteral("%1/word.SYS")
        << QByteArray(); // filled in by the test, which knows the folder's name
    QTest::newRow("a link to the word file")
        << Setup([](const QDir &folder) { link(folder, "link.SYS", "word.SYS"); }) << "link.SYS"
        << error("link.SYS: is the word file; a sheet is never written over it");
    // A hard link has no target to follow; the two names share only the inode. Resolving paths is
    // therefore not enough to recognise the word file here.
    QTest::newRow("a hard link of the word file") << Setup([](const QDir &folder) {
        QCOMPARE(::link(qPrintable(folder.filePath("word.SYS")),
                        qPrintable(folder.filePath("other.SYS"))),
                 0);
    }) << "other.SYS" << error("other.SYS: is the word file; a sheet is never written over it");
    // Nothing exists under this name before the run, so the refusal has to come from the name
    // itself, and the folder comparison also shows that no such file was made.
    QTest::newRow("the word file's lock, not made yet")
        << nothing << "word.SYS.lock"
        << error("word.SYS.lock: is the word file's lock; a sheet is never written over it");
    QTest::newRow("a text file") << Setup([](const QDir &folder) {
        writeFileBytes(folder.filePath("notes.txt"), "my notes\n");
    }) << "notes.txt"
                                 << error("notes.txt: is neither empty nor a PDF file; a sheet is "
                                          "written only over an empty file or an earlier sheet");
    QTest::newRow("a folder") << Setup([](const QDir &folder) { QVERIFY(folder.mkdir("sheets")); })
                              << "sheets"
                              << error("sheets: is a folder; -o names the sheet's file, such "
                                       "as sheets/sheet.pdf");
    // The first part of the message repeats the argument with its slash, while the suggested path
    // has a single slash, not sheets//sheet.pdf.
    QTest::newRow("a folder, with its slash")
        << Setup([](const QDir &folder) { QVERIFY(folder.mkdir("sheets")); }) << "sheets/"
        << error("sheets/: is a folder; -o names the sheet's file, such as sheets/sheet.pdf");
    // The message speaks of the link by the name the user typed and not of the folder it leads to.
    QTest::newRow("a link to a folder") << Setup([](const QDir &folder) {
        QVERIFY(folder.mkdir("sheets"));
        link(folder, "link", "sheets");
    }) << "link" << error("link: is a folder; -o names the sheet's file, such as link/sheet.pdf");
}

void tst_WordFileKept::sheetRefusesWhatItWouldDestroy()
{
    QFETCH(Setup, setup);
    QFETCH(QString, output);
    QFETCH(QByteArray, err);
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), twoCategories);
    const QDir folder(words.dir.path());
    setup(folder);
    // Only the row with the other path holds the placeholder; its expected message is empty until
    // the folder's name is known.
    if (output.contains(u"%1")) {
        output = output.arg(QFileInfo(folder.path()).fileName());
        err = error(output.toUtf8() + ": is the word file; a sheet is never written over it");
    }
    // Taken after the setup, so that the links and files made by the row belong to the state that
    // must be kept.
    const QMap<QString, QByteArray> before = folderState(folder.path());
    const WordsRun run = words.run({"--word-file", "word.SYS", "sheet", "Science", "-o", output});
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.status, 1);
    QCOMPARE(folderState(folder.path()), before);
}

void tst_WordFileKept::failedSheetKeepsTheEarlierOne_data()
{
    // SIGXFSZ, which a process over its file size limit is sent, kills it
    // unless it is ignored.
    QTest::addColumn<bool>("signalIgnored");
    QTest::newRow("its signal ignored") << true;
    // The same message and exit status are expected here as with the signal ignored, so the
    // program must not leave the signal at its default action while it writes.
    QTest::newRow("its signal killing") << false;
}

void tst_WordFileKept::failedSheetKeepsTheEarlierOne()
{
    // A disk that fills up while the sheet is written, as a file size limit
    // makes it: the earlier sheet stays whole and nothing is left beside it.
    QFETCH(bool, signalIgnored);
    QStringList items{"####Science"};
    // Enough words to make the new sheet more than twice as large as the sheet of one word. If it
    // fitted under the limit, the run would succeed and the comparison of the error message would
    // fail.
    for (int i = 0; i < 3000; ++i)
        items << QStringLiteral("WORD%1").arg(i);
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), writtenFile({"####Science", "ATOM"}));
    WordsRun run = words.run({"--word-file", "word.SYS", "sheet", "Science", "-o", "sheet.pdf"});
    QCOMPARE(run.out, QByteArray("1 words on sheet.pdf\n"));
    const QByteArray earlier = words.fileBytes(QStringLiteral("sheet.pdf"));
    QVERIFY(earlier.startsWith("%PDF-"));
    // The long list goes in before the snapshot, so the state to be kept is this list together
    // with the earlier sheet.
    words.writeFile(QStringLiteral("word.SYS"), writtenFile(items));
    const QMap<QString, QByteArray> before = folderState(words.dir.path());

    QProcess process;
    process.setProcessEnvironment(words.environment);
    process.setWorkingDirectory(words.dir.path());
    // Derived from the earlier sheet and not a fixed number: if that one took 20000 bytes, the
    // limit is 40000, and the write fails part way instead of at its first byte.
    const rlim_t limit = rlim_t(earlier.size()) * 2;
    // This runs in the child between fork and exec. Ignored and default signal actions and
    // resource limits all outlive the exec, so the program starts with them, while the test
    // process keeps its own. Only calls allowed after a fork belong here, and the values are
    // captured by copy.
    process.setChildProcessModifier([limit, signalIgnored] {
        std::signal(SIGXFSZ, signalIgnored ? SIG_IGN : SIG_DFL);
        // The soft and the hard limit are both set, so an unprivileged program cannot raise its
        // limit again.
        const rlimit size{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &size);
    });
    process.start(QStringLiteral(TAMVORY_WORDS_PROGRAM),
                  {"--word-file", "word.SYS", "sheet", "Science", "-o", "sheet.pdf"});
    QVERIFY(process.waitForFinished(60000));
    // A process killed by SIGXFSZ would give CrashExit, so this line tells a reported failure from
    // a killed program.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.readAllStandardError(), error("sheet.pdf: File too large"));
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(folderState(words.dir.path()), before);
}

void tst_WordFileKept::leftoversOfCutSheetsRemoved()
{
    // New files that sheets cut short (a kill) left beside the output go at
    // the next sheet to it; a sheet's new file at work (locked) and the
    // user's own files, whatever their names, stay.
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), twoCategories);
    // The pattern is a dot, the output's name, ".sheet-" and six letters or digits.
    const QStringList leftovers{".week.pdf.sheet-zxdMYe", ".week.pdf.sheet-09AbCd"};
    // Near misses of that pattern: no leading dot, five or seven characters at the end instead of
    // six, another output's name. The last one matches in full and is kept only because it is
    // locked; the code below takes it with last(), so it must stay at the end.
    const QStringList usersOwn{"week.pdf.backup",         "week.pdf.zxdMYe",
                               ".week.pdf.sheet-zxdMY",   ".week.pdf.sheet-zxdMYee",
                               ".other.pdf.sheet-zxdMYe", ".week.pdf.sheet-AtWork"};
    for (const QString &name : leftovers + usersOwn)
        words.writeFile(name, "%PDF-1.4 kept?\n");
    // flock works on a descriptor opened for reading too. The lock belongs to this open file, so
    // the program, a process of its own, finds it held for as long as the descriptor stays open.
    const int atWork =
        ::open(QFile::encodeName(words.dir.filePath(usersOwn.last())).constData(), O_RDONLY);
    QVERIFY(atWork >= 0);
    // Closing the descriptor drops the lock, also when a failed check returns early, so the guard
    // must live until the program has run and the folder has been compared.
    const auto unlock = qScopeGuard([&] { ::close(atWork); });
    QCOMPARE(::flock(atWork, LOCK_EX), 0);
    QMap<QString, QByteArray> expected = folderState(words.dir.path());
    for (const QString &name : leftovers)
        expected.remove(name);

    const WordsRun run =
        words.run({"--word-file", "word.SYS", "sheet", "Science", "-o", "week.pdf"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    QMap<QString, QByteArray> after = folderState(words.dir.path());
    // take() hands over the new sheet and removes it from the map, so what is left can be compared
    // with the state before the run less the leftovers.
    QVERIFY(after.take(QStringLiteral("week.pdf")).startsWith("%PDF-"));
    QCOMPARE(after, expected);
}

void tst_WordFileKept::sheetOnStandardOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("-o -") << QStringList{"sheet", "Science", "-o", "-"} << QByteArray();
    QTest::newRow("--output=-") << QStringList{"sheet", "--output=-", "Science"} << QByteArray();
    // Both dashes in one command: the first is standard input and the second standard output.
    // Science holds only ATOM, so this row gives the same text as the others.
    QTest::newRow("the list from standard input")
        << QStringList{"sheet", "Science", "--from-file", "-", "-o", "-"} << QByteArray("atom\n");
}

void tst_WordFileKept::sheetOnStandardOutput()
{
    // The PDF alone on standard output, as a pipe to a printer takes it; no
    // file is made.
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), twoCategories);
    const QMap<QString, QByteArray> before = folderState(words.dir.path());
    const WordsRun run = words.run(QStringList{"--word-file", "word.SYS"} + arguments, input);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.startsWith("%PDF-"));
    // Trimmed because a line end may follow the PDF's end mark. A message such as "1 words on ..."
    // printed after the PDF would fail here.
    QVERIFY(run.out.trimmed().endsWith("%%EOF"));
    QCOMPARE(folderState(words.dir.path()), before);
    // Written only after the folder has been compared, otherwise the test's own file would count
    // as one made by the program.
    words.writeFile(QStringLiteral("out.pdf"), run.out);
    // The pdftotext tool has to be installed on the machine; if it cannot be started, the wait
    // below fails.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {"-raw", words.dir.filePath(QStringLiteral("out.pdf")), "-"});
    QVERIFY(pdftotext.waitForFinished(30000));
    // simplified() turns line ends and the form feed after the page into single spaces, so the
    // layout of the sheet does not matter, only its text and the order of it.
    QCOMPARE(pdftotext.readAllStandardOutput().simplified(), QByteArray("Science ATOM"));
}

void tst_WordFileKept::sheetWhateverTheSpellingAndPlatform_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, with no display set
    QTest::newRow("-o") << QStringList{"sheet", "Science", "-o", "out.pdf"} << QString();
    QTest::newRow("--o before the command")
        << QStringList{"--o", "out.pdf", "sheet", "Science"} << QString();
    QTest::newRow("--output=") << QStringList{"sheet", "--output=out.pdf", "Science"} << QString();
    // A Qt GUI program normally aborts at its start when its platform plugin cannot connect or
    // does not exist. This row and the next expect the sheet all the same, so making it must not
    // depend on the platform named in the environment.
    QTest::newRow("xcb without a display")
        << QStringList{"sheet", "Science", "-o", "out.pdf"} << "xcb";
    QTest::newRow("a platform Qt lacks")
        << QStringList{"sheet", "Science", "-o", "out.pdf"} << "nowhere";
}

void tst_WordFileKept::sheetWhateverTheSpellingAndPlatform()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), twoCategories);
    // Taken out so that the display of a desktop on which the tests are run cannot help the xcb
    // row.
    words.environment.remove(QStringLiteral("DISPLAY"));
    words.environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (platform.isEmpty())
        words.environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    else
        words.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    const WordsRun run = words.run(QStringList{"--word-file", "word.SYS"} + arguments);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray("1 words on out.pdf\n"));
    QCOMPARE(run.status, 0);
    QVERIFY(words.fileBytes(QStringLiteral("out.pdf")).startsWith("%PDF-"));
}

void tst_WordFileKept::linkedWordFileKeepsItsLink_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("add") << QStringList{"add", "cell"} + science << QByteArray()
                         << writtenFile({"####Science", "CELL", "ATOM", "####Religion", "PRAYER"});
    // Imported words go in as one block at the top of the category and keep their order: cell, ion
    // gives CELL, ION, ATOM.
    QTest::newRow("import") << QStringList{"import", "-"} + science << QByteArray("cell\nion\n")
                            << writtenFile({"####Science", "CELL", "ION", "ATOM", "####Religion",
                                            "PRAYER"});
    // Taking the last word out of a category leaves its header line in the file.
    QTest::newRow("remove") << QStringList{"remove", "atom"} << QByteArray()
                            << writtenFile({"####Science", "####Religion", "PRAYER"});
}

void tst_WordFileKept::linkedWordFileKeepsItsLink()
{
    // A link to the list in another folder: the list gets the change, the
    // link stays, and the lock stood beside the list.
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, written);
    WordsProgram words;
    QTemporaryDir lists;
    const QString list = lists.filePath(QStringLiteral("word.SYS"));
    writeFileBytes(list, twoCategories);
    const QDir folder(words.dir.path());
    link(folder, QStringLiteral("link.SYS"), list);
    const WordsRun run = words.run(QStringList{"--word-file", "link.SYS"} + arguments, input);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    // Renaming a new file over the link's own name would put a plain file in its place; this check
    // and the next tell that apart from a save made where the link leads.
    QCOMPARE(QFileInfo(folder.filePath(QStringLiteral("link.SYS"))).symLinkTarget(), list);
    QCOMPARE(readFileBytes(list), written);
    QCOMPARE(folderState(folder.path()).keys(), QStringList{"link.SYS"});
    QCOMPARE(folderState(lists.path()).keys(), QStringList{"word.SYS"});
}

void tst_WordFileKept::readOnlyWordFileIsNotRewritten_data()
{
    // The same commands serve here. The rows also carry the "written" column, which this test does
    // not fetch because nothing may be written.
    linkedWordFileKeepsItsLink_data();
}

void tst_WordFileKept::readOnlyWordFileIsNotRewritten()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), twoCategories);
    readOnly(QDir(words.dir.path()), QStringLiteral("word.SYS"));
    const WordsRun run = words.run(QStringList{"--word-file", "word.SYS"} + arguments, input);
    // Root may write a file whatever its mode, so when the tests run as root the refusal has to
    // come from looking at the mode and not from a failed open.
    QCOMPARE(run.err, error("word.SYS: the word file is read-only"));
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.status, 1);
    QCOMPARE(folderState(words.dir.path()),
             (QMap<QString, QByteArray>{{QStringLiteral("word.SYS"), twoCategories}}));
    // The mask leaves out the 0x0700 bits, which Qt reports for the current user and which
    // therefore depend on who runs the test. What remains of mode 444 is 0x4044: read for owner,
    // group and others.
    QCOMPARE(QFileInfo(words.dir.filePath(QStringLiteral("word.SYS"))).permissions() & 0x7077,
             QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
}

void tst_WordFileKept::leftoversOfCutSavesRemoved()
{
    // New files that saves cut short left beside the list go at the next
    // save; the player's own files, whatever their names, stay.
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), twoCategories);
    const QStringList leftovers{".word.SYS.new-AbC123", ".word.SYS.new-zz9999"};
    // Near misses again: names without the leading dot, endings of three and seven characters
    // where a leftover has six, and a new file of another list.
    const QStringList playersOwn{"word.SYS.backup",   "word.SYS.old",          "word.SYS.Ab1234",
                                 ".word.SYS.new-abc", ".word.SYS.new-abcdefg", ".other.new-AbC123"};
    for (const QString &name : leftovers + playersOwn)
        words.writeFile(name, "kept?\n");
    const WordsRun run =
        words.run({"--word-file", "word.SYS", "add", "cell", "--category", "Science"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    // Built by hand and not from a snapshot, so a lock or a new file left behind by this very save
    // would fail the comparison as well.
    QMap<QString, QByteArray> expected{
        {QStringLiteral("word.SYS"),
         writtenFile({"####Science", "CELL", "ATOM", "####Religion", "PRAYER"})}};
    for (const QString &name : playersOwn)
        expected[name] = "kept?\n";
    QCOMPARE(folderState(words.dir.path()), expected);
}

void tst_WordFileKept::standardInputClosedOrUnreadable_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("closed"); // else a folder, which cannot be read
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("import, closed")
        << "import" << true << error("cannot read standard input: it is closed");
    QTest::newRow("remove, closed")
        << "remove" << true << error("cannot read standard input: it is closed");
    QTest::newRow("import, a folder")
        << "import" << false << error("cannot read standard input: Is a directory");
    QTest::newRow("remove, a folder")
        << "remove" << false << error("cannot read standard input: Is a directory");
}

void tst_WordFileKept::standardInputClosedOrUnreadable()
{
    QFETCH(QString, command);
    QFETCH(bool, closed);
    QFETCH(QByteArray, err);
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), twoCategories);
    QProcess process;
    process.setProcessEnvironment(words.environment);
    process.setWorkingDirectory(words.dir.path());
    // QProcess has already joined the child's standard input to its pipe when this runs, so the
    // change made here is the one the program sees.
    process.setChildProcessModifier([closed] {
        // With descriptor 0 free, the next file the program opens would be given that number and
        // could be taken for standard input, so the closed state has to be noticed before that.
        if (closed) {
            ::close(STDIN_FILENO);
            return;
        }
        // A folder can be opened for reading, but a read from it fails with "Is a directory". That
        // makes the input fail at the read, after a successful open.
        const int folder = ::open("/", O_RDONLY | O_DIRECTORY);
        ::dup2(folder, STDIN_FILENO);
        ::close(folder);
    });
    const QStringList list = command == u"import"
                                 ? QStringList{"import", "-", "--category", "Science"}
                                 : QStringList{"remove", "--from-file", "-"};
    process.start(QStringLiteral(TAMVORY_WORDS_PROGRAM),
                  QStringList{"--word-file", "word.SYS"} + list);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.readAllStandardError(), err);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    // A failed read must not be taken for an empty or finished list: the word file keeps its
    // bytes.
    QCOMPARE(words.fileBytes(), twoCategories);
}

void tst_WordFileKept::fileNameNotUtf8()
{
    // A name of Latin-1 bytes, as an old USB stick holds them, given as the
    // shell gives it: never taken for another file.
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), twoCategories);
    // The byte E9 is an e with an acute accent in Latin-1. Followed by a dot it is not valid
    // UTF-8, so the name cannot go through a QString and come back the same; that is why the file
    // is made with plain system calls.
    const QByteArray latin1Name = QFile::encodeName(words.dir.path()) + "/caf\xE9.SYS";
    const int fd = ::open(latin1Name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, twoCategories.constData(), std::size_t(twoCategories.size())),
             ssize_t(twoCategories.size()));
    ::close(fd);
    // QTemporaryDir cannot name it to remove it.
    const auto cleanup = qScopeGuard([&] { ::unlink(latin1Name.constData()); });
    const QMap<QString, QByteArray> before = folderState(words.dir.path());
    // The name is tried in both roles, as the word file to change and as the sheet to write.
    for (const QString &arguments :
         {QStringLiteral("--word-file \"$name\" add cell --category Science"),
          QStringLiteral("--word-file word.SYS sheet Science -o \"$name\"")}) {
        // In the shell's printf, octal 351 is 3*64 + 5*8 + 1 = 233, the byte E9 again. The
        // argument after the script becomes $0, here the program, and exec puts it in the shell's
        // place, so the exit code read below is the program's own.
        QProcess shell;
        shell.setProcessEnvironment(words.environment);
        shell.setWorkingDirectory(words.dir.path());
        // The shell puts the bytes into the program's arguments as they are.
        shell.start(QStringLiteral("/bin/sh"),
                    {"-c",
                     QStringLiteral("name=$(printf 'caf\\351.SYS'); exec \"$0\" ") + arguments,
                     QStringLiteral(TAMVORY_WORDS_PROGRAM)});
        QVERIFY(shell.waitForFinished(60000));
        // The bytes EF BF BD are U+FFFD, the replacement character, standing in the message for
        // the byte that could not be decoded.
        QCOMPARE(shell.readAllStandardError(),
                 error("caf\xEF\xBF\xBD.SYS: the file name is not UTF-8 text, and the tool names "
                       "files in UTF-8 only: rename the file"));
        QCOMPARE(shell.readAllStandardOutput(), QByteArray());
        QCOMPARE(shell.exitCode(), 1);
        // A file made under the name with the replacement character, or a lock for it, would show
        // up here.
        QCOMPARE(folderState(words.dir.path()), before);
    }
}

void tst_WordFileKept::unreadableDataFolder()
{
    // The player's data folder cannot be looked at (its path runs through a
    // file). The program runs from a folder that is not writable, as in a
    // system install, so that it would use the data folder; root, who may
    // write every folder, runs it as an ordinary user. With --word-file the
    // data folder is never looked at, and without it the failure is a message.
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), twoCategories);
    words.writeFile(QStringLiteral("a file"), "not a folder\n");
    // "a file" is a plain file, so a path that goes on below it fails with "Not a directory", for
    // root as well.
    const QString dataHome = words.dir.filePath(QStringLiteral("a file/data"));
    words.environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    const InstalledProgram install(twoCategories);
    const QString &program = install.program;
    // QTemporaryDir makes its folder for the owner alone. Without wider rights the ordinary user
    // of the runs below could not reach word.SYS when root owns the folder.
    QVERIFY(QFile::setPermissions(words.dir.path(), readAndEnter | QFile::WriteOwner));
    const auto runAsPlayer = [&](const QStringList &arguments) {
        if (::geteuid() != 0)
            return words.run(arguments, QByteArray(), program);
        // Changing the user and group ids alone would leave root's supplementary groups in force,
        // and with them rights that an ordinary user lacks; --clear-groups drops them.
        return words.run(QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", program} +
                             arguments,
                         QByteArray(), QStringLiteral("/usr/bin/setpriv"));
    };

    // XDG_DATA_HOME still leads nowhere in this run, so the empty error output shows that the bad
    // folder does no harm when the list is named.
    const WordsRun given = runAsPlayer({"--word-file", "word.SYS", "list"});
    QCOMPARE(given.err, QByteArray());
    QCOMPARE(given.out, QByteArray("1\tScience\n1\tReligion\n"));
    QCOMPARE(given.status, 0);
    const WordsRun own = runAsPlayer({"list"});
    QCOMPARE(own.err, error("cannot look at the word file " + dataHome.toUtf8() +
                            "/Quinbel/tamvory/word.SYS: Not a directory"));
    QCOMPARE(own.out, QByteArray());
    QCOMPARE(own.status, 1);
}

// The test itself needs only a core application, so it runs without a display. The moc file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_WordFileKept)
#include "tst_wordfilekept.moc"
