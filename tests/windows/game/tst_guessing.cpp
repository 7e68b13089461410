#include "support/gamewindow.h"
#include "support/messagespy.h"

#include "rules/game/guessing.h"

#include <QApplication>

class tst_Guessing : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void applyGuess_data();
    void applyGuess();
    void counters_data();
    void counters();
    void points_data();
    void points();

    void clickBeforeTheFirstGameOnlyBeeps();
    void correctAndWrongGuesses();
    void winWithoutWrongGuess();
    void winWithWrongGuesses();
    void winOnTheLastChance();
    void lossShowsTheWordAsStored();
    void clicksAfterTheEndOnlyBeep();
    void wordWithItsOwnQuestionMarkEndsOnLoss();
    void longWordCanRunOutOfTiles();
};

namespace {
QString winText(const QString &correct, const QString &wrong, int points)
{
    return "Congratulations ! You won the game. \r\nCorrect Guesses: " + correct +
           "\r\nWrong Guesses: " + wrong + "\r\nPoints: " + QString::number(points);
}

void compareWin(const ShownMessage &shown, const QString &text)
{
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.title, QStringLiteral("Tamvory !"));
    QCOMPARE(shown.icon, QMessageBox::Information);
    QCOMPARE(shown.buttons, QMessageBox::Ok);
}
} // namespace

void tst_Guessing::cleanup()
{
    QVERIFY2(openWindows().isEmpty(), qPrintable(openWindows().join(", ") + " left open"));
}

void tst_Guessing::applyGuess_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QChar>("capital");
    QTest::addColumn<QString>("newMask");
    QTest::addColumn<bool>("matched");
    QTest::newRow("every position") << "BANANA"
                                    << "??????" << QChar('A') << "?A?A?A" << true;
    QTest::newRow("miss") << "BANANA"
                          << "?A?A?A" << QChar('X') << "?A?A?A" << false;
    QTest::newRow("lower case word") << "Banana"
                                     << "??????" << QChar('B') << "B?????" << true;
    QTest::newRow("again") << "BANANA"
                           << "?A?A?A" << QChar('A') << "?A?A?A" << true;
    QTest::newRow("space stays") << "RED LAMP"
                                 << "??? ????" << QChar('E') << "?E? ????" << true;
    QTest::newRow("digit never matches") << "R2D2"
                                         << "????" << QChar('D') << "??D?" << true;
}

void tst_Guessing::applyGuess()
{
    QFETCH(QString, word);
    QFETCH(QString, mask);
    QFETCH(QChar, capital);
    QFETCH(QString, newMask);
    QFETCH(bool, matched);
    const GuessOutcome outcome = ::applyGuess(word, mask, capital);
    QCOMPARE(outcome.mask, newMask);
    QCOMPARE(outcome.matched, matched);
}

void tst_Guessing::counters_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("start") << "00" << 0 << "0";
    QTest::newRow("one") << "1" << 1 << "1";
    QTest::newRow("leading zero") << "07" << 7 << "7";
    QTest::newRow("two digits") << "27" << 27 << "27";
    QTest::newRow("negative") << "-2" << -2 << "-2";
}

void tst_Guessing::counters()
{
    QFETCH(QString, caption);
    QFETCH(int, value);
    QFETCH(QString, written);
    QCOMPARE(readCounter(caption), value);
    QCOMPARE(counterText(value), written);
}

void tst_Guessing::points_data()
{
    QTest::addColumn<int>("chances");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("points");
    QTest::newRow("APPLE, no wrong guess") << 6 << 4 << 0 << 70;
    QTest::newRow("APPLE, one wrong guess") << 5 << 4 << 1 << 61;
    QTest::newRow("NOON, seven wrong guesses") << 0 << 2 << 7 << -4;
    QTest::newRow("exact third below zero") << 0 << 1 << 6 << -10;
    QTest::newRow("half chance") << 1 << 1 << 0 << 15;
    QTest::newRow("zero") << 0 << 1 << 3 << 0;
}

void tst_Guessing::points()
{
    QFETCH(int, chances);
    QFETCH(int, correct);
    QFETCH(int, wrong);
    QFETCH(int, points);
    QCOMPARE(::points(chances, correct, wrong), points);
}

void tst_Guessing::clickBeforeTheFirstGameOnlyBeeps()
{
    MessageSpy spy;
    GameWindow game;
    game.guess('A');
    QCOMPARE(spy.beeps, 1);
    QVERIFY(spy.shown.isEmpty());
    QVERIFY(game.tile('A')->isVisible());
    QCOMPARE(game.caption("lblChances"), QStringLiteral("00"));
    QCOMPARE(game.caption("lblCorrectGuess"), QStringLiteral("00"));
    QCOMPARE(game.caption("lblWrongGuess"), QStringLiteral("00"));
}

void tst_Guessing::correctAndWrongGuesses()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("Banana"));
    game.guess('A');
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("?A?A?A"));
    QCOMPARE(game.caption("lblCorrectGuess"), QStringLiteral("1"));
    QCOMPARE(game.caption("lblWrongGuess"), QStringLiteral("00"));
    QCOMPARE(game.caption("lblChances"), QStringLiteral("10"));
    QVERIFY(!game.tile('A')->isVisible());
    game.guess('Z');
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("?A?A?A"));
    QCOMPARE(game.caption("lblWrongGuess"), QStringLiteral("1"));
    QCOMPARE(game.caption("lblChances"), QStringLiteral("9"));
    QVERIFY(!game.tile('Z')->isVisible());
    QCOMPARE(game.visibleTiles(), 24);
    QVERIFY(spy.shown.isEmpty());
    QCOMPARE(spy.beeps, 0);
}

void tst_Guessing::winWithoutWrongGuess()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("Apple"));
    // The last tile is gone and the word complete before the message shows.
    spy.onShow = [&](QMessageBox &) {
        QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("APPLE"));
        QVERIFY(!game.tile('E')->isVisible());
    };
    game.guessAll("APLE");
    QCOMPARE(spy.shown.size(), 1);
    compareWin(spy.shown[0], winText("4", "00", 70));
    QCOMPARE(game.caption("lblChances"), QStringLiteral("6"));
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("APPLE"));
}

void tst_Guessing::winWithWrongGuesses()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("APPLE"));
    game.guessAll("APXLE");
    QCOMPARE(spy.shown.size(), 1);
    compareWin(spy.shown[0], winText("4", "1", 61));
}

void tst_Guessing::winOnTheLastChance()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("NOON"));
    game.guessAll("ABCDEFGN");
    QVERIFY(spy.shown.isEmpty());
    QCOMPARE(game.caption("lblChances"), QStringLiteral("1"));
    game.guess('O');
    QCOMPARE(spy.shown.size(), 1);
    compareWin(spy.shown[0], winText("2", "7", -4));
    QCOMPARE(game.caption("lblChances"), QStringLiteral("0"));
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("NOON"));
}

void tst_Guessing::lossShowsTheWordAsStored()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("Owl"));
    // The word is shown only once the loss message is closed.
    spy.onShow = [&](QMessageBox &) {
        QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("OW?"));
    };
    game.guessAll("OWABCDEF");
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(spy.shown[0].text, QStringLiteral("Sorry ! You lose the game ... "));
    QCOMPARE(spy.shown[0].title, QStringLiteral("Tamvory !"));
    QCOMPARE(spy.shown[0].icon, QMessageBox::Information);
    QCOMPARE(spy.shown[0].buttons, QMessageBox::Ok);
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("Owl"));
    QCOMPARE(game.caption("lblChances"), QStringLiteral("0"));
    QCOMPARE(game.caption("lblWrongGuess"), QStringLiteral("6"));
}

void tst_Guessing::clicksAfterTheEndOnlyBeep()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("OWL"));
    game.guessAll("OWL");
    QCOMPARE(spy.shown.size(), 1);
    game.guess('A');
    QCOMPARE(spy.beeps, 1);
    QVERIFY(game.tile('A')->isVisible());
    QCOMPARE(game.caption("lblChances"), QStringLiteral("5"));
    // After a finished game, New Game asks nothing.
    game.click("cmdNewGame");
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("???"));
}

void tst_Guessing::wordWithItsOwnQuestionMarkEndsOnLoss()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("WHY?"));
    game.guessAll("ABCDEFGHI");
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("WHY?"));
    // The revealed word still holds a "?", but the game is over.
    game.guess('W');
    QCOMPARE(spy.beeps, 1);
    QCOMPARE(game.caption("lblChances"), QStringLiteral("0"));
    QVERIFY(game.tile('W')->isVisible());
    game.click("cmdNewGame");
    QCOMPARE(spy.shown.size(), 1);
}

void tst_Guessing::longWordCanRunOutOfTiles()
{
    MessageSpy spy;
    GameWindow game;
    // 22 characters, one of them never on the board: 27 chances for 26 tiles.
    game.startGame(QStringLiteral("ABCDEFGHIJKLMNOPQRSTU1"));
    game.guessAll("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QVERIFY(spy.shown.isEmpty());
    QCOMPARE(game.visibleTiles(), 0);
    QCOMPARE(game.caption("lblChances"), QStringLiteral("1"));
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("ABCDEFGHIJKLMNOPQRSTU?"));
}

QTEST_MAIN(tst_Guessing)
#include "tst_guessing.moc"
