// A system install as a player meets it: New Game reads the installed list
// until the first added word makes the player's own copy, and from then on
// only the copy, whatever an upgrade puts in the installed list.
#include "support/dialogwindows.h"

#include "windows/settings/frmsettings.h"
#include "windows/worddb/frmaddword.h"

#include <QDir>

class tst_PlayerCopy : public QObject
{
    Q_OBJECT
private slots:
    void newGameReadsTheCopyOnceAWordMadeIt();
};

void tst_PlayerCopy::newGameReadsTheCopyOnceAWordMadeIt()
{
    MessageSpy spy;
    GameWindow game;
    QVERIFY(QDir(game.dir.path()).mkdir(QStringLiteral("installed")));
    const QString installed = game.dir.filePath(QStringLiteral("installed/word.SYS"));
    const QByteArray installedList =
        writtenFile({"####Simple Nouns and Verbs", "PLANT", "####Science"});
    writeFileBytes(installed, installedList);
    Module1::InstalledWordFilePath = installed;
    Module1::WordFilePath = game.dir.filePath(QStringLiteral("home/Quinbel/tamvory/word.SYS"));

    game.click("cmdNewGame");
    QCOMPARE(game.form.CurrentWord, QStringLiteral("PLANT"));
    QVERIFY(!QFileInfo::exists(Module1::WordFilePath));

    auto *add = openDialog<frmAddWord>(game, "cmdAddWord");
    type(part<QLineEdit>(add, "txtWord"), QStringLiteral("quark"));
    choose(part<QComboBox>(add, "CategoryCombo"), QStringLiteral("Science"));
    QTest::mouseClick(part<QPushButton>(add, "Command1"), Qt::LeftButton);
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(spy.shown.last().text,
             QStringLiteral("The Word has been successfully added to the database !"));
    QTest::mouseClick(part<QPushButton>(add, "cmdCancel"), Qt::LeftButton);
    QCOMPARE(readFileBytes(Module1::WordFilePath),
             writtenFile({"####Simple Nouns and Verbs", "PLANT", "####Science", "QUARK"}));
    QCOMPARE(readFileBytes(installed), installedList);

    // An upgrade replaces the installed list; the player's copy stays as it is.
    writeFileBytes(installed, writtenFile({"####Science", "ATOM"}));
    auto *settings = openDialog<frmSettings>(game, "cmdSettings");
    choose(part<QComboBox>(settings, "CategoryCombo"), QStringLiteral("Science"));
    QTest::mouseClick(part<QPushButton>(settings, "Command1"), Qt::LeftButton);
    spy.answers = {QMessageBox::Yes};
    game.click("cmdNewGame");
    QCOMPARE(spy.shown.size(), 3);
    QCOMPARE(spy.shown.last().text, QStringLiteral("Do you want to close the current game ?"));
    QCOMPARE(game.form.CurrentWord, QStringLiteral("QUARK"));
    Module1::InstalledWordFilePath.clear();
}

QTEST_MAIN(tst_PlayerCopy)
#include "tst_playercopy.moc"
