/*
 * Checks the English sentences that tell a player the state of the game in words. One table gives
 * a mask with its word and expects the letter count and the spelling, place by place. The other
 * builds complete announcements while its rows are filled in, so its test slot has nothing left to
 * do but compare two strings. The functions under test take what they need as arguments, so no
 * round is set up.
 */
#include "rules/game/spoken.h"

#include <QTest>

class tst_Spoken : public QObject
{
    Q_OBJECT
private slots:
    void spelledMask_data();
    void spelledMask();
    void announcements_data();
    void announcements();
};

void tst_Spoken::spelledMask_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("spelled");
    QTest::newRow("hidden") << "?????"
                            << "PLANT"
                            << "5 letters"
                            << "hidden, hidden, hidden, hidden, hidden";
    QTest::newRow("uncovered") << "P??N?"
                               << "PLANT"
                               << "5 letters"
                               << "P, hidden, hidden, N, hidden";
    // Five characters but four letters: the space is left out of the count, yet it is spelled out
    // as a word so that the listener hears the gap.
    QTest::newRow("spaces are no letters") << "?E? A"
                                           << "BED A"
                                           << "4 letters"
                                           << "hidden, E, hidden, space, A";
    QTest::newRow("one letter") << "?"
                                << "I"
                                << "1 letter"
                                << "hidden";
    // After a loss the word itself takes the place of the mask, and its own case is kept.
    QTest::newRow("the word after a loss") << "Owl"
                                           << "Owl"
                                           << "3 letters"
                                           << "O, w, l";
    // The word settles what a question mark means: at the third place it has y, so the letter is
    // hidden; at the fourth it has a question mark itself, which is named. The count still takes
    // it as a letter.
    QTest::newRow("a question mark of the word's own") << "WH??"
                                                       << "why?"
                                                       << "4 letters"
                                                       << "W, H, hidden, question mark";
    // The apostrophe is spoken as it stands and is counted, so the mask has 5 letters.
    QTest::newRow("marks shown from the start") << "??"
                                                   "?'?" // split: no trigraph
                                                << "dog's"
                                                << "5 letters"
                                                << "hidden, hidden, hidden, ', hidden";
}

void tst_Spoken::spelledMask()
{
    QFETCH(QString, mask);
    QFETCH(QString, word);
    QFETCH(QString, letters);
    QFETCH(QString, spelled);
    // The count comes from the mask alone; the spelling needs the word as well.
    QCOMPARE(spokenLetterCount(mask), letters);
    // The leading :: is needed because this slot has the same name as the function and would hide
    // it.
    QCOMPARE(::spelledMask(mask, word), spelled);
}

void tst_Spoken::announcements_data()
{
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("expected");
    QTest::newRow("new game") << newGameAnnouncement("?????", 10)
                              << "New game: 5 letters, 10 chances.";
    QTest::newRow("new game, one letter")
        << newGameAnnouncement("?", 6) << "New game: 1 letter, 6 chances.";
    // The mask and the chances are those after the guess: 10 less 1 gives 9.
    QTest::newRow("right")
        << guessAnnouncement(u'P', true, "P????", "PLANT", 9)
        << "P is in the word. P, hidden, hidden, hidden, hidden. 9 chances left.";
    QTest::newRow("wrong") << guessAnnouncement(u'Z', false, "P????", "PLANT", 8)
                           << "Z is not in the word. P, hidden, hidden, hidden, hidden. 8 chances "
                              "left.";
    QTest::newRow("one chance left") << guessAnnouncement(u'Q', false, "?", "I", 1)
                                     << "Q is not in the word. hidden. 1 chance left.";
    // Zero takes the plural, and so does -1 in the next row; the singular is for exactly 1.
    QTest::newRow("none left") << guessAnnouncement(u'Q', false, "? ?", "A I", 0)
                               << "Q is not in the word. hidden, space, hidden. 0 chances left.";
    QTest::newRow("below none") << guessAnnouncement(u'Q', false, "?", "I", -1)
                                << "Q is not in the word. hidden. -1 chances left.";
    QTest::newRow("already guessed")
        << alreadyGuessedAnnouncement(u'P') << "P was already guessed.";
    QTest::newRow("no game") << noGameAnnouncement() << "No game is running.";
    QTest::newRow("the word") << wordWasAnnouncement("Ice age") << "The word was Ice age.";
}

void tst_Spoken::announcements()
{
    QFETCH(QString, spoken);
    QFETCH(QString, expected);
    QCOMPARE(spoken, expected);
}

QTEST_GUILESS_MAIN(tst_Spoken)
#include "tst_spoken.moc"
