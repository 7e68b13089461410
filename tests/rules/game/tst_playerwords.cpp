// Where a player's words go: beside the program when its folder is writable,
// else in the player's own copy, made from the installed list by the first
// added word.
#include "rules/game/gamesetup.h"
#include "rules/worddb/addword.h"
#include "support/wordfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_PlayerWords : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void wordFilePathsFor_data();
    void wordFilePathsFor();
    void startInAWritableFolderTouchesNoFile();
    void wordFileToRead_data();
    void wordFileToRead();
    void firstAddedWordMakesTheCopy();
    void refusedWordMakesNoCopy();
};

namespace {

const QByteArray installedList =
    writtenFile({"####Simple Nouns and Verbs", "PLANT", "####Science", "ATOM"});

// An installed list as a system install has it: in a folder of its own that
// only its owner may write. Tests run as root in CI, where the permissions
// stop nobody, so the rule below is told whether the folder is writable.
struct Install
{
    Install()
    {
        QVERIFY(QDir().mkpath(programFolder));
        writeFileBytes(installed, installedList);
        QVERIFY(QFile::setPermissions(installed,
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::ExeOwner |
                                                         QFile::ReadGroup | QFile::ExeGroup |
                                                         QFile::ReadOther | QFile::ExeOther));
    }
    ~Install()
    {
        // QTemporaryDir cannot remove what is left in a folder it may not write.
        QFile::setPermissions(programFolder,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir dir;
    const QString programFolder = dir.filePath(QStringLiteral("usr/lib/games/tamvory"));
    const QString installed = programFolder + QStringLiteral("/word.SYS");
    const QString copy = dir.filePath(QStringLiteral("home/.local/share/Quinbel/tamvory/word.SYS"));
};

} // namespace

void tst_PlayerWords::cleanup()
{
    GameSetup::WordFilePath.clear();
    GameSetup::InstalledWordFilePath.clear();
}

void tst_PlayerWords::wordFilePathsFor_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("wordFilePath");
    QTest::addColumn<QString>("installedWordFilePath");
    const QString appData = QStringLiteral("/home/player/.local/share/Quinbel/tamvory");
    QTest::newRow("writable folder")
        << "/home/player/tamvory" << true << "/home/player/tamvory/word.SYS"
        << "";
    QTest::newRow("writable root") << "/" << true << "//word.SYS"
                                   << "";
    QTest::newRow("system folder") << "/usr/lib/games/tamvory" << false << appData + "/word.SYS"
                                   << "/usr/lib/games/tamvory/word.SYS";
    QTest::newRow("read-only stick") << "/media/stick/" << false << appData + "/word.SYS"
                                     << "/media/stick//word.SYS";
}

void tst_PlayerWords::wordFilePathsFor()
{
    QFETCH(QString, programFolder);
    QFETCH(bool, writable);
    QFETCH(QString, wordFilePath);
    QFETCH(QString, installedWordFilePath);
    const GameSetup::WordFilePaths paths = GameSetup::wordFilePathsFor(
        programFolder, writable, QStringLiteral("/home/player/.local/share/Quinbel/tamvory"));
    QCOMPARE(paths.wordFilePath, wordFilePath);
    QCOMPARE(paths.installedWordFilePath, installedWordFilePath);
}

void tst_PlayerWords::startInAWritableFolderTouchesNoFile()
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    GameSetup::InstalledWordFilePath = QStringLiteral("/left/from/before");
    // The test's own folder, a build folder, is writable.
    GameSetup::initialise();
    QCOMPARE(GameSetup::WordFilePath, QCoreApplication::applicationDirPath() + "/word.SYS");
    QCOMPARE(GameSetup::InstalledWordFilePath, QString());
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    qunsetenv("XDG_DATA_HOME");
}

void tst_PlayerWords::wordFileToRead_data()
{
    QTest::addColumn<bool>("installedSet");
    QTest::addColumn<bool>("copyExists");
    QTest::addColumn<bool>("readsTheCopy");
    // Beside a writable program the word file is read even when missing, so
    // New Game and Add Word meet the missing file as they always have.
    QTest::newRow("writable folder, no file") << false << false << true;
    QTest::newRow("writable folder, file") << false << true << true;
    QTest::newRow("system install, no copy yet") << true << false << false;
    QTest::newRow("system install, copy made") << true << true << true;
}

void tst_PlayerWords::wordFileToRead()
{
    QFETCH(bool, installedSet);
    QFETCH(bool, copyExists);
    QFETCH(bool, readsTheCopy);
    Install install;
    if (copyExists) {
        QVERIFY(QDir().mkpath(QFileInfo(install.copy).absolutePath()));
        writeFileBytes(install.copy, writtenFile({"####Science", "QUARK"}));
    }
    GameSetup::WordFilePath = install.copy;
    GameSetup::InstalledWordFilePath = installedSet ? install.installed : QString();
    QCOMPARE(GameSetup::wordFileToRead(), readsTheCopy ? install.copy : install.installed);
}

void tst_PlayerWords::firstAddedWordMakesTheCopy()
{
    Install install;
    GameSetup::WordFilePath = install.copy;
    GameSetup::InstalledWordFilePath = install.installed;
    QCOMPARE(worddb::saveWord(GameSetup::wordFileToRead(), GameSetup::WordFilePath,
                              QStringLiteral("QUARK"), QStringLiteral("Science")),
             worddb::AddWordOutcome::Added);
    QCOMPARE(readFileBytes(install.copy),
             writtenFile({"####Simple Nouns and Verbs", "PLANT", "####Science", "QUARK", "ATOM"}));
    QCOMPARE(readFileBytes(install.installed), installedList);

    // From now on the copy is read and rewritten, the installed list left alone.
    QCOMPARE(GameSetup::wordFileToRead(), install.copy);
    QCOMPARE(worddb::saveWord(GameSetup::wordFileToRead(), GameSetup::WordFilePath,
                              QStringLiteral("TIGER"), QStringLiteral("Simple Nouns and Verbs")),
             worddb::AddWordOutcome::Added);
    QCOMPARE(readFileBytes(install.copy), writtenFile({"####Simple Nouns and Verbs", "TIGER",
                                                       "PLANT", "####Science", "QUARK", "ATOM"}));
    QCOMPARE(readFileBytes(install.installed), installedList);
}

void tst_PlayerWords::refusedWordMakesNoCopy()
{
    Install install;
    QCOMPARE(worddb::saveWord(install.installed, install.copy, QStringLiteral("ATOM"),
                              QStringLiteral("Science")),
             worddb::AddWordOutcome::AlreadyPresent);
    QVERIFY(!QFileInfo::exists(install.copy));
    QCOMPARE(readFileBytes(install.installed), installedList);
}

QTEST_GUILESS_MAIN(tst_PlayerWords)
#include "tst_playerwords.moc"
