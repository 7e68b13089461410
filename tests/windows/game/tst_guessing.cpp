/*
 * Plays the word-guessing game through its window and checks captions, letter tiles, beeps and
 * message boxes after each step. The tests set up a MessageSpy, which counts beeps and records
 * messages, and then a GameWindow; all but the first start a game with a known word and then click
 * tiles. A word gives its length plus five chances, and a guess takes one whether it is right or
 * wrong, so the expected figures follow from the word and the letters clicked. Two tests are
 * driven by tables, whose rows come from the function of the same name ending in _data.
 */
#include "support/gamewindow.h"
#include "support/messagespy.h"

#include <QApplication>
#include <QWindow>

// Qt Test runs the private slots in the order declared here; it calls cleanup() and the two _data
// slots around the tests and does not count them as tests.
class tst_Guessing : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void clickBeforeTheFirstGameOnlyBeeps();
    void correctAndWrongGuesses();
    void winWithoutWrongGuess();
    void winWithWrongGuesses();
    void winOnTheLastChance();
    void lossShowsTheWordAsStored();
    void clicksAfterTheEndOnlyBeep();
    void wordWithItsOwnQuestionMarkEndsOnLoss();
    void everyWordCanBeWon_data();
    void everyWordCanBeWon();
    void accentedWordIsLostAsStored();
    void longWordIsWonBeforeTheTilesRunOut();
    void onlyAPressAndReleaseOnTheTileIsAGuess_data();
    void onlyAPressAndReleaseOnTheTileIsAGuess();
    void releaseWithoutItsPressIsNoGuess();
};

// Runs after each test and after each row of a table, when the test's own window has gone out of
// scope, so a window left behind is reported against the test that left it.
void tst_Guessing::cleanup()
{
    verifyNoWindowLeftOpen();
}

void tst_Guessing::clickBeforeTheFirstGameOnlyBeeps()
{
    // The spy is declared before the window in each test, so it is destroyed after it and still
    // exists while the window is torn down.
    MessageSpy spy;
    GameWindow game;
    game.guess('A');
    QCOMPARE(spy.beeps, 1);
    QVERIFY(spy.shown.isEmpty());
    QVERIFY(game.tile('A')->isVisible());
    // The counters are compared as text: one that has not counted yet reads "00", while later
    // values have no padding, such as "1" or, after a loss, "0" chances.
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
    // One click uncovers every A at once, yet counts as a single correct guess.
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("?A?A?A"));
    QCOMPARE(game.caption("lblCorrectGuess"), QStringLiteral("1"));
    QCOMPARE(game.caption("lblWrongGuess"), QStringLiteral("00"));
    // Banana starts with 6 + 5 = 11 chances. The right guess costs one as well, and the wrong Z
    // below brings the count to 9.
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
        // A failed QCOMPARE returns from the lambda alone: the failure is recorded, but the test
        // function runs on to the checks after guessAll().
        QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("APPLE"));
        QVERIFY(!game.tile('E')->isVisible());
    };
    game.guessAll("APLE");
    QCOMPARE(spy.shown.size(), 1);
    // Apple has 10 chances and four different letters, so 6 chances are left. The expected scores
    // fit 10 points for a correct letter and 5 for a chance left: 4 * 10 + 6 * 5 = 70.
    compareMessage(spy.shown[0], wonMessage("4", "00", 70));
    QCOMPARE(game.caption("lblChances"), QStringLiteral("6"));
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("APPLE"));
}

void tst_Guessing::winWithWrongGuesses()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("APPLE"));
    // X is the one wrong letter. With 5 chances left that makes 40 + 25 = 65, and the expected 61
    // takes off 4 for it.
    game.guessAll("APXLE");
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], wonMessage("4", "1", 61));
}

void tst_Guessing::winOnTheLastChance()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("NOON"));
    // NOON has 9 chances: A to G are seven wrong guesses, N is right, and one chance is left for
    // the O.
    game.guessAll("ABCDEFGN");
    QVERIFY(spy.shown.isEmpty());
    QCOMPARE(game.caption("lblChances"), QStringLiteral("1"));
    game.guess('O');
    QCOMPARE(spy.shown.size(), 1);
    // The guess that completes the word also uses the last chance, and that counts as a win. The
    // score can fall below zero: 2 * 10 = 20, less 24 for seven wrong guesses, is -4.
    compareMessage(spy.shown[0], wonMessage("2", "7", -4));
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
    // Owl has 3 + 5 = 8 chances. O and W are right and A to F are six wrong guesses, so the eighth
    // click ends the game with the L still covered.
    game.guessAll("OWABCDEF");
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], lostMessage);
    // Guessed letters appear as capitals, but the revealed word keeps the spelling it was stored
    // in.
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
    // 8 chances less the three guesses that won; the click on A after the end took none.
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
    // WHY? has 9 chances. H is the only one of its letters among A to I, so the other eight are
    // wrong and the ninth click loses.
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

// Each row is one whole game. Its guesses must not be empty, repeat a letter or contain Q: the
// test splits off the last one, expects one hidden tile for each, and clicks Q afterwards as a
// tile still on the board.
void tst_Guessing::everyWordCanBeWon_data()
{
    QTest::addColumn<QString>("word");       // as stored in the word file
    QTest::addColumn<QString>("shown");      // the masked word at the start
    QTest::addColumn<QByteArray>("guesses"); // the tiles clicked; the last one wins
    QTest::addColumn<QString>("completed");
    QTest::addColumn<QString>("correct");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<int>("points");
    // Decoding the UTF-8 bytes makes É one character, so CAFÉ has 4 characters and 9 chances.
    const auto u = [](const char *text) { return QString::fromUtf8(text); };
    // Chances start at the length plus 5, marks and digits counted.
    QTest::newRow("accented letter, in capitals")
        << u("CAFÉ") << "????" << QByteArray("CAFE") << u("CAFÉ") << "4"
        << "00" << 65;
    // The plain E tile uncovers the é. The wrong X leaves 9 - 5 = 4 chances: 40 + 20 = 60, less 4,
    // is 56.
    QTest::newRow("accented letter stored in small letters")
        << u("café") << "????" << QByteArray("CXAFE") << u("CAFÉ") << "4"
        << "1" << 56;
    // The apostrophe is open from the start and needs no guess. It is written with a backslash
    // because two question marks and an apostrophe form a trigraph, which a compiler that honours
    // trigraphs would turn into ^.
    QTest::newRow("apostrophe") << "DOG'S"
                                << "???\'?" << QByteArray("DOGS") << "DOG'S"
                                << "4"
                                << "00" << 70;
    // The stored question mark looks like a covered letter, but W, H and Y are enough to win.
    QTest::newRow("its own question mark") << "WHY?"
                                           << "????" << QByteArray("WHY") << "WHY?"
                                           << "3"
                                           << "00" << 60;
    // Six guesses leave 3 of 9 chances: 30 + 15 = 45, and the expected 35 takes off 10. The
    // deductions of 4, 10 and 24 for one, three and seven wrong guesses fit 3.5 each, with halves
    // rounded to the even number.
    QTest::newRow("its own question mark, wrong guesses first")
        << "why?"
        << "????" << QByteArray("AEIWHY") << "WHY?"
        << "3"
        << "3" << 35;
    // Digits and the hyphen are open from the start but count towards the length: 10 chances less
    // 2 guesses leave 8, and 20 + 40 = 60.
    QTest::newRow("digits and a hyphen") << "R2-D2"
                                         << "?2-?2" << QByteArray("DR") << "R2-D2"
                                         << "2"
                                         << "00" << 60;
    // The A and O tiles uncover Å and Ö. Eight guesses leave 5 of 13 chances: 80 + 25 = 105.
    QTest::newRow("ring and diaeresis")
        << u("ÅNGSTRÖM") << "????????" << QByteArray("ANGSTROM") << u("ÅNGSTRÖM") << "8"
        << "00" << 105;
    // ß has no tile, so it is open from the start. It also stays ß among the capitals: as SS it
    // would make the word one character longer than its mask.
    QTest::newRow("sharp s shown")
        << u("Straße") << u("????ß?") << QByteArray("STRAE") << u("STRAßE") << "5"
        << "00" << 80;
    QTest::newRow("AE shown") << u("Æsop") << u("Æ???") << QByteArray("SOP") << u("ÆSOP") << "3"
                              << "00" << 60;
    // One click opens the S at both ends, so five guesses leave 8 of 13 chances: 50 + 40 = 90.
    QTest::newRow("full stop and space") << "ST. IVES"
                                         << "??. ????" << QByteArray("STIVE") << "ST. IVES"
                                         << "5"
                                         << "00" << 90;
    // Words of A to Z and spaces play as they always have.
    QTest::newRow("plain word") << "Banana"
                                << "??????" << QByteArray("BAN") << "BANANA"
                                << "3"
                                << "00" << 70;
    QTest::newRow("plain words with a space") << "RED LAMP"
                                              << "??? ????" << QByteArray("REDLAMP") << "RED LAMP"
                                              << "7"
                                              << "00" << 100;
}

void tst_Guessing::everyWordCanBeWon()
{
    QFETCH(QString, word);
    QFETCH(QString, shown);
    QFETCH(QByteArray, guesses);
    QFETCH(QString, completed);
    QFETCH(QString, correct);
    QFETCH(QString, wrong);
    QFETCH(int, points);
    MessageSpy spy;
    GameWindow game;
    game.startGame(word);
    QCOMPARE(game.caption("lblHiddenWord"), shown);
    QCOMPARE(game.caption("lblChances"), QString::number(word.size() + 5));
    // Clicks all letters but the last; none of them may end the game.
    for (const char capital : guesses.chopped(1)) {
        game.guess(capital);
        QVERIFY2(spy.shown.isEmpty(), qPrintable(QStringLiteral("ended at ") + QChar(capital)));
    }
    // Set only now, so that it sees just the winning message.
    spy.onShow = [&](QMessageBox &) { QCOMPARE(game.caption("lblHiddenWord"), completed); };
    game.guess(guesses.back());
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], wonMessage(correct, wrong, points));
    QCOMPARE(game.caption("lblHiddenWord"), completed);
    QCOMPARE(game.visibleTiles(), 26 - guesses.size());

    // The game is over: a click only beeps, and New Game asks nothing.
    spy.onShow = nullptr;
    const QString chances = game.caption("lblChances");
    game.guess('Q');
    QCOMPARE(spy.beeps, 1);
    QCOMPARE(game.caption("lblChances"), chances);
    QCOMPARE(game.caption("lblHiddenWord"), completed);
    game.click("cmdNewGame");
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(game.caption("lblHiddenWord"), shown);
}

void tst_Guessing::accentedWordIsLostAsStored()
{
    MessageSpy spy;
    GameWindow game;
    // 7 characters, 12 chances.
    game.startGame(QString::fromUtf8("Crème-2"));
    // The literal is split because two question marks and a hyphen form a trigraph too, the one
    // for ~.
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("????"
                                                           "?-2"));
    spy.onShow = [&](QMessageBox &) {
        QCOMPARE(game.caption("lblHiddenWord"), QString::fromUtf8("C?È?E-2"));
    };
    // C and E are right, and the E tile opens both the è and the last e. The other ten are wrong,
    // so the twelfth click uses the last chance while r and m are still covered.
    game.guessAll("CEABDFGHIJKL");
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], lostMessage);
    QCOMPARE(game.caption("lblCorrectGuess"), QStringLiteral("2"));
    QCOMPARE(game.caption("lblHiddenWord"), QString::fromUtf8("Crème-2"));
    game.guess('R');
    QCOMPARE(spy.beeps, 1);
    QVERIFY(game.tile('R')->isVisible());
}

void tst_Guessing::longWordIsWonBeforeTheTilesRunOut()
{
    MessageSpy spy;
    GameWindow game;
    // 22 characters, 27 chances for 26 tiles; the digit is shown from the
    // start, so the letters alone win.
    game.startGame(QStringLiteral("ABCDEFGHIJKLMNOPQRSTU1"));
    QCOMPARE(game.caption("lblHiddenWord"), QString(21, u'?') + u'1');
    game.guessAll("ABCDEFGHIJKLMNOPQRSTU");
    QCOMPARE(spy.shown.size(), 1);
    // 21 guesses from 27 chances leave 6: 210 + 30 = 240.
    compareMessage(spy.shown[0], wonMessage("21", "00", 240));
    // V to Z are left.
    QCOMPARE(game.visibleTiles(), 5);
    QCOMPARE(game.caption("lblChances"), QStringLiteral("6"));
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("ABCDEFGHIJKLMNOPQRSTU1"));
}

void tst_Guessing::onlyAPressAndReleaseOnTheTileIsAGuess_data()
{
    // Points of the letter board, in the board's frame: the middle of the A
    // tile, the gap between A and B, and the middle of B.
    const QPoint onA(44, 71);
    // The points depend on the layout of the tiles: with A starting at x 24 and 40 wide, its
    // middle is at 44 and its last column at 63, so 67 lies beside it.
    const QPoint besideA(67, 71);
    const QPoint onB(90, 70);
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QList<QPoint>>("path"); // pressed at the first, released at the last
    QTest::addColumn<QString>("mask");
    QTest::newRow("click") << Qt::LeftButton << QList<QPoint>{onA, onA} << "?A?A?A";
    QTest::newRow("slid off and let go beside it")
        << Qt::LeftButton << QList<QPoint>{onA, besideA} << "??????";
    // Leaving the tile does not cancel the press; what counts is where the button is let go.
    QTest::newRow("slid off and back")
        << Qt::LeftButton << QList<QPoint>{onA, besideA, onA} << "?A?A?A";
    QTest::newRow("pressed beside it, let go on it")
        << Qt::LeftButton << QList<QPoint>{besideA, onA} << "??????";
    QTest::newRow("pressed on one tile, let go on another")
        << Qt::LeftButton << QList<QPoint>{onA, onB} << "??????";
    QTest::newRow("right button") << Qt::RightButton << QList<QPoint>{onA, onA} << "??????";
}

void tst_Guessing::onlyAPressAndReleaseOnTheTileIsAGuess()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QList<QPoint>, path);
    QFETCH(QString, mask);
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("BANANA"));
    // Through the window, as the pointer does it: the press goes to the
    // control under it, which then has every move and the release.
    QWidget *board = game.control(QStringLiteral("GuessFrame"));
    QWindow *window = game.form.windowHandle();
    // The events go to the window, so points given in the board's frame are mapped to the form's
    // first.
    const auto inWindow = [&](QPoint p) { return board->mapTo(&game.form, p); };
    QTest::mousePress(window, button, {}, inWindow(path.front()));
    for (const QPoint &p : path.sliced(1))
        QTest::mouseMove(window, inWindow(p));
    QTest::mouseRelease(window, button, {}, inWindow(path.back()));

    // A mask still fully covered means the row expects no guess. BANANA then keeps its 11 chances
    // and all 26 tiles; one guess makes that 10 and 25.
    const bool guessed = mask != u"??????";
    QCOMPARE(game.caption("lblHiddenWord"), mask);
    QCOMPARE(game.caption("lblChances"), guessed ? QStringLiteral("10") : QStringLiteral("11"));
    QCOMPARE(game.tile('A')->isHidden(), guessed);
    QCOMPARE(game.visibleTiles(), guessed ? 25 : 26);
    QCOMPARE(spy.beeps, 0);
}

void tst_Guessing::releaseWithoutItsPressIsNoGuess()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("BANANA"));
    // Straight to the tile, as no pointer grab would let it come: a release
    // whose press went elsewhere, and one after a right press.
    QTest::mouseRelease(game.tile('A'), Qt::LeftButton);
    // A right press must not prepare the tile for the left release that follows.
    QTest::mousePress(game.tile('A'), Qt::RightButton);
    QTest::mouseRelease(game.tile('A'), Qt::LeftButton);
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("??????"));
    QCOMPARE(game.visibleTiles(), 26);
    // An ordinary click still guesses, so the stray releases have left nothing behind in the tile.
    game.guess('A');
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("?A?A?A"));
}

// Supplies main() with a QApplication. The .moc file is included below because the Q_OBJECT class
// is declared in this .cpp and not in a header.
QTEST_MAIN(tst_Guessing)
#include "tst_guessing.moc"
