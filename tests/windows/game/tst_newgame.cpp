/*
 * Clicks New Game on a game window and checks the word drawn, the captions, the tiles and the
 * messages shown. A test builds its own MessageSpy and GameWindow, usually writes a word file, may
 * set the category or length in Module1, clicks, and then reads the result back from the form. The
 * spy lists the messages in order and takes its replies from answers, so a reply has to be queued
 * before the click that asks the question. The data-driven tests get their items from the slot of
 * the same name ending in _data.
 */
#include "support/gamewindow.h"
#include "support/messagespy.h"

#include <QApplication>

class tst_NewGame : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void firstGameAsksNothing();
    void twoWordItem();
    void singleCandidateIsAlwaysDrawn();
    void answeringNoLeavesTheGameAsItWas();
    void answeringYesStartsAFreshGame();
    void noWordFound();
    void missingWordFile();
    void onlyEmptyCandidates_data();
    void onlyEmptyCandidates();
    void emptyCandidatesAreNeverDrawn_data();
    void emptyCandidatesAreNeverDrawn();
    void everyNewGameThatGoesAheadIsReseeded();
};

// Qt Test calls this slot after each test function and each data row, so the check concerns the
// test that has just run.
void tst_NewGame::cleanup()
{
    verifyNoWindowLeftOpen();
}

void tst_NewGame::firstGameAsksNothing()
{
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "PLANT"}));
    game.click("cmdNewGame");
    QVERIFY(spy.shown.isEmpty());
    QCOMPARE(game.form.CurrentWord, QStringLiteral("PLANT"));
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("?????"));
    // The chances are the length of the word plus 5, here 5 + 5 = 10.
    QCOMPARE(game.caption("lblChances"), QStringLiteral("10"));
    QCOMPARE(game.caption("lblCorrectGuess"), QStringLiteral("00"));
    QCOMPARE(game.caption("lblWrongGuess"), QStringLiteral("00"));
}

void tst_NewGame::twoWordItem()
{
    MessageSpy spy;
    GameWindow game;
    // AB is there so that the length setting has something to rule out: it has 2 characters, while
    // RED LAMP has 8 and fits Medium.
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "RED LAMP", "AB"}));
    Module1::WordLengthSetting = QStringLiteral("Medium");
    game.click("cmdNewGame");
    QCOMPARE(game.form.CurrentWord, QStringLiteral("RED LAMP"));
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("??? ????"));
    // The space counts towards the length although it is shown from the start: 8 + 5 = 13.
    QCOMPARE(game.caption("lblChances"), QStringLiteral("13"));
}

void tst_NewGame::singleCandidateIsAlwaysDrawn()
{
    MessageSpy spy;
    GameWindow game;
    // Each other item is ruled out by one rule alone: HORSE is in the right category but too long
    // for Small, and ION is short enough but stands under Science.
    game.writeWordFile(
        writtenFile({"####Simple Nouns and Verbs", "CAT", "HORSE", "####Science", "ION"}));
    Module1::WordLengthSetting = QStringLiteral("Small");
    // The draw is random, so one pass could pick CAT by luck; twenty in a row hardly could.
    for (int i = 0; i < 20; ++i) {
        game.click("cmdNewGame");
        QCOMPARE(game.form.CurrentWord, QStringLiteral("CAT"));
        // Queued after the click because the first round has no game to close; from the second
        // round on, the question comes up once per click.
        spy.answers = {QMessageBox::Yes};
    }
}

void tst_NewGame::answeringNoLeavesTheGameAsItWas()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("PLANT"));
    game.guessAll("PQ");
    const QStringList labels = {"lblHiddenWord", "lblChances", "lblCorrectGuess", "lblWrongGuess"};
    QStringList before;
    for (const QString &label : labels)
        before << game.caption(label.toLatin1());
    // P is in PLANT and Q is not, so there is one right and one wrong guess, and 10 - 2 = 8
    // chances are left.
    QCOMPARE(before, QStringList({"P????", "8", "1", "1"}));

    // With TIGER as the only word in the file, a draw made in spite of the No would show in
    // CurrentWord.
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "TIGER"}));
    spy.answers = {QMessageBox::No};
    game.click("cmdNewGame");
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], newGameQuestion);

    QStringList after;
    for (const QString &label : labels)
        after << game.caption(label.toLatin1());
    QCOMPARE(after, before);
    QCOMPARE(game.form.CurrentWord, QStringLiteral("PLANT"));
    QVERIFY(!game.tile('P')->isVisible());
    QVERIFY(!game.tile('Q')->isVisible());
    QCOMPARE(game.visibleTiles(), 24);
}

void tst_NewGame::answeringYesStartsAFreshGame()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("PLANT"));
    game.guessAll("PQ");
    // PLANT is no longer in the file, so a word kept from the old game cannot pass for a new draw.
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "TIGER"}));
    spy.answers = {QMessageBox::Yes};
    game.click("cmdNewGame");
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(game.form.CurrentWord, QStringLiteral("TIGER"));
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("?????"));
    QCOMPARE(game.caption("lblChances"), QStringLiteral("10"));
    QCOMPARE(game.caption("lblCorrectGuess"), QStringLiteral("00"));
    QCOMPARE(game.caption("lblWrongGuess"), QStringLiteral("00"));
    QCOMPARE(game.visibleTiles(), 26);
}

void tst_NewGame::noWordFound()
{
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "PLANT", "####Science", "AB"}));
    game.click("cmdNewGame");
    game.guessAll("PX");
    // The only item under Science is AB, whose 2 letters are too few for Small, so this draw has
    // no candidate.
    Module1::SelectedCategory = QStringLiteral("Science");
    Module1::WordLengthSetting = QStringLiteral("Small");
    // The replies are in the order of the messages: Yes closes the running game, Ok dismisses the
    // notice that no word was found.
    spy.answers = {QMessageBox::Yes, QMessageBox::Ok};
    game.click("cmdNewGame");
    QCOMPARE(spy.shown.size(), 2);
    compareMessage(spy.shown[0], newGameQuestion);
    compareMessage(spy.shown[1], noWordFoundMessage("Science", "Small"));
    // The counters and tiles were reset; the running game keeps its word and chances.
    QCOMPARE(game.caption("lblCorrectGuess"), QStringLiteral("00"));
    QCOMPARE(game.caption("lblWrongGuess"), QStringLiteral("00"));
    QCOMPARE(game.visibleTiles(), 26);
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("P????"));
    QCOMPARE(game.caption("lblChances"), QStringLiteral("8"));
    QCOMPARE(game.form.CurrentWord, QStringLiteral("PLANT"));
}

void tst_NewGame::missingWordFile()
{
    MessageSpy spy;
    GameWindow game;
    // No word file has been written for this window yet, so the click has nothing to read.
    game.click("cmdNewGame");
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], newGameErrorWithoutFile(Module1::WordFilePath));
    QCOMPARE(game.caption("lblHiddenWord"), QString());
    QCOMPARE(game.caption("lblChances"), QStringLiteral("00"));

    // As soon as the file is there, New Game works.
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "PLANT"}));
    game.click("cmdNewGame");
    // Still the one message from before: the failed attempt left no game running, so the second
    // click asks nothing.
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("?????"));
}

// Items that would show no game: the empty item, and words with nothing a
// tile uncovers, which would show whole from the start.
void tst_NewGame::onlyEmptyCandidates_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::newRow("empty items") << QStringList{"", ""};
    QTest::newRow("nothing a tile uncovers") << QStringList{"1984", "--", "", "3.14"};
}

void tst_NewGame::onlyEmptyCandidates()
{
    QFETCH(QStringList, items);
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(writtenFile(QStringList{"####Simple Nouns and Verbs"} + items));
    game.click("cmdNewGame");
    QCOMPARE(spy.shown.size(), 1);
    // The test sets neither category nor length, so it relies on these two being in force when the
    // window opens.
    compareMessage(spy.shown[0], noWordFoundMessage("Simple Nouns and Verbs", "Random"));
    QCOMPARE(game.caption("lblHiddenWord"), QString());
}

void tst_NewGame::emptyCandidatesAreNeverDrawn_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::newRow("empty items") << QStringList{"", "", "OWL", "", ""};
    QTest::newRow("nothing a tile uncovers") << QStringList{"1984", "", "OWL", "--", "4-2!"};
}

void tst_NewGame::emptyCandidatesAreNeverDrawn()
{
    QFETCH(QStringList, items);
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(writtenFile(QStringList{"####Simple Nouns and Verbs"} + items));
    // If all five items could be drawn, OWL would come up twenty times running with a chance of
    // only one in 5 to the power of 20.
    for (int i = 0; i < 20; ++i) {
        game.click("cmdNewGame");
        QCOMPARE(game.form.CurrentWord, QStringLiteral("OWL"));
        spy.answers = {QMessageBox::Yes};
    }
}

void tst_NewGame::everyNewGameThatGoesAheadIsReseeded()
{
    MessageSpy spy;
    GameWindow game;
    QStringList items{"####Simple Nouns and Verbs"};
    // Makes 26 * 4 = 104 words, from WORDAA to WORDZD, so that different seeds seldom draw the
    // same one.
    for (char first = 'A'; first <= 'Z'; ++first)
        for (char second = 'A'; second <= 'D'; ++second)
            items << QStringLiteral("WORD") + QLatin1Char(first) + QLatin1Char(second);
    game.writeWordFile(writtenFile(items));
    quint32 seed = 1;
    int seedsTaken = 0;
    // The form calls this for a seed. It captures by reference, so drawWith can change the seed
    // between clicks and the test can count the calls.
    game.form.newGameSeed = [&] {
        ++seedsTaken;
        return seed;
    };
    // Assigning answers replaces the list, so the Yes that the first draw leaves unused does not
    // pile up.
    const auto drawWith = [&](quint32 newSeed) {
        seed = newSeed;
        spy.answers = {QMessageBox::Yes};
        game.click("cmdNewGame");
        return game.form.CurrentWord;
    };

    const QString first = drawWith(1);
    QCOMPARE(seedsTaken, 1);
    // Answering No goes no further than the question: no seed is taken.
    spy.answers = {QMessageBox::No};
    game.click("cmdNewGame");
    QCOMPARE(seedsTaken, 1);
    // The same seed draws the same word, whatever was drawn in between.
    QSet<QString> drawn;
    for (quint32 other = 2; other <= 20; ++other)
        drawn << drawWith(other);
    QCOMPARE(drawWith(1), first);
    // One first draw, 19 with other seeds and one repeat make 21; the click answered No adds none.
    QCOMPARE(seedsTaken, 21);
    // Guards against a seed that is taken but ignored: 19 draws from 104 words must give more than
    // ten different ones.
    QVERIFY(drawn.size() > 10);
}

QTEST_MAIN(tst_NewGame)
#include "tst_newgame.moc"
