/*
 * Checks where key presses go: a plain or shifted letter acts like a click on its tile, while
 * other keys, letters with Ctrl or Alt, and typing in a dialog leave the board alone. The tests
 * send keys to the form, to the focused button or to a text box, then read the captions, the tiles
 * and the spy's beeps. The local startGame() starts a game and then activates the window, in place
 * of calling the GameWindow method directly.
 */
#include "support/gamewindow.h"
#include "support/messagespy.h"

#include <QApplication>
#include <QLineEdit>

class tst_Keyboard : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void letterKeysGuess_data();
    void letterKeysGuess();
    void keyBeepsWithNoGame();
    void keyOfAHiddenTileDoesNothing();
    void otherKeysStillReachTheButtons();
    void modifiedLettersAreNoGuess();
    void typingInADialogNeverReachesTheBoard();
};

namespace {
// Keys reach the board only while the main window is the active one.
void startGame(GameWindow &game, const QString &word)
{
    game.startGame(word);
    // On failure this returns from the helper alone, and the calling test runs on.
    QVERIFY(game.activate());
    QCOMPARE(QApplication::activeWindow(), &game.form);
}
} // namespace

void tst_Keyboard::cleanup()
{
    verifyNoWindowLeftOpen();
}

void tst_Keyboard::letterKeysGuess_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::newRow("a") << Qt::Key_A << Qt::KeyboardModifiers() << "a";
    // Shift makes no difference: the key guesses the same A.
    QTest::newRow("Shift+A") << Qt::Key_A << Qt::KeyboardModifiers(Qt::ShiftModifier) << "A";
    QTest::newRow("z") << Qt::Key_Z << Qt::KeyboardModifiers() << "z";
}

void tst_Keyboard::letterKeysGuess()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    MessageSpy spy;
    GameWindow game;
    startGame(game, QStringLiteral("ZEBRA"));
    const char capital = text.toUpper().at(0).toLatin1();
    // The key goes to the focused button first, which passes letters on.
    QWidget *focused = QApplication::focusWidget();
    // Without a focused widget, keyClick() below would get a null pointer.
    QVERIFY(focused);
    QTest::keyClick(focused, key, modifiers);
    // ZEBRA has 5 + 5 = 10 chances, and the key takes one just as a click does.
    QCOMPARE(game.caption("wordDisplay"),
             capital == 'A' ? QStringLiteral("????A") : QStringLiteral("Z????"));
    QCOMPARE(game.caption("correctCaption"), QStringLiteral("1"));
    QCOMPARE(game.caption("chancesCaption"), QStringLiteral("9"));
    QVERIFY(game.tile(capital)->isHidden());
}

void tst_Keyboard::keyBeepsWithNoGame()
{
    MessageSpy spy;
    GameWindow game;
    QVERIFY(game.activate());
    QTest::keyClick(&game.form, Qt::Key_Q);
    QCOMPARE(spy.beeps, 1);
    QVERIFY(spy.shown.isEmpty());
    QCOMPARE(game.visibleTiles(), 26);
}

void tst_Keyboard::keyOfAHiddenTileDoesNothing()
{
    MessageSpy spy;
    GameWindow game;
    startGame(game, QStringLiteral("ZEBRA"));
    QTest::keyClick(&game.form, Qt::Key_Q);
    QCOMPARE(game.caption("wrongCaption"), QStringLiteral("1"));
    // The first press hid the Q tile, so the second costs no chance and, unlike a key with no game
    // running, does not beep.
    QTest::keyClick(&game.form, Qt::Key_Q);
    QCOMPARE(game.caption("wrongCaption"), QStringLiteral("1"));
    QCOMPARE(game.caption("chancesCaption"), QStringLiteral("9"));
    QCOMPARE(spy.beeps, 0);
}

void tst_Keyboard::otherKeysStillReachTheButtons()
{
    MessageSpy spy;
    GameWindow game;
    QVERIFY(game.activate());
    auto *newGame = game.control<QPushButton>(QStringLiteral("newGameButton"));
    auto *about = game.control<QPushButton>(QStringLiteral("aboutButton"));
    QCOMPARE(QApplication::focusWidget(), newGame);
    // Each Tab goes to whichever widget has the focus by then. The third must land on About, so
    // this test depends on the tab order.
    QTest::keyClick(newGame, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about);
    QTest::keyClick(about, Qt::Key_Space);
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(spy.shown[0].text.left(7), QStringLiteral("About :"));
    QCOMPARE(spy.beeps, 0);
}

void tst_Keyboard::modifiedLettersAreNoGuess()
{
    MessageSpy spy;
    GameWindow game;
    startGame(game, QStringLiteral("ZEBRA"));
    // E is in ZEBRA, so a guess let through would show in the mask.
    QTest::keyClick(&game.form, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(&game.form, Qt::Key_E, Qt::AltModifier);
    QCOMPARE(game.caption("wordDisplay"), QStringLiteral("?????"));
    QCOMPARE(game.caption("chancesCaption"), QStringLiteral("10"));
}

void tst_Keyboard::typingInADialogNeverReachesTheBoard()
{
    MessageSpy spy;
    GameWindow game;
    startGame(game, QStringLiteral("ZEBRA"));
    game.click("addWordButton");
    auto *word = game.form.findChild<QLineEdit *>(QStringLiteral("wordBox"));
    QVERIFY(word);
    // These are the letters of the word in play, so one that leaked to the board would uncover
    // something.
    QTest::keyClicks(word, QStringLiteral("zebra"));
    QCOMPARE(word->text(), QStringLiteral("zebra"));
    QCOMPARE(game.caption("wordDisplay"), QStringLiteral("?????"));
    QCOMPARE(game.caption("chancesCaption"), QStringLiteral("10"));
    QCOMPARE(game.visibleTiles(), 26);
    // Closed here because cleanup() checks that no window is left open.
    word->window()->close();
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
