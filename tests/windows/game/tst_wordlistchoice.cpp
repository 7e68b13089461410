// Which word list the real game plays: that of the player's language when one
// ships (LANGUAGE, LC_MESSAGES, LANG), else English, unless TAMVORY_WORDS or
// --words chooses another; and where a word added while playing a list goes:
// into that list's own file, beside the program or in the player's copy, the
// other lists untouched. Each game is a copy of this program started in a
// folder of its own beside its word lists, as the game is installed, so that
// it finds them as the game does; it plays through the real windows.
#include "support/dialogwindows.h"

#include "rules/game/gamesetup.h"
#include "rules/startup/translations.h"
#include "windows/game/gamecommandline.h"
#include "windows/game/mainwindow.h"
#include "windows/worddb/addworddialog.h"

#include <QDir>
#include <QProcess>
#include <cstring>
#include <unistd.h>

class tst_WordListChoice : public QObject
{
    Q_OBJECT
private slots:
    void newGameDrawsFromTheListChosen_data();
    void newGameDrawsFromTheListChosen();
    void unknownWordsOptionIsAUsageError();
    void wordAddedGoesToTheListPlayed_data();
    void wordAddedGoesToTheListPlayed();
    void missingOrUnreadableListAsAMissingWordFile_data();
    void missingOrUnreadableListAsAMissingWordFile();
};

namespace {

constexpr uid_t ordinaryUser = 65534;
const char childSwitch[] = "--play-game";
const QString firstCategory = QStringLiteral("####Simple Nouns and Verbs");

struct GameRun
{
    int status = -1;
    QStringList shown; // "word: X" for a game started, "message: TEXT" for a message box
    QByteArray err;
};

// The variables that choose the language, all unset: the rows set their own.
QProcessEnvironment withoutLanguage()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "TAMVORY_WORDS", "XDG_DATA_HOME"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LC_CTYPE"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// The folder's files and folders, in the order of their names' bytes.
QStringList entriesIn(const QString &folder)
{
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort();
    return names;
}

// A copy of this program in a folder of its own with word lists beside it.
class GameFolder
{
public:
    GameFolder() : program(dir.filePath(QStringLiteral("game/tamvory")))
    {
        // Every user may enter, so that the ordinary user reaches the game and the home.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadOther | QFile::ExeOther);
        if (!QDir(dir.path()).mkpath(QStringLiteral("game")) ||
            !QDir(dir.path()).mkpath(QStringLiteral("home/runtime")) ||
            !QFile::setPermissions(home() + QStringLiteral("/runtime"),
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
            !QFile::copy(QCoreApplication::applicationFilePath(), program))
            qFatal("cannot copy the game into %s", qPrintable(dir.path()));
        environment.insert(QStringLiteral("HOME"), home());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home() + QStringLiteral("/runtime"));
    }
    ~GameFolder() { QFile::setPermissions(gameFolder(), readAndEnter() | QFile::WriteOwner); }
    GameFolder(const GameFolder &) = delete;
    GameFolder &operator=(const GameFolder &) = delete;

    QString gameFolder() const { return dir.filePath(QStringLiteral("game")); }
    QString home() const { return dir.filePath(QStringLiteral("home")); }
    QString inGame(const QString &name) const { return gameFolder() + u'/' + name; }
    QString inCopies(const QString &name) const
    {
        return home() + QStringLiteral("/.local/share/Quinbel/tamvory/") + name;
    }
    void writeList(const QString &name, const QStringList &items)
    {
        writeFileBytes(inGame(name), writtenFile(items));
    }
    // The four lists, each with its own word.
    void writeEveryList()
    {
        writeList(QStringLiteral("word.SYS"), {firstCategory, QStringLiteral("HOUSE")});
        writeList(QStringLiteral("word.fr.SYS"), {firstCategory, QStringLiteral("MAISON")});
        writeList(QStringLiteral("word.de.SYS"), {firstCategory, QStringLiteral("HAUS")});
        writeList(QStringLiteral("word.es.SYS"), {firstCategory, QStringLiteral("CASA")});
    }
    static QFile::Permissions readAndEnter()
    {
        return QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
               QFile::ReadOther | QFile::ExeOther;
    }
    // As a system install leaves it: nobody but root may write the game's folder.
    void makeReadOnly() { QFile::setPermissions(gameFolder(), readAndEnter()); }
    // Everything in the folder becomes the user's.
    void giveTo(uid_t user)
    {
        QProcess chown;
        chown.start(
            QStringLiteral("chown"),
            {QStringLiteral("-R"), QStringLiteral("%1:%1").arg(user), gameFolder(), home()});
        if (!chown.waitForFinished() || chown.exitCode() != 0)
            qFatal("cannot give %s to %u", qPrintable(dir.path()), unsigned(user));
    }

    // The game started as the user with the arguments: "new" plays New Game,
    // "add WORD" adds the word under the first category first.
    GameRun play(const QStringList &childArguments, uid_t user = ::geteuid())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home());
        const QStringList arguments = QStringList{QLatin1String(childSwitch)} + childArguments;
        if (user == ::geteuid()) {
            process.start(program, arguments);
        } else {
            const QString id = QString::number(user);
            process.start(QStringLiteral("/usr/bin/setpriv"),
                          QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups", program} +
                              arguments);
        }
        if (!process.waitForFinished(60000))
            qFatal("the game did not finish");
        GameRun run;
        run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.shown =
            QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        run.err = process.readAllStandardError();
        return run;
    }

    QTemporaryDir dir;
    QString program;
    QProcessEnvironment environment = withoutLanguage();
};

// The users who play: the tests' own, and when that is root, the ordinary user too.
void forEachUser(const std::function<void(const char *, uid_t)> &addRow)
{
    addRow("own user", ::geteuid());
    if (::geteuid() == 0)
        addRow("ordinary user", ordinaryUser);
}

// The copy of this program playing the game: the game's command line, its
// real main window, then New Game, each message box and each word printed.
int playGame(int argc, char **argv)
{
    QApplication app(argc, argv);
    installTranslations(app);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeAt(1); // the switch
    const QString action = arguments.takeAt(1);
    const QString word = action == QLatin1String("add") ? arguments.takeAt(1) : QString();
    GameSetup::setProgramNames();
    const GameCommandLine commandLine(arguments);
    if (commandLine.answersAlone())
        return commandLine.answer();
    commandLine.chooseWordList();

    QTextStream out(stdout);
    MessageSpy spy;
    spy.onShow = [&](QMessageBox &box) {
        out << "message: " << box.text().replace(QStringLiteral("\r\n"), QStringLiteral("|"))
            << '\n';
    };
    MainWindow window;
    window.show();
    const auto click = [&](const char *name) {
        QTest::mouseClick(window.findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
    };
    if (!word.isEmpty()) {
        click("addWordButton");
        QCoreApplication::processEvents();
        auto *add = window.findChild<AddWordDialog *>();
        type(part<QLineEdit>(add, "wordBox"), word);
        QTest::keyClick(part<QComboBox>(add, "categoryList"), Qt::Key_Home);
        QTest::mouseClick(part<QPushButton>(add, "confirmButton"), Qt::LeftButton);
        QTest::mouseClick(part<QPushButton>(add, "cancelButton"), Qt::LeftButton);
    }
    click("newGameButton");
    if (window.round().running())
        out << "word: " << window.round().word() << '\n';
    return 0;
}

} // namespace

void tst_WordListChoice::newGameDrawsFromTheListChosen_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QByteArray>("err"); // standard error, or its start when it ends in a space
    const QStringList none;
    QTest::newRow("no language") << none << none << "HOUSE" << QByteArray();
    QTest::newRow("C") << QStringList{"LANG=C"} << none << "HOUSE" << QByteArray();
    QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << none << "HOUSE" << QByteArray();
    QTest::newRow("French") << QStringList{"LANGUAGE=fr"} << none << "MAISON" << QByteArray();
    QTest::newRow("French of Canada")
        << QStringList{"LANGUAGE=fr_CA"} << none << "MAISON" << QByteArray();
    QTest::newRow("German first") << QStringList{"LANGUAGE=de:fr"} << none << "HAUS"
                                  << QByteArray();
    QTest::newRow("Spanish by LC_MESSAGES")
        << QStringList{"LC_MESSAGES=es_ES.UTF-8"} << none << "CASA" << QByteArray();
    QTest::newRow("German by LANG")
        << QStringList{"LANG=de_DE.UTF-8"} << none << "HAUS" << QByteArray();
    QTest::newRow("LANGUAGE before LANG")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=es"} << none << "CASA" << QByteArray();
    // A language with no list of its own plays the English one.
    QTest::newRow("Italian") << QStringList{"LANGUAGE=it"} << none << "HOUSE" << QByteArray();
    QTest::newRow("Portuguese of Brazil")
        << QStringList{"LANGUAGE=pt_BR"} << none << "HOUSE" << QByteArray();
    // The first of the player's languages with a list; English ends the search.
    QTest::newRow("Italian, then French")
        << QStringList{"LANGUAGE=it:fr"} << none << "MAISON" << QByteArray();
    QTest::newRow("English, then French")
        << QStringList{"LANGUAGE=en_GB:fr"} << none << "HOUSE" << QByteArray();
    QTest::newRow("malformed") << QStringList{"LANGUAGE=@@_!!"} << none << "HOUSE" << QByteArray();
    QTest::newRow("variable: English in French")
        << QStringList{"LANGUAGE=fr", "TAMVORY_WORDS=en"} << none << "HOUSE" << QByteArray();
    QTest::newRow("variable: German in English")
        << QStringList{"LANG=en_GB.UTF-8", "TAMVORY_WORDS=de"} << none << "HAUS" << QByteArray();
    QTest::newRow("option: English in French")
        << QStringList{"LANGUAGE=fr"} << QStringList{"--words", "en"} << "HOUSE" << QByteArray();
    QTest::newRow("option before variable") << QStringList{"LANGUAGE=fr", "TAMVORY_WORDS=de"}
                                            << QStringList{"--words=es"} << "CASA" << QByteArray();
    QTest::newRow("variable empty")
        << QStringList{"LANGUAGE=fr", "TAMVORY_WORDS="} << none << "MAISON" << QByteArray();
    // A game started from a desktop's menu has no terminal to be told in: it
    // starts with the player's language's list, and says why on standard error.
    QTest::newRow("variable unknown")
        << QStringList{"LANG=en_US.UTF-8", "TAMVORY_WORDS=french"} << none << "HOUSE"
        << QByteArray("tamvory: TAMVORY_WORDS is en, fr, de or es, not \"french\": playing the "
                      "list of the player's language\n");
    // Told in French there: only its start is English.
    QTest::newRow("variable unknown in French")
        << QStringList{"LANGUAGE=fr", "TAMVORY_WORDS=french"} << none << "MAISON"
        << QByteArray("tamvory: TAMVORY_WORDS ");
}

void tst_WordListChoice::newGameDrawsFromTheListChosen()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, options);
    QFETCH(QString, word);
    QFETCH(QByteArray, err);
    GameFolder game;
    game.writeEveryList();
    for (const QString &variable : variables)
        game.environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    const GameRun run = game.play(QStringList{QStringLiteral("new")} + options);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.shown, QStringList{"word: " + word});
    // All of it, or its start where it is told in the player's language.
    QVERIFY2(run.err == err || (err.endsWith(' ') && run.err.startsWith(err) &&
                                run.err.endsWith("\n") && run.err.count('\n') == 1),
             run.err.constData());
}

void tst_WordListChoice::unknownWordsOptionIsAUsageError()
{
    GameFolder game;
    game.writeEveryList();
    const GameRun run =
        game.play({QStringLiteral("new"), QStringLiteral("--words"), QStringLiteral("french")});
    QCOMPARE(run.status, 2);
    QCOMPARE(run.shown, QStringList());
    QCOMPARE(run.err, QByteArray("tamvory: --words is en, fr, de or es, not \"french\"\n"
                                 "tamvory: try 'tamvory --help' for more information\n"));
}

void tst_WordListChoice::wordAddedGoesToTheListPlayed_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<uid_t>("user");
    forEachUser([](const char *name, uid_t user) {
        QTest::addRow("beside the program, %s", name) << false << user;
        QTest::addRow("system install, %s", name) << true << user;
    });
}

void tst_WordListChoice::wordAddedGoesToTheListPlayed()
{
    QFETCH(bool, installed);
    QFETCH(uid_t, user);
    GameFolder game;
    // The French list has no word in the first category but the one added.
    const QByteArray french =
        writtenFile({firstCategory, QStringLiteral("####Science"), QStringLiteral("ATOME")});
    game.writeEveryList();
    writeFileBytes(game.inGame(QStringLiteral("word.fr.SYS")), french);
    const QByteArray english = readFileBytes(game.inGame(QStringLiteral("word.SYS")));
    const QByteArray german = readFileBytes(game.inGame(QStringLiteral("word.de.SYS")));
    // The player's own copy of the English list, with a word added before the
    // other lists came.
    const QByteArray playersEnglish = writtenFile({firstCategory, QStringLiteral("OWNWORD")});
    if (installed) {
        QVERIFY(QDir().mkpath(QFileInfo(game.inCopies(QStringLiteral("word.SYS"))).path()));
        writeFileBytes(game.inCopies(QStringLiteral("word.SYS")), playersEnglish);
    }
    game.giveTo(user);
    if (installed)
        game.makeReadOnly();
    // The root user may write a read-only folder: only the others have copies.
    const bool copies = installed && user != 0;

    game.environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("fr"));
    GameRun run = game.play({QStringLiteral("add"), QStringLiteral("chaise")}, user);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.shown.last(), QStringLiteral("word: CHAISE"));
    const QByteArray frenchWithWord =
        writtenFile({firstCategory, QStringLiteral("CHAISE"), QStringLiteral("####Science"),
                     QStringLiteral("ATOME")});
    const QString frenchPlayed = copies ? game.inCopies(QStringLiteral("word.fr.SYS"))
                                        : game.inGame(QStringLiteral("word.fr.SYS"));
    QCOMPARE(readFileBytes(frenchPlayed), frenchWithWord);
    QCOMPARE(QFileInfo(frenchPlayed).ownerId(), user);
    QCOMPARE(readFileBytes(game.inGame(QStringLiteral("word.fr.SYS"))),
             copies ? french : frenchWithWord);
    QCOMPARE(readFileBytes(game.inGame(QStringLiteral("word.SYS"))), english);
    QCOMPARE(readFileBytes(game.inGame(QStringLiteral("word.de.SYS"))), german);
    if (installed)
        QCOMPARE(readFileBytes(game.inCopies(QStringLiteral("word.SYS"))), playersEnglish);
    QCOMPARE(entriesIn(QFileInfo(game.inCopies(QStringLiteral("word.SYS"))).path()),
             copies      ? QStringList({"word.SYS", "word.fr.SYS"})
             : installed ? QStringList{"word.SYS"}
                         : QStringList());

    // At the next start in French the word is there; in English, the English
    // list played before: the player's copy in a system install.
    run = game.play({QStringLiteral("new")}, user);
    QCOMPARE(run.shown, QStringList{"word: CHAISE"});
    game.environment.remove(QStringLiteral("LANGUAGE"));
    run = game.play({QStringLiteral("new")}, user);
    QCOMPARE(run.shown, QStringList{copies ? "word: OWNWORD" : "word: HOUSE"});
}

void tst_WordListChoice::missingOrUnreadableListAsAMissingWordFile_data()
{
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::addColumn<uid_t>("user");
    forEachUser([](const char *name, uid_t user) {
        QTest::addRow("missing, %s", name) << false << user;
        QTest::addRow("a folder in its place, %s", name) << true << user;
    });
}

void tst_WordListChoice::missingOrUnreadableListAsAMissingWordFile()
{
    QFETCH(bool, folderInItsPlace);
    QFETCH(uid_t, user);
    GameFolder game;
    game.writeList(QStringLiteral("word.SYS"), {firstCategory, QStringLiteral("HOUSE")});
    if (folderInItsPlace)
        QVERIFY(QDir().mkdir(game.inGame(QStringLiteral("word.de.SYS"))));
    const QByteArray english = readFileBytes(game.inGame(QStringLiteral("word.SYS")));
    game.giveTo(user);
    game.makeReadOnly();
    game.environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));

    // New Game tells what it tells of a missing word file in the same
    // language: that of a game whose English list is missing, played in
    // English there. Add Word writes no list where there is none to add to.
    GameFolder withoutEnglish;
    withoutEnglish.environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    const QStringList missingWordFile =
        withoutEnglish.play({QStringLiteral("new"), QStringLiteral("--words=en")}).shown;
    QCOMPARE(missingWordFile.size(), 1);
    QVERIFY(missingWordFile.front().startsWith(QStringLiteral("message: ")));
    GameRun run = game.play({QStringLiteral("new")}, user);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.shown, missingWordFile);
    run = game.play({QStringLiteral("add"), QStringLiteral("stuhl")}, user);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.shown.last(), missingWordFile.front());
    QCOMPARE(readFileBytes(game.inGame(QStringLiteral("word.SYS"))), english);
    QCOMPARE(entriesIn(game.gameFolder()), folderInItsPlace
                                               ? QStringList({"tamvory", "word.SYS", "word.de.SYS"})
                                               : QStringList({"tamvory", "word.SYS"}));
    // The English list is played as before.
    game.environment.remove(QStringLiteral("LANGUAGE"));
    run = game.play({QStringLiteral("new")}, user);
    QCOMPARE(run.shown, QStringList{"word: HOUSE"});
}

int main(int argc, char *argv[])
{
    if (argc >= 3 && std::strcmp(argv[1], childSwitch) == 0)
        return playGame(argc, argv);
    // As QTEST_MAIN does.
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_WordListChoice test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_wordlistchoice.moc"
