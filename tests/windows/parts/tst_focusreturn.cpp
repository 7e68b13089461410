// The keyboard once a message box has closed: back on the control that had
// it, in the window that was active when the box opened. Each box here is
// shown and made the active window while it is open, as a real one is, before
// the spy answers it.
#include "support/dialogwindows.h"

#include "windows/settings/settingsdialog.h"
#include "windows/worddb/addworddialog.h"

class tst_FocusReturn : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void addWordTypesOnAfterItsMessage_data();
    void addWordTypesOnAfterItsMessage();
    void clickedButtonKeepsTheKeyboard();
    void settingsSuccessReturnsToTheMainWindow();
    void mainWindowKeepsTheKeyboardAfterItsMessage();
};

namespace {

// Each box takes the keyboard while it is open, as it does on a desktop.
void takeKeyboardWhileOpen(MessageSpy &spy)
{
    spy.onShow = [](QMessageBox &box) {
        box.show();
        box.activateWindow();
        if (!QTest::qWaitForWindowActive(&box))
            qFatal("the message box did not become the active window");
    };
}

// The state of the game in the main window: its captions and its tiles.
QStringList gameState(GameWindow &game)
{
    QStringList state;
    for (const char *label : {"wordDisplay", "chancesCaption", "correctCaption", "wrongCaption"})
        state << game.caption(label);
    return state << QString::number(game.visibleTiles());
}

// Types the text where the keyboard is, key by key.
void typeOn(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

} // namespace

void tst_FocusReturn::cleanup()
{
    verifyNoWindowLeftOpen();
}

void tst_FocusReturn::addWordTypesOnAfterItsMessage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("typedOn");
    QTest::newRow("too short") << "ti"
                               << "Animals and Insects"
                               << "Sorry ! The Word length should be in between 3 and 25."
                               << "ger";
    QTest::newRow("no category") << "tiger"
                                 << ""
                                 << "Please fill in all the required fields first !"
                                 << "s";
    QTest::newRow("already present") << "plant"
                                     << "Animals and Insects"
                                     << "Sorry ! This Word is already present in the database."
                                     << "s";
    QTest::newRow("added") << "tiger"
                           << "Animals and Insects"
                           << "The Word has been successfully added to the database !"
                           << "s";
}

// Enter in the word box saves; after the message the player types on there,
// and no letter plays a tile of the game running in the main window.
void tst_FocusReturn::addWordTypesOnAfterItsMessage()
{
    QFETCH(QString, typed);
    QFETCH(QString, category);
    QFETCH(QString, message);
    QFETCH(QString, typedOn);
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(
        writtenFile({"####Simple Nouns and Verbs", "PLANT", "####Animals and Insects"}));
    game.click("newGameButton");
    auto *dialog = openDialog<AddWordDialog>(game, "addWordButton");
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *wordBox = part<QLineEdit>(dialog, "wordBox");
    if (!category.isEmpty())
        choose(part<QComboBox>(dialog, "categoryList"), category);
    wordBox->setFocus();
    type(wordBox, typed);
    const QStringList before = gameState(game);
    takeKeyboardWhileOpen(spy);

    QTest::keyClick(wordBox, Qt::Key_Return);
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(spy.shown.front().text, message);
    letEventsRun();
    QCOMPARE(QApplication::activeWindow(), dialog);
    QCOMPARE(focusName(), QStringLiteral("wordBox"));
    typeOn(typedOn);
    QCOMPARE(wordBox->text(), typed + typedOn);
    QCOMPARE(gameState(game), before);
}

void tst_FocusReturn::clickedButtonKeepsTheKeyboard()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("PLANT"));
    auto *dialog = openDialog<AddWordDialog>(game, "addWordButton");
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    const QStringList before = gameState(game);
    takeKeyboardWhileOpen(spy);

    QTest::mouseClick(part<QPushButton>(dialog, "confirmButton"), Qt::LeftButton);
    QCOMPARE(spy.shown.size(), 1);
    letEventsRun();
    QCOMPARE(QApplication::activeWindow(), dialog);
    QCOMPARE(focusName(), QStringLiteral("confirmButton"));
    typeOn(QStringLiteral("xyz"));
    QCOMPARE(gameState(game), before);
}

// The success closes Settings, and the main window keeps the control that
// had its keyboard. Which window the system activates once a window closes is
// the window manager's to choose; keyboard_after_message.sh shows the main
// window gets the keyboard back under openbox and on a bare X server.
void tst_FocusReturn::settingsSuccessReturnsToTheMainWindow()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("PLANT"));
    auto *dialog = openDialog<SettingsDialog>(game, "settingsButton");
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    takeKeyboardWhileOpen(spy);

    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("categoryList"));
    press(Qt::Key_Return);
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(spy.shown.front().text,
             QStringLiteral("Game settings has been changed successfully !"));
    letEventsRun();
    QVERIFY(game.form.findChildren<SettingsDialog *>().isEmpty());
    QCOMPARE(game.form.focusWidget(), game.control("settingsButton"));
    QVERIFY(game.activate());
    typeOn(QStringLiteral("p"));
    QCOMPARE(game.caption("wordDisplay"), QStringLiteral("P????"));
}

// A message of the main window, About, leaves the keyboard on its button.
void tst_FocusReturn::mainWindowKeepsTheKeyboardAfterItsMessage()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("PLANT"));
    QVERIFY(game.activate());
    takeKeyboardWhileOpen(spy);

    game.click("aboutButton");
    QCOMPARE(spy.shown.size(), 1);
    letEventsRun();
    QCOMPARE(QApplication::activeWindow(), &game.form);
    QCOMPARE(focusName(), QStringLiteral("aboutButton"));
    typeOn(QStringLiteral("p"));
    QCOMPARE(game.caption("wordDisplay"), QStringLiteral("P????"));
}

QTEST_MAIN(tst_FocusReturn)
#include "tst_focusreturn.moc"
