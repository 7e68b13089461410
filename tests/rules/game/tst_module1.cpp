/*
 * Checks the state a game starts from as Module1 holds it, together with the defaults of
 * GameSettings. Module1::initialise() comes before each look at Categories or WordFilePath, since
 * both are shared and reached without an object. The expected path is worked out from the running
 * program's folder, so the test does not depend on where it was built.
 */
#include "support/categories.h"

#include "rules/game/gamesettings.h"
#include "rules/game/module1.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

class tst_Module1 : public QObject
{
    Q_OBJECT
private slots:
    void settingsStartAtTheDefaults();
    void categoriesInTableOrder();
    void wordFilePathIn_data();
    void wordFilePathIn();
    void wordFilePathIsBesideTheProgramEvenWithoutAFile();
};

void tst_Module1::settingsStartAtTheDefaults()
{
    const GameSettings settings;
    QCOMPARE(settings.category, QStringLiteral("Simple Nouns and Verbs"));
    QCOMPARE(settings.length, LengthClass::Random);
    QCOMPARE(lengthClassName(settings.length), QStringLiteral("Random"));
}

void tst_Module1::categoriesInTableOrder()
{
    Module1::initialise();
    // Comparing whole lists catches a missing, extra or misplaced category in one step.
    QCOMPARE(QStringList(Module1::Categories.begin(), Module1::Categories.end()), categoryNames);
}

void tst_Module1::wordFilePathIn_data()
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

void tst_Module1::wordFilePathIn()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(Module1::wordFilePathIn(folder), path);
}

void tst_Module1::wordFilePathIsBesideTheProgramEvenWithoutAFile()
{
    const QString expected = QCoreApplication::applicationDirPath() + QStringLiteral("/word.SYS");
    // This guards the premise of the case: with a file present, it would say nothing about the
    // path when there is none.
    QVERIFY(!QFile::exists(expected));
    Module1::initialise();
    QCOMPARE(Module1::WordFilePath, expected);
}

// The guiless main still creates a QCoreApplication, which applicationDirPath() needs.
QTEST_GUILESS_MAIN(tst_Module1)
#include "tst_module1.moc"
