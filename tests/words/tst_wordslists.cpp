// The word list tamvory-words works on without --word-file: the game's, that
// of the player's language when one ships, else English, unless TAMVORY_WORDS
// or --words chooses another. The tool is a copy in a folder of its own beside
// its lists, as the game is installed; it writes as the user who runs it.
#include "support/wordfiles.h"
#include "words/wordsprogram.h"

#include <QDir>
#include <QTest>
#include <functional>
#include <unistd.h>

// Builds a private installation for each case, a copy of the tool beside four word lists, and runs
// it to see which list it reads or changes. Each list holds a different word, so the output alone
// tells which one was used. The tests set variables on that installation, run the tool, then
// compare output, status and files. When started as root, the adding test also runs as an ordinary
// user, because root is not held back by a folder without write permission.
class tst_WordsLists : public QObject
{
    Q_OBJECT
private slots:
    void listShowsTheListChosen_data();
    void listShowsTheListChosen();
    void unknownLanguageIsAUsageError_data();
    void unknownLanguageIsAUsageError();
    void addedWordGoesToTheListChosen_data();
    void addedWordGoesToTheListChosen();
    void missingListAsAMissingWordFile();
};

namespace {

// Serves as both user and group id, and is used only when the tests themselves run as root.
constexpr uid_t ordinaryUser = 65534;
const QString firstCategory = QStringLiteral("####Simple Nouns and Verbs");
// The same category as firstCategory, without the header marks; the two must change together.
const QStringList listFirst = {"list", "Simple Nouns and Verbs"};

// The tool copied beside the four lists, each with its own word.
class ToolBesideLists
{
public:
    // The path is taken from words, which is declared before program and so is already constructed
    // here.
    ToolBesideLists() : program(words.dir.filePath(QStringLiteral("tamvory-words")))
    {
        // Without the copied tool none of these tests can run, so a failure ends the whole
        // program.
        if (!QFile::copy(QStringLiteral(TAMVORY_WORDS_PROGRAM), program))
            qFatal("cannot copy the program into %s", qPrintable(words.dir.path()));
        for (const auto &[name, word] : {std::pair{"word.SYS", "HOUSE"},
                                         {"word.fr.SYS", "MAISON"},
                                         {"word.de.SYS", "HAUS"},
                                         {"word.es.SYS", "CASA"}})
            words.writeFile(QLatin1String(name), writtenFile({firstCategory, QLatin1String(word)}));
        // Sends the player's copies into the temporary home, where copyOf looks for them.
        // XDG_DATA_HOME would take precedence over the folder under HOME, so it has to go.
        words.environment.insert(QStringLiteral("HOME"), home.path());
        words.environment.remove(QStringLiteral("XDG_DATA_HOME"));
        // A value inherited from the surrounding environment would choose a list in tests that do
        // not set one.
        words.environment.remove(QStringLiteral("TAMVORY_WORDS"));
        words.environment.remove(QStringLiteral("LANG"));
    }
    ~ToolBesideLists()
    {
        // A test may have taken write permission from the folder. This body runs before the
        // members are destroyed, so the folder's files can be deleted again by then.
        QFile::setPermissions(words.dir.path(), readAndEnter | QFile::WriteOwner);
    }
    ToolBesideLists(const ToolBesideLists &) = delete;
    ToolBesideLists &operator=(const ToolBesideLists &) = delete;

    // The tests' own user runs the tool directly. Another user goes through setpriv, which needs
    // root: for 65534 the command is setpriv, its options, the tool's path, then the tool's
    // arguments. Clearing the groups keeps root's supplementary groups from granting access.
    WordsRun run(const QStringList &arguments, uid_t user = ::geteuid())
    {
        if (user == ::geteuid())
            return words.run(arguments, QByteArray(), program);
        const QString id = QString::number(user);
        return words.run(QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups", program} +
                             arguments,
                         QByteArray(), QStringLiteral("/usr/bin/setpriv"));
    }
    void setVariables(const QStringList &variables)
    {
        // Splits at the first equals sign: "LC_MESSAGES=de_DE.UTF-8" sets LC_MESSAGES to
        // de_DE.UTF-8, and "LANGUAGE=" sets an empty value rather than removing the variable.
        for (const QString &variable : variables)
            words.environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    }
    // Only forms the path; the file need not exist.
    QString copyOf(const QString &name) const
    {
        return home.filePath(QStringLiteral(".local/share/Quinbel/tamvory/") + name);
    }
    // The folders and their files become the user's; every user may enter them.
    void giveTo(uid_t user)
    {
        for (const QString &folder : {words.dir.path(), home.path()}) {
            QVERIFY(QFile::setPermissions(folder, readAndEnter | QFile::WriteOwner));
            QProcess chown;
            chown.start(QStringLiteral("chown"),
                        {QStringLiteral("-R"), QStringLiteral("%1:%1").arg(user), folder});
            QVERIFY(chown.waitForFinished());
            QCOMPARE(chown.exitCode(), 0);
        }
    }

    WordsProgram words;
    QTemporaryDir home;
    QString program;
};

// Only root can switch to another user, so otherwise there is just the one row.
void forEachUser(const std::function<void(const char *, uid_t)> &addRow)
{
    addRow("own user", ::geteuid());
    if (::geteuid() == 0)
        addRow("ordinary user", ordinaryUser);
}

} // namespace

void tst_WordsLists::listShowsTheListChosen_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("word");
    const QStringList none;
    QTest::newRow("no language") << none << none << QByteArray("HOUSE");
    QTest::newRow("C") << QStringList{"LANGUAGE=", "LC_MESSAGES=C"} << none << QByteArray("HOUSE");
    QTest::newRow("French") << QStringList{"LANGUAGE=fr"} << none << QByteArray("MAISON");
    // No list is named for Switzerland, so the language alone decides.
    QTest::newRow("French of Switzerland")
        << QStringList{"LANGUAGE=fr_CH"} << none << QByteArray("MAISON");
    QTest::newRow("German by LC_MESSAGES")
        << QStringList{"LC_MESSAGES=de_DE.UTF-8"} << none << QByteArray("HAUS");
    QTest::newRow("Spanish, then French")
        << QStringList{"LANGUAGE=es:fr"} << none << QByteArray("CASA");
    // With no Dutch list, English is the fallback.
    QTest::newRow("Dutch") << QStringList{"LANGUAGE=nl"} << none << QByteArray("HOUSE");
    // This row and the next fix the precedence: TAMVORY_WORDS beats the language, and --words
    // beats both.
    QTest::newRow("variable") << QStringList{"LANGUAGE=fr", "TAMVORY_WORDS=de"} << none
                              << QByteArray("HAUS");
    QTest::newRow("option") << QStringList{"LANGUAGE=fr", "TAMVORY_WORDS=de"}
                            << QStringList{"--words", "en"} << QByteArray("HOUSE");
    QTest::newRow("option after the command")
        << none << QStringList{"--words=es"} << QByteArray("CASA");
}

void tst_WordsLists::listShowsTheListChosen()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, word);
    ToolBesideLists tool;
    tool.setVariables(variables);
    const WordsRun run = tool.run(listFirst + options);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, word + '\n');
    QCOMPARE(run.status, 0);
}

void tst_WordsLists::unknownLanguageIsAUsageError_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("err");
    const QByteArray tryHelp = "tamvory-words: try 'tamvory-words --help' for more information\n";
    // The codes are case-sensitive, so capitals are refused.
    QTest::newRow("option") << QStringList() << QStringList{"--words", "FR"}
                            << "tamvory-words: --words is en, fr, de or es, not \"FR\"\n" + tryHelp;
    // An empty value is an error too, not a request for the default list.
    QTest::newRow("option empty") << QStringList() << QStringList{"--words="}
                                  << "tamvory-words: --words is en, fr, de or es, not \"\"\n" +
                                         tryHelp;
    QTest::newRow("variable") << QStringList{"TAMVORY_WORDS=it"} << QStringList()
                              << "tamvory-words: TAMVORY_WORDS is en, fr, de or es, not \"it\"\n" +
                                     tryHelp;
}

void tst_WordsLists::unknownLanguageIsAUsageError()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, err);
    ToolBesideLists tool;
    tool.setVariables(variables);
    const WordsRun run = tool.run(QStringList{"add", "chaise", "--category", "Science"} + options);
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.status, 2);
    // The tool and its four lists make five, so the refused command left no new file beside them.
    QCOMPARE(QDir(tool.words.dir.path()).entryList(QDir::Files).size(), 5);
    QCOMPARE(tool.words.fileBytes(), writtenFile({firstCategory, QStringLiteral("HOUSE")}));
}

void tst_WordsLists::addedWordGoesToTheListChosen_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<uid_t>("user");
    forEachUser([](const char *name, uid_t user) {
        QTest::addRow("beside the program, %s", name) << false << user;
        QTest::addRow("system install, %s", name) << true << user;
    });
}

void tst_WordsLists::addedWordGoesToTheListChosen()
{
    QFETCH(bool, installed);
    QFETCH(uid_t, user);
    ToolBesideLists tool;
    // A player's copy of the English list with a word of their own.
    const QByteArray playersEnglish = writtenFile({firstCategory, QStringLiteral("OWNWORD")});
    // The player's copy is put in place before the run, to show that adding a French word leaves
    // it alone and that English picks it up later.
    QVERIFY(QDir().mkpath(QFileInfo(tool.copyOf(QStringLiteral("word.SYS"))).path()));
    writeFileBytes(tool.copyOf(QStringLiteral("word.SYS")), playersEnglish);
    QMap<QString, QByteArray> shipped;
    for (const char *name : {"word.SYS", "word.fr.SYS", "word.de.SYS", "word.es.SYS"})
        shipped[QLatin1String(name)] = tool.words.fileBytes(QLatin1String(name));
    // Has to follow the writing of the files, so that the recursive chown reaches them, and
    // precede the next step, as it gives the owner write permission again.
    tool.giveTo(user);
    if (installed)
        QVERIFY(QFile::setPermissions(tool.words.dir.path(), readAndEnter));
    // The tool writes to a copy only when it cannot write beside itself. Root can write there even
    // without the permission bits, so for user 0 the shipped list changes in place.
    const bool copies = installed && user != 0;

    tool.setVariables({"LANGUAGE=fr"});
    WordsRun run = tool.run({"add", "chaise", "--category", "simple nouns and verbs"}, user);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    // The word is stored in capitals and goes before MAISON, in alphabetical order.
    const QByteArray frenchWithWord =
        writtenFile({firstCategory, QStringLiteral("CHAISE"), QStringLiteral("MAISON")});
    const QString french = QStringLiteral("word.fr.SYS");
    QCOMPARE(copies ? readFileBytes(tool.copyOf(french)) : tool.words.fileBytes(french),
             frenchWithWord);
    for (auto at = shipped.cbegin(); at != shipped.cend(); ++at) {
        // Without copies the French list is the one that was meant to change, so it alone is
        // skipped; with copies all four must keep their bytes.
        if (at.key() != french || copies)
            QCOMPARE(tool.words.fileBytes(at.key()), at.value());
    }
    QCOMPARE(readFileBytes(tool.copyOf(QStringLiteral("word.SYS"))), playersEnglish);

    // In French the word is there; in English the English list played before.
    run = tool.run(listFirst, user);
    QCOMPARE(run.out, QByteArray("CHAISE\nMAISON\n"));
    tool.words.environment.remove(QStringLiteral("LANGUAGE"));
    run = tool.run(listFirst, user);
    // The player's English copy is read only where the tool works on copies; otherwise the list
    // beside the program is used, even though the copy exists.
    QCOMPARE(run.out, copies ? QByteArray("OWNWORD\n") : QByteArray("HOUSE\n"));
}

void tst_WordsLists::missingListAsAMissingWordFile()
{
    ToolBesideLists tool;
    QVERIFY(QFile::remove(tool.words.dir.filePath(QStringLiteral("word.de.SYS"))));
    // The German list, told in English: the message of any missing word file.
    tool.setVariables({"TAMVORY_WORDS=de", "LANGUAGE=en"});
    const WordsRun run = tool.run({"add", "stuhl", "--category", "Science"});
    QCOMPARE(run.err, "tamvory-words: no word file at " +
                          tool.words.dir.filePath(QStringLiteral("word.de.SYS")).toUtf8() + '\n');
    QCOMPARE(run.status, 1);
    // A failed add must not create the list it could not find.
    QVERIFY(!QFile::exists(tool.words.dir.filePath(QStringLiteral("word.de.SYS"))));
}

QTEST_GUILESS_MAIN(tst_WordsLists)
#include "tst_wordslists.moc"
