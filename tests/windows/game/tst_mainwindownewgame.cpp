/*
 * Checks what a click on New Game does: which word it draws, when it asks first, what it resets
 * and what it says when there is no word to draw. A test writes a small word file, sets the length
 * class, category or answers it needs, clicks, and then reads the round, the captions and the
 * spy's messages. Answers must be set before the click, since the question comes up during it. As
 * the draw is random, the files mostly leave one word that can be drawn, or the click is repeated.
 */
#include "support/gamewindow.h"
#include "support/messagespy.h"

#include <QApplication>

class tst_MainWindowNewGame : public QObject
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

void tst_MainWindowNewGame::cleanup()
{
    verifyNoWindowLeftOpen();
}

void tst_MainWindowNewGame::firstGameAsksNothing()
{
    MessageSpy spy;
    GameWindow game;
    // A line starting with "####" opens a category and the lines after it are its items. The one
    // item here makes the draw certain.
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "PLANT"}));
    game.click("newGameButton");
    QVERIFY(spy.shown.isEmpty());
    QCOMPARE(game.form.round().word(), QStringLiteral("PLANT"));
    QCOMPARE(game.caption("wordDisplay"), QStringLiteral("?????"));
    // Chances are the word's length plus 5, so 5 + 5 for PLANT.
    QCOMPARE(game.caption("chancesCaption"), QStringLiteral("10"));
    QCOMPARE(game.caption("correctCaption"), QStringLiteral("00"));
    QCOMPARE(game.caption("wrongCaption"), QStringLiteral("00"));
}

void tst_MainWindowNewGame::twoWordItem()
{
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "RED LAMP", "AB"}));
    // Medium rules out AB, leaving one candidate. The result of the lookup is dereferenced
    // unchecked, so the name must be an existing length class.
    game.form.settings.length = *lengthClassNamed(QStringLiteral("Medium"));
    game.click("newGameButton");
    QCOMPARE(game.form.round().word(), QStringLiteral("RED LAMP"));
    // The space is shown from the start but counts towards the length: 8 characters and 5 make 13
    // chances.
    QCOMPARE(game.caption("wordDisplay"), QStringLiteral("??? ????"));
    QCOMPARE(game.caption("chancesCaption"), QStringLiteral("13"));
}

void tst_MainWindowNewGame::singleCandidateIsAlwaysDrawn()
{
    MessageSpy spy;
    GameWindow game;
    // CAT alone meets both settings: HORSE is in the right category but not Small, and ION is as
    // short as CAT but belongs to Science.
    game.writeWordFile(
        writtenFile({"####Simple Nouns and Verbs", "CAT", "HORSE", "####Science", "ION"}));
    game.form.settings.length = *lengthClassNamed(QStringLiteral("Small"));
    // A wrong candidate might escape a single random draw, so the click is repeated.
    for (int i = 0; i < 20; ++i) {
        game.click("newGameButton");
        QCOMPARE(game.form.round().word(), QStringLiteral("CAT"));
        // Set only after the first click, which asks nothing; from then on a game is running and
        // each click has its question.
        spy.answers = {QMessageBox::Yes};
    }
}

void tst_MainWindowNewGame::answeringNoLeavesTheGameAsItWas()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("PLANT"));
    game.guessAll("PQ");
    const QStringList labels = {"wordDisplay", "chancesCaption", "correctCaption", "wrongCaption"};
    QStringList before;
    for (const QString &label : labels)
        before << game.caption(label.toLatin1());
    // P is in PLANT and Q is not: one correct, one wrong, and both cost a chance, 10 - 2 = 8.
    QCOMPARE(before, QStringList({"P????", "8", "1", "1"}));

    // TIGER is the only word in the file, so a new game started despite the No would show in the
    // word.
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "TIGER"}));
    spy.answers = {QMessageBox::No};
    game.click("newGameButton");
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], newGameQuestion);

    QStringList after;
    for (const QString &label : labels)
        after << game.caption(label.toLatin1());
    QCOMPARE(after, before);
    QCOMPARE(game.form.round().word(), QStringLiteral("PLANT"));
    QVERIFY(!game.tile('P')->isVisible());
    QVERIFY(!game.tile('Q')->isVisible());
    QCOMPARE(game.visibleTiles(), 24);
}

void tst_MainWindowNewGame::answeringYesStartsAFreshGame()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("PLANT"));
    game.guessAll("PQ");
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "TIGER"}));
    spy.answers = {QMessageBox::Yes};
    game.click("newGameButton");
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(game.form.round().word(), QStringLiteral("TIGER"));
    QCOMPARE(game.caption("wordDisplay"), QStringLiteral("?????"));
    QCOMPARE(game.caption("chancesCaption"), QStringLiteral("10"));
    QCOMPARE(game.caption("correctCaption"), QStringLiteral("00"));
    QCOMPARE(game.caption("wrongCaption"), QStringLiteral("00"));
    QCOMPARE(game.visibleTiles(), 26);
}

void tst_MainWindowNewGame::noWordFound()
{
    MessageSpy spy;
    GameWindow game;
    // AB is the only Science item and is not of Small length, so the settings chosen below leave
    // no candidate.
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "PLANT", "####Science", "AB"}));
    game.click("newGameButton");
    game.guessAll("PX");
    // Changed while a game is running; the next New Game goes by them.
    game.form.settings.category = QStringLiteral("Science");
    game.form.settings.length = *lengthClassNamed(QStringLiteral("Small"));
    // Used in order: Yes to the question, then Ok to the message that no word was found.
    spy.answers = {QMessageBox::Yes, QMessageBox::Ok};
    game.click("newGameButton");
    QCOMPARE(spy.shown.size(), 2);
    compareMessage(spy.shown[0], newGameQuestion);
    compareMessage(spy.shown[1], noWordFoundMessage("Science", "Small"));
    // The counters and tiles were reset; the running game keeps its word and chances.
    QCOMPARE(game.caption("correctCaption"), QStringLiteral("00"));
    QCOMPARE(game.caption("wrongCaption"), QStringLiteral("00"));
    QCOMPARE(game.visibleTiles(), 26);
    QCOMPARE(game.caption("wordDisplay"), QStringLiteral("P????"));
    QCOMPARE(game.caption("chancesCaption"), QStringLiteral("8"));
    QCOMPARE(game.form.round().word(), QStringLiteral("PLANT"));
}

void tst_MainWindowNewGame::missingWordFile()
{
    MessageSpy spy;
    GameWindow game;
    // No word file has been written yet, and the test relies on none being there.
    game.click("newGameButton");
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], newGameErrorWithoutFile(GameSetup::WordFilePath));
    QCOMPARE(game.caption("wordDisplay"), QString());
    QCOMPARE(game.caption("chancesCaption"), QStringLiteral("00"));

    // As soon as the file is there, New Game works.
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "PLANT"}));
    game.click("newGameButton");
    // Still the one message from before: the failed attempt left no game running, so there was
    // nothing to ask about.
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(game.caption("wordDisplay"), QStringLiteral("?????"));
}

// Items that would show no game: the empty item, and words with nothing a
// tile uncovers, which would show whole from the start.
void tst_MainWindowNewGame::onlyEmptyCandidates_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::newRow("empty items") << QStringList{"", ""};
    QTest::newRow("nothing a tile uncovers") << QStringList{"1984", "--", "", "3.14"};
}

void tst_MainWindowNewGame::onlyEmptyCandidates()
{
    QFETCH(QStringList, items);
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(writtenFile(QStringList{"####Simple Nouns and Verbs"} + items));
    game.click("newGameButton");
    QCOMPARE(spy.shown.size(), 1);
    // Items that cannot be played count as no match at all. The names in the message are those of
    // the settings a new window starts with.
    compareMessage(spy.shown[0], noWordFoundMessage("Simple Nouns and Verbs", "Random"));
    QCOMPARE(game.caption("wordDisplay"), QString());
}

void tst_MainWindowNewGame::emptyCandidatesAreNeverDrawn_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::newRow("empty items") << QStringList{"", "", "OWL", "", ""};
    QTest::newRow("nothing a tile uncovers") << QStringList{"1984", "", "OWL", "--", "4-2!"};
}

void tst_MainWindowNewGame::emptyCandidatesAreNeverDrawn()
{
    QFETCH(QStringList, items);
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(writtenFile(QStringList{"####Simple Nouns and Verbs"} + items));
    // A draw over all five items would give OWL only one time in five, so 20 clicks in a row
    // expose one that does not leave out the rest.
    for (int i = 0; i < 20; ++i) {
        game.click("newGameButton");
        QCOMPARE(game.form.round().word(), QStringLiteral("OWL"));
        spy.answers = {QMessageBox::Yes};
    }
}

void tst_MainWindowNewGame::everyNewGameThatGoesAheadIsReseeded()
{
    MessageSpy spy;
    GameWindow game;
    QStringList items{"####Simple Nouns and Verbs"};
    // Makes 26 * 4 = 104 words, WORDAA to WORDZD, enough for different seeds to land on different
    // words.
    for (char first = 'A'; first <= 'Z'; ++first)
        for (char second = 'A'; second <= 'D'; ++second)
            items << QStringLiteral("WORD") + QLatin1Char(first) + QLatin1Char(second);
    game.writeWordFile(writtenFile(items));
    quint32 seed = 1;
    int seedsTaken = 0;
    // Replaces the window's source of seeds with one that counts its calls and returns whatever
    // seed holds at that moment.
    game.form.newGameSeed = [&] {
        ++seedsTaken;
        return seed;
    };
    // The seed must be in place before the click. The Yes is assigned each time, replacing the
    // list, so the one the first game has no use for does not pile up.
    const auto drawWith = [&](quint32 newSeed) {
        seed = newSeed;
        spy.answers = {QMessageBox::Yes};
        game.click("newGameButton");
        return game.form.round().word();
    };

    const QString first = drawWith(1);
    QCOMPARE(seedsTaken, 1);
    // Answering No goes no further than the question: no seed is taken.
    spy.answers = {QMessageBox::No};
    game.click("newGameButton");
    QCOMPARE(seedsTaken, 1);
    // The same seed draws the same word, whatever was drawn in between.
    QSet<QString> drawn;
    for (quint32 other = 2; other <= 20; ++other)
        drawn << drawWith(other);
    QCOMPARE(drawWith(1), first);
    // One for the first draw, 19 for the seeds 2 to 20 and one for the repeat of seed 1; the No
    // added none.
    QCOMPARE(seedsTaken, 21);
    // Two seeds may well hit the same word, so the 19 draws need not all differ, only be clearly
    // spread.
    QVERIFY(drawn.size() > 10);
}

QTEST_MAIN(tst_MainWindowNewGame)
#include "tst_mainwindownewgame.moc"
