#include "support/gamewindow.h"
#include "support/messagespy.h"

#include <QApplication>
#include <QWindow>

class tst_MainWindowGuesses : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void clickBeforeTheFirstGameOnlyBeeps();
    void correctAndWrongGuesses();
    void gamePlayedToItsEnd_data();
    void gamePlayedToItsEnd();
    void onlyAPressAndReleaseOnTheTileIsAGuess_data();
    void onlyAPressAndReleaseOnTheTileIsAGuess();
    void releaseWithoutItsPressIsNoGuess();
};

void tst_MainWindowGuesses::cleanup()
{
    verifyNoWindowLeftOpen();
}

void tst_MainWindowGuesses::clickBeforeTheFirstGameOnlyBeeps()
{
    MessageSpy spy;
    GameWindow game;
    game.guess('A');
    QCOMPARE(spy.beeps, 1);
    QVERIFY(spy.shown.isEmpty());
    QVERIFY(game.tile('A')->isVisible());
    QCOMPARE(game.caption("chancesCaption"), QStringLiteral("00"));
    QCOMPARE(game.caption("correctCaption"), QStringLiteral("00"));
    QCOMPARE(game.caption("wrongCaption"), QStringLiteral("00"));
}

void tst_MainWindowGuesses::correctAndWrongGuesses()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("Banana"));
    game.guess('A');
    QCOMPARE(game.caption("wordDisplay"), QStringLiteral("?A?A?A"));
    QCOMPARE(game.caption("correctCaption"), QStringLiteral("1"));
    QCOMPARE(game.caption("wrongCaption"), QStringLiteral("00"));
    QCOMPARE(game.caption("chancesCaption"), QStringLiteral("10"));
    QVERIFY(!game.tile('A')->isVisible());
    game.guess('Z');
    QCOMPARE(game.caption("wordDisplay"), QStringLiteral("?A?A?A"));
    QCOMPARE(game.caption("wrongCaption"), QStringLiteral("1"));
    QCOMPARE(game.caption("chancesCaption"), QStringLiteral("9"));
    QVERIFY(!game.tile('Z')->isVisible());
    QCOMPARE(game.visibleTiles(), 24);
    QVERIFY(spy.shown.isEmpty());
    QCOMPARE(spy.beeps, 0);
}

void tst_MainWindowGuesses::gamePlayedToItsEnd_data()
{
    QTest::addColumn<QString>("word");       // as stored in the word file
    QTest::addColumn<QString>("shown");      // the masked word at the start
    QTest::addColumn<QByteArray>("guesses"); // the tiles clicked; the last one ends the game
    QTest::addColumn<bool>("won");
    QTest::addColumn<QString>("atMessage"); // the masked word while the message shows
    QTest::addColumn<QString>("revealed");  // the word shown once it is closed
    QTest::addColumn<QString>("correct");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<int>("points");
    QTest::addColumn<char>("afterEnd"); // a tile clicked once the game is over
    const auto u = [](const char *text) { return QString::fromUtf8(text); };
    const auto won = [&](const char *name, const QString &word, const QString &shown,
                         const char *guesses, const QString &completed, const char *correct,
                         const char *wrong, int points, char afterEnd = 'Q') {
        QTest::newRow(name) << word << shown << QByteArray(guesses) << true << completed
                            << completed << QString::fromLatin1(correct)
                            << QString::fromLatin1(wrong) << points << afterEnd;
    };
    const auto lost = [&](const char *name, const QString &word, const QString &shown,
                          const char *guesses, const QString &atMessage, const char *correct,
                          const char *wrong, char afterEnd) {
        QTest::newRow(name) << word << shown << QByteArray(guesses) << false << atMessage << word
                            << QString::fromLatin1(correct) << QString::fromLatin1(wrong) << 0
                            << afterEnd;
    };
    // What the window shows of a round; the rules of every round are tst_round's.
    won("no wrong guess", "Apple", "?????", "APLE", "APPLE", "4", "00", 70);
    won("wrong guesses", "APPLE", "?????", "APXLE", "APPLE", "4", "1", 61);
    // After a finished game a click only beeps and New Game asks nothing.
    won("clicks after the end only beep", "OWL", "???", "OWL", "OWL", "3", "00", 55, 'A');
    won("accented letter stored in small letters", u("café"), "????", "CXAFE", u("CAFÉ"), "4", "1",
        56);
    won("sharp s shown", u("Straße"), u("????ß?"), "STRAE", u("STRAßE"), "5", "00", 80);
    // The word as stored is shown only once the loss message is closed.
    lost("loss shows the word as stored", "Owl", "???", "OWABCDEF", "OW?", "2", "6", 'Z');
    // The revealed word still holds a "?", but the game is over.
    lost("its own question mark, on a loss", "WHY?", "????", "ABCDEFGHI", "?H??", "1", "8", 'W');
    // 7 characters, 12 chances.
    lost("accented word, lost as stored", u("Crème-2"),
         "?????"
         "-2",
         "CEABDFGHIJKL", u("C?È?E-2"), "2", "10", 'R');
}

void tst_MainWindowGuesses::gamePlayedToItsEnd()
{
    QFETCH(QString, word);
    QFETCH(QString, shown);
    QFETCH(QByteArray, guesses);
    QFETCH(bool, won);
    QFETCH(QString, atMessage);
    QFETCH(QString, revealed);
    QFETCH(QString, correct);
    QFETCH(QString, wrong);
    QFETCH(int, points);
    QFETCH(char, afterEnd);
    MessageSpy spy;
    GameWindow game;
    game.startGame(word);
    const qsizetype chances = word.size() + 5;
    QCOMPARE(game.caption("wordDisplay"), shown);
    QCOMPARE(game.caption("chancesCaption"), QString::number(chances));
    for (qsizetype i = 0; i + 1 < guesses.size(); ++i) {
        game.guess(guesses[i]);
        QVERIFY2(spy.shown.isEmpty(), qPrintable(QStringLiteral("ended at ") + QChar(guesses[i])));
        QCOMPARE(game.caption("chancesCaption"), QString::number(chances - i - 1));
    }
    // The last tile is gone and the word as the message tells it before the
    // message shows.
    spy.onShow = [&](QMessageBox &) {
        QCOMPARE(game.caption("wordDisplay"), atMessage);
        QVERIFY(!game.tile(guesses.back())->isVisible());
    };
    game.guess(guesses.back());
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], won ? wonMessage(correct, wrong, points) : lostMessage);
    QCOMPARE(game.caption("wordDisplay"), revealed);
    QCOMPARE(game.caption("chancesCaption"), QString::number(chances - guesses.size()));
    QCOMPARE(game.caption("correctCaption"), correct);
    QCOMPARE(game.caption("wrongCaption"), wrong);
    QCOMPARE(game.visibleTiles(), 26 - guesses.size());

    // The game is over: a click only beeps, and New Game asks nothing.
    spy.onShow = nullptr;
    const QString chancesLeft = game.caption("chancesCaption");
    game.guess(afterEnd);
    QCOMPARE(spy.beeps, 1);
    QVERIFY(game.tile(afterEnd)->isVisible());
    QCOMPARE(game.caption("chancesCaption"), chancesLeft);
    QCOMPARE(game.caption("wordDisplay"), revealed);
    game.click("newGameButton");
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(game.caption("wordDisplay"), shown);
}

void tst_MainWindowGuesses::onlyAPressAndReleaseOnTheTileIsAGuess_data()
{
    // Points of the letter board, in the board's frame: the middle of the A
    // tile, the gap between A and B, and the middle of B.
    const QPoint onA(44, 71);
    const QPoint besideA(67, 71);
    const QPoint onB(90, 70);
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QList<QPoint>>("path"); // pressed at the first, released at the last
    QTest::addColumn<QString>("mask");
    QTest::newRow("click") << Qt::LeftButton << QList<QPoint>{onA, onA} << "?A?A?A";
    QTest::newRow("slid off and let go beside it")
        << Qt::LeftButton << QList<QPoint>{onA, besideA} << "??????";
    QTest::newRow("slid off and back")
        << Qt::LeftButton << QList<QPoint>{onA, besideA, onA} << "?A?A?A";
    QTest::newRow("pressed beside it, let go on it")
        << Qt::LeftButton << QList<QPoint>{besideA, onA} << "??????";
    QTest::newRow("pressed on one tile, let go on another")
        << Qt::LeftButton << QList<QPoint>{onA, onB} << "??????";
    QTest::newRow("right button") << Qt::RightButton << QList<QPoint>{onA, onA} << "??????";
}

void tst_MainWindowGuesses::onlyAPressAndReleaseOnTheTileIsAGuess()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QList<QPoint>, path);
    QFETCH(QString, mask);
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("BANANA"));
    // Through the window, as the pointer does it: the press goes to the
    // control under it, which then has every move and the release.
    QWidget *board = game.control(QStringLiteral("letterBoard"));
    QWindow *window = game.form.windowHandle();
    const auto inWindow = [&](QPoint p) { return board->mapTo(&game.form, p); };
    QTest::mousePress(window, button, {}, inWindow(path.front()));
    for (const QPoint &p : path.sliced(1))
        QTest::mouseMove(window, inWindow(p));
    QTest::mouseRelease(window, button, {}, inWindow(path.back()));

    const bool guessed = mask != u"??????";
    QCOMPARE(game.caption("wordDisplay"), mask);
    QCOMPARE(game.caption("chancesCaption"), guessed ? QStringLiteral("10") : QStringLiteral("11"));
    QCOMPARE(game.tile('A')->isHidden(), guessed);
    QCOMPARE(game.visibleTiles(), guessed ? 25 : 26);
    QCOMPARE(spy.beeps, 0);
}

void tst_MainWindowGuesses::releaseWithoutItsPressIsNoGuess()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("BANANA"));
    // Straight to the tile, as no pointer grab would let it come: a release
    // whose press went elsewhere, and one after a right press.
    QTest::mouseRelease(game.tile('A'), Qt::LeftButton);
    QTest::mousePress(game.tile('A'), Qt::RightButton);
    QTest::mouseRelease(game.tile('A'), Qt::LeftButton);
    QCOMPARE(game.caption("wordDisplay"), QStringLiteral("??????"));
    QCOMPARE(game.visibleTiles(), 26);
    game.guess('A');
    QCOMPARE(game.caption("wordDisplay"), QStringLiteral("?A?A?A"));
}

QTEST_MAIN(tst_MainWindowGuesses)
#include "tst_mainwindowguesses.moc"
