// A system install as a player meets it: New Game reads the installed list
// until the first added word makes the player's own copy, and from then on
// only the copy, whatever an upgrade puts in the installed list.
#include "support/dialogwindows.h"

#include "windows/settings/settingsdialog.h"
#include "windows/worddb/addworddialog.h"

#include <QDir>

class tst_PlayerCopy : public QObject
{
    Q_OBJECT
private slots:
    void newGameReadsTheCopyOnceAWordMadeIt();
    void refusedWordMakesNoCopyFolderNorLock_data();
    void refusedWordMakesNoCopyFolderNorLock();
};

namespace {

// The game as a system install runs it: the installed list in a folder of its
// own, the player's copy to be made in a data folder not there yet.
struct InstalledGame
{
    // Needs a live GameWindow, whose folder holds both lists. The members with initializers are
    // set before the body runs, so installedList is ready to be written here.
    explicit InstalledGame(GameWindow &game)
        : installedPath(game.dir.filePath(QStringLiteral("installed/word.SYS")))
    {
        // mkdir makes one level only, which is enough here; without the folder the list could not
        // be written, so the run is ended at once.
        if (!QDir(game.dir.path()).mkdir(QStringLiteral("installed")))
            qFatal("cannot make the installed folder");
        writeFileBytes(installedPath, installedList);
        GameSetup::InstalledWordFilePath = installedPath;
        // Only the path is set. Nothing creates the folders under home, so the tests can tell
        // whether the game made them.
        GameSetup::WordFilePath =
            game.dir.filePath(QStringLiteral("home/Quinbel/tamvory/word.SYS"));
    }
    // The installed path is shared state that outlives the test, so it is cleared for whatever
    // runs next.
    ~InstalledGame() { GameSetup::InstalledWordFilePath.clear(); }
    // A copy would clear the shared path when destroyed, while the first object still needs it.
    InstalledGame(const InstalledGame &) = delete;
    InstalledGame &operator=(const InstalledGame &) = delete;

    const QString installedPath;
    // Science has a header but no word, so PLANT is the only word to draw until one is added.
    const QByteArray installedList =
        writtenFile({"####Simple Nouns and Verbs", "PLANT", "####Science"});
};

} // namespace

void tst_PlayerCopy::newGameReadsTheCopyOnceAWordMadeIt()
{
    MessageSpy spy;
    GameWindow game;
    const InstalledGame install(game);
    const QString &installed = install.installedPath;
    const QByteArray &installedList = install.installedList;

    game.click("newGameButton");
    QCOMPARE(game.form.round().word(), QStringLiteral("PLANT"));
    // Playing alone must not make the copy; only an added word does.
    QVERIFY(!QFileInfo::exists(GameSetup::WordFilePath));

    auto *add = openDialog<AddWordDialog>(game, "addWordButton");
    type(part<QLineEdit>(add, "wordBox"), QStringLiteral("quark"));
    choose(part<QComboBox>(add, "categoryList"), QStringLiteral("Science"));
    QTest::mouseClick(part<QPushButton>(add, "confirmButton"), Qt::LeftButton);
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(spy.shown.last().text,
             QStringLiteral("The Word has been successfully added to the database !"));
    QTest::mouseClick(part<QPushButton>(add, "cancelButton"), Qt::LeftButton);
    // The copy holds the whole installed list plus the new word, which was typed in lower case and
    // is stored in capitals.
    QCOMPARE(readFileBytes(GameSetup::WordFilePath),
             writtenFile({"####Simple Nouns and Verbs", "PLANT", "####Science", "QUARK"}));
    QCOMPARE(readFileBytes(installed), installedList);

    // An upgrade replaces the installed list; the player's copy stays as it is.
    writeFileBytes(installed, writtenFile({"####Science", "ATOM"}));
    auto *settings = openDialog<SettingsDialog>(game, "settingsButton");
    // Under Science the copy has only QUARK and the replaced installed list only ATOM, so the word
    // drawn tells which file was read.
    choose(part<QComboBox>(settings, "categoryList"), QStringLiteral("Science"));
    QTest::mouseClick(part<QPushButton>(settings, "confirmButton"), Qt::LeftButton);
    // The game with PLANT is still running, so New Game will ask before closing it.
    spy.answers = {QMessageBox::Yes};
    game.click("newGameButton");
    // The three messages are the word added, the settings changed and the question about the
    // current game.
    QCOMPARE(spy.shown.size(), 3);
    QCOMPARE(spy.shown.last().text, QStringLiteral("Do you want to close the current game ?"));
    QCOMPARE(game.form.round().word(), QStringLiteral("QUARK"));
}

void tst_PlayerCopy::refusedWordMakesNoCopyFolderNorLock_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("message");
    // PLANT is stored in capitals under another category, so the search has to look past both case
    // and category.
    QTest::newRow("in the installed list")
        << "plant"
        << "Science"
        << "Sorry ! This Word is already present in the database.";
    // The installed list has headers for Simple Nouns and Verbs and for Science only.
    QTest::newRow("no header of the category")
        << "quark"
        << "Literature"
        << "Sorry ! The category was not found in the database.";
    QTest::newRow("a header") << "####Science"
                              << "Science"
                              << "Sorry ! The Word can not begin with \"####\", which starts a "
                                 "category in the database.";
    QTest::newRow("a tab") << "house\tHaus"
                           << "Science"
                           << "Sorry ! The Word can not hold a tab or another control character.";
}

void tst_PlayerCopy::refusedWordMakesNoCopyFolderNorLock()
{
    QFETCH(QString, typed);
    QFETCH(QString, category);
    QFETCH(QString, message);
    MessageSpy spy;
    GameWindow game;
    const InstalledGame install(game);
    // The topmost folder of the data path: if it does not exist, neither does anything below it,
    // be it copy or lock.
    const QString dataFolder = game.dir.filePath(QStringLiteral("home"));

    auto *add = openDialog<AddWordDialog>(game, "addWordButton");
    type(part<QLineEdit>(add, "wordBox"), typed);
    choose(part<QComboBox>(add, "categoryList"), category);
    QTest::mouseClick(part<QPushButton>(add, "confirmButton"), Qt::LeftButton);
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(spy.shown[0].title, QStringLiteral("Error !"));
    QCOMPARE(spy.shown[0].text, message);
    QVERIFY(!QFileInfo::exists(dataFolder));
    // Hidden and system files are listed too, so that a lock file with such attributes would also
    // show up beside the list.
    QCOMPARE(QDir(game.dir.filePath(QStringLiteral("installed")))
                 .entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"word.SYS"});
    QCOMPARE(readFileBytes(install.installedPath), install.installedList);

    // A word that is taken makes the copy, and leaves no lock behind.
    part<QLineEdit>(add, "wordBox")->setText(QStringLiteral("quark"));
    choose(part<QComboBox>(add, "categoryList"), QStringLiteral("Science"));
    QTest::mouseClick(part<QPushButton>(add, "confirmButton"), Qt::LeftButton);
    QCOMPARE(spy.shown.size(), 2);
    QCOMPARE(spy.shown[1].text,
             QStringLiteral("The Word has been successfully added to the database !"));
    // The folder of the copy exists by now and must hold the word list alone.
    QCOMPARE(QDir(QFileInfo(GameSetup::WordFilePath).path())
                 .entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"word.SYS"});
    add->close();
}

QTEST_MAIN(tst_PlayerCopy)
#include "tst_playercopy.moc"
