// tamvory-words --dry-run, wherever it stands on the command line, for every
// command that writes the word file: it tells what would be done and writes
// nothing, neither the word file nor a lock, a new file or anything else
// beside it, as root and as an ordinary user who may write the list.
#include "support/wordfiles.h"
#include "words/wordsprogram.h"

#include <QDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

class tst_DryRun : public QObject
{
    Q_OBJECT
private slots:
    void writesNothing_data();
    void writesNothing();
    void makesNoPlayersCopy_data();
    void makesNoPlayersCopy();
    void refusedAsTheSaveIs_data();
    void refusedAsTheSaveIs();
};

namespace {

const QByteArray twoCategories = writtenFile({"####Science", "ATOM", "####Religion", "PRAYER"});

// The user a run is made as: uid 65534 (nobody) is an ordinary user who owns
// the list, so that the same command without --dry-run writes it.
constexpr uid_t ordinaryUser = 65534;

// What a look at the folder and the word file shows: a write, a new file, a
// lock made and removed again, or a rename each change some of it.
struct FolderLook
{
    QStringList names; // every entry of the folder, hidden ones included
    QByteArray bytes;  // of the word file
    ino_t inode = 0;
    timespec fileChanged{};
    timespec folderChanged{};
};

FolderLook look(const QString &folder)
{
    FolderLook seen;
    seen.names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot);
    const QString path = QDir(folder).filePath(QStringLiteral("word.SYS"));
    seen.bytes = readFileBytes(path);
    struct stat file = {};
    struct stat dir = {};
    if (::stat(qPrintable(path), &file) != 0 || ::stat(qPrintable(folder), &dir) != 0)
        qFatal("cannot look at %s", qPrintable(folder));
    seen.inode = file.st_ino;
    seen.fileChanged = file.st_mtim;
    seen.folderChanged = dir.st_mtim;
    return seen;
}

bool operator==(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Each command that writes the word file, with its list on standard input
// when it reads one, and what its dry run prints.
struct Command
{
    const char *name;
    QStringList arguments;
    QByteArray input;
    QByteArray out;
};
const Command writingCommands[] = {
    {"add",
     {"add", "cell", "--category", "Science"},
     {},
     "dry run: would add \"CELL\" under \"Science\"\n"},
    {"remove WORD", {"remove", "atom"}, {}, "dry run: would remove 1\n"},
    {"remove WORD under a category",
     {"remove", "atom", "--category", "Science"},
     {},
     "dry run: would remove 1\n"},
    {"remove --from-file",
     {"remove", "--from-file", "-"},
     "atom\n",
     "(standard input):1: \"ATOM\": would be taken from \"Science\"\n"
     "dry run: would remove 1, not found 0, refused 0\n"},
    {"import",
     {"import", "-", "--category", "Science"},
     "cell\n",
     "dry run: would add 1, already present 0, refused 0\n"},
};

// The program run as the user: as the tests' own, or through setpriv as the
// ordinary user when they run as root.
WordsRun runAs(WordsProgram &words, uid_t user, const QStringList &arguments,
               const QByteArray &input,
               const QString &program = QStringLiteral(TAMVORY_WORDS_PROGRAM))
{
    if (user == ::geteuid())
        return words.run(arguments, input, program);
    const QString id = QString::number(user);
    return words.run(QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups", program} +
                         arguments,
                     input, QStringLiteral("/usr/bin/setpriv"));
}

void giveTo(const QString &path, uid_t user)
{
    QCOMPARE(::chown(qPrintable(path), user, user), 0);
}

// An ordinary user: the tests' own, or when they run as root, uid 65534.
uid_t player()
{
    return ::geteuid() == 0 ? ordinaryUser : ::geteuid();
}

// Every place --dry-run can stand in the command line: before each argument
// but an option's value, and at the end.
QList<QStringList> everyPlace(const QStringList &arguments)
{
    const QStringList takingValues = {"--word-file", "--category", "--from-file"};
    QList<QStringList> placed;
    for (qsizetype at = 0; at <= arguments.size(); ++at) {
        if (at > 0 && takingValues.contains(arguments[at - 1]))
            continue;
        QStringList withDryRun = arguments;
        withDryRun.insert(at, QStringLiteral("--dry-run"));
        placed << withDryRun;
    }
    return placed;
}

} // namespace

void tst_DryRun::writesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<uid_t>("user");
    QList<uid_t> users = {::geteuid()};
    if (::geteuid() == 0)
        users << ordinaryUser;
    for (const uid_t user : users) {
        for (const Command &command : writingCommands) {
            for (const QStringList &arguments :
                 everyPlace(QStringList{"--word-file", "word.SYS"} + command.arguments))
                QTest::addRow("%s as %u: %s", command.name, user, qPrintable(arguments.join(u' ')))
                    << arguments << command.input << command.out << user;
        }
    }
}

void tst_DryRun::writesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, out);
    QFETCH(uid_t, user);
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), twoCategories);
    const QString folder = words.dir.path();
    if (user != ::geteuid()) {
        for (const QString &path : {folder, words.dir.filePath(QStringLiteral("word.SYS"))})
            giveTo(path, user);
    }
    const FolderLook before = look(folder);

    const WordsRun run = runAs(words, user, arguments, input);
    const FolderLook after = look(folder);
    QCOMPARE(after.names, before.names);
    QCOMPARE(after.bytes, before.bytes);
    QCOMPARE(after.inode, before.inode);
    QVERIFY(after.fileChanged == before.fileChanged);
    QVERIFY(after.folderChanged == before.folderChanged);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, 0);

    // The same command without it, by the same user, changes the word file.
    arguments.removeOne(QStringLiteral("--dry-run"));
    const WordsRun saved = runAs(words, user, arguments, input);
    QCOMPARE(saved.status, 0);
    QVERIFY(readFileBytes(words.dir.filePath(QStringLiteral("word.SYS"))) != twoCategories);
}

void tst_DryRun::makesNoPlayersCopy_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("out");
    for (const Command &command : writingCommands)
        QTest::newRow(command.name)
            << command.arguments + QStringList{"--dry-run"} << command.input << command.out;
}

void tst_DryRun::makesNoPlayersCopy()
{
    // Installed where the player may not write, the tool changes the
    // player's own copy of the list, made in their data folder by the first
    // save: a dry run makes neither the copy nor the folder.
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, out);
    WordsProgram words;
    const InstalledProgram installed(twoCategories);
    const QTemporaryDir &install = installed.folder;
    const QString &program = installed.program;
    const uid_t user = player();
    if (user != ::geteuid())
        giveTo(words.dir.path(), user);
    words.environment.insert(QStringLiteral("XDG_DATA_HOME"), words.dir.path());
    const FolderLook before = look(install.path());

    const WordsRun run = runAs(words, user, arguments, input, program);
    const FolderLook after = look(install.path());
    QCOMPARE(after.names, before.names);
    QCOMPARE(after.bytes, before.bytes);
    QVERIFY(after.fileChanged == before.fileChanged);
    QCOMPARE(
        QDir(words.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, 0);

    arguments.removeOne(QStringLiteral("--dry-run"));
    const WordsRun saved = runAs(words, user, arguments, input, program);
    QCOMPARE(saved.err, QByteArray());
    QCOMPARE(saved.status, 0);
    QVERIFY(QFile::exists(words.dir.filePath(QStringLiteral("Quinbel/tamvory/word.SYS"))));
    QCOMPARE(readFileBytes(install.filePath(QStringLiteral("word.SYS"))), twoCategories);
}

// A save the file's owner forbids (mode 444) is refused, and its dry run says
// so in the same words rather than what it would do.
void tst_DryRun::refusedAsTheSaveIs_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    for (const Command &command : writingCommands)
        QTest::newRow(command.name) << command.arguments << command.input;
}

void tst_DryRun::refusedAsTheSaveIs()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), twoCategories);
    const QString path = words.dir.filePath(QStringLiteral("word.SYS"));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    arguments = QStringList{"--word-file", path} + arguments;

    const WordsRun dryRun = words.run(arguments + QStringList{"--dry-run"}, input);
    const WordsRun saved = words.run(arguments, input);
    QVERIFY2(saved.err.contains("read-only"), saved.err.constData());
    QCOMPARE(dryRun.err, saved.err);
    QCOMPARE(dryRun.status, saved.status);
    QCOMPARE(readFileBytes(path), twoCategories);
}

QTEST_GUILESS_MAIN(tst_DryRun)
#include "tst_dryrun.moc"
