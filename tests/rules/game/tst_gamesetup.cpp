/*
 * Checks what a game starts from: the default GameSettings, the category list and the path of the
 * word file. GameSetup::Categories and GameSetup::WordFilePath are shared state reached without an
 * object, so the cases that read them call initialise() first. wordFilePathIn() is tested apart
 * from that state, as a plain rule from a folder to a path.
 */
#include "support/categories.h"

#include "rules/game/gamesettings.h"
#include "rules/game/gamesetup.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

class tst_GameSetup : public QObject
{
    Q_OBJECT
private slots:
    void settingsStartAtTheDefaults();
    void categoriesInTableOrder();
    void wordFilePathIn_data();
    void wordFilePathIn();
    void wordFilePathIsBesideTheProgramEvenWithoutAFile();
};

void tst_GameSetup::settingsStartAtTheDefaults()
{
    const GameSettings settings;
    QCOMPARE(settings.category, QStringLiteral("Simple Nouns and Verbs"));
    QCOMPARE(settings.length, LengthClass::Random);
    QCOMPARE(lengthClassName(settings.length), QStringLiteral("Random"));
}

void tst_GameSetup::categoriesInTableOrder()
{
    GameSetup::initialise();
    // The range is copied into a QStringList because QCOMPARE wants one type on both sides. The
    // order has to agree as well as the names.
    QCOMPARE(QStringList(GameSetup::Categories.begin(), GameSetup::Categories.end()),
             categoryNames);
}

void tst_GameSetup::wordFilePathIn_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::newRow("folder") << "/opt/tamvory"
                            << "/opt/tamvory/word.SYS";
    // The separator is appended without looking at the folder's end.
    QTest::newRow("root") << "/"
                          << "//word.SYS";
    QTest::newRow("trailing separator") << "/opt/tamvory/"
                                        << "/opt/tamvory//word.SYS";
}

void tst_GameSetup::wordFilePathIn()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(GameSetup::wordFilePathIn(folder), path);
}

void tst_GameSetup::wordFilePathIsBesideTheProgramEvenWithoutAFile()
{
    const QString expected = QCoreApplication::applicationDirPath() + QStringLiteral("/word.SYS");
    // A word.SYS lying beside the test program stops the case here, because the path has to come
    // out the same with no file there.
    QVERIFY(!QFile::exists(expected));
    GameSetup::initialise();
    QCOMPARE(GameSetup::WordFilePath, expected);
}

QTEST_GUILESS_MAIN(tst_GameSetup)
#include "tst_gamesetup.moc"
