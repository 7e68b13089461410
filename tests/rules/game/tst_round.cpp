// A round of the game without a window: its chances, counts, end, points and
// the letters already played.
#include "rules/game/round.h"

#include <QTest>

// RoundEnd is a column type in the table of played rounds; the meta type declaration is what lets
// Qt Test store and fetch it.
Q_DECLARE_METATYPE(RoundEnd)

class tst_Round : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order declared. A slot whose name ends in _data is not a
    // test itself; it fills the table for the slot of the same name without the ending, which then
    // runs once per row.
    void noRoundBeforeTheFirstWord();
    void startOfARound_data();
    void startOfARound();
    void roundPlayedToItsEnd_data();
    void roundPlayedToItsEnd();
    void letterPlayedAgain_data();
    void letterPlayedAgain();
    void guessAfterTheEnd_data();
    void guessAfterTheEnd();
    void clearedGuessesKeepTheWord();
};

void tst_Round::noRoundBeforeTheFirstWord()
{
    Round round;
    QVERIFY(!round.running());
    QVERIFY(!round.hasWord());
    QCOMPARE(round.chances(), 0);
    // A guess without a round is answered, not ignored: the kind is NoRound, and the letter must
    // leave no trace in the played letters or the counts.
    const GuessResult guess = round.guess(u'A');
    QCOMPARE(guess.kind, GuessResult::NoRound);
    QVERIFY(!round.played(u'A'));
    QCOMPARE(round.correct(), 0);
    QCOMPARE(round.wrong(), 0);
}

void tst_Round::startOfARound_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("chances");
    const auto u = [](const char *text) { return QString::fromUtf8(text); };
    // The length plus 5, marks, digits and spaces counted.
    QTest::newRow("plain") << "PLANT"
                           << "?????" << 10;
    QTest::newRow("small letters") << "Owl"
                                   << "???" << 8;
    QTest::newRow("space") << "RED LAMP"
                           << "??? ????" << 13;
    QTest::newRow("digits and a hyphen") << "R2-D2"
                                         << "?2-?2" << 10;
    // The word's own question mark looks the same as a hidden letter here, so the mask alone
    // cannot tell how many letters are still to be found.
    QTest::newRow("its own question mark") << "WHY?"
                                           << "????" << 9;
    // No key from A to Z stands for ß, so it is shown from the start, while the accented è of the
    // next row is hidden like a plain letter. Six characters give 6 + 5 = 11 chances.
    QTest::newRow("sharp s shown") << u("Straße") << u("????ß?") << 11;
    // The literal is split before the hyphen because two question marks and a hyphen form a
    // trigraph, which a compiler that honours trigraphs would turn into a tilde.
    QTest::newRow("accented") << u("Crème-2")
                              << "?????"
                                 "-2"
                              << 12;
    QTest::newRow("longest the game shows") << QString(64, u'A') << QString(64, u'?') << 69;
}

void tst_Round::startOfARound()
{
    QFETCH(QString, word);
    QFETCH(QString, mask);
    QFETCH(int, chances);
    const Round round(word);
    QCOMPARE(round.word(), word);
    QCOMPARE(round.mask(), mask);
    QCOMPARE(round.chances(), chances);
    QCOMPARE(round.correct(), 0);
    QCOMPARE(round.wrong(), 0);
    QVERIFY(round.running());
    QVERIFY(round.hasWord());
    // A fresh round must have no letter marked as played, although digits and marks of the word
    // are already showing.
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        QVERIFY(!round.played(c));
}

void tst_Round::roundPlayedToItsEnd_data()
{
    QTest::addColumn<QString>("word");       // as stored in the word file
    QTest::addColumn<QByteArray>("guesses"); // the last one ends the round
    QTest::addColumn<QString>("masks");      // the mask after each guess, separated by "|"
    QTest::addColumn<RoundEnd>("end");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("points");
    const auto u = [](const char *text) { return QString::fromUtf8(text); };
    // Takes the guesses as a plain literal and turns them into the QByteArray the column needs, so
    // that every row has the same cell types in the same order.
    const auto row = [](const char *name, const QString &word, const char *guesses,
                        const QString &masks, RoundEnd end, int correct, int wrong, int points) {
        QTest::newRow(name) << word << QByteArray(guesses) << masks << end << correct << wrong
                            << points;
    };
    const RoundEnd won = RoundEnd::Won;
    const RoundEnd lost = RoundEnd::Lost;
    // Points: C / 2 * 10 + K * 10 - W / 3 * 10, rounded down.
    row("no wrong guess", "Apple", "APLE", "A????|APP??|APPL?|APPLE", won, 4, 0, 70);
    // C is the chances left, K the correct and W the wrong guesses. Here 10 - 5 = 5 chances are
    // left: 25 + 40 - 3.33 = 61.67, rounded down to 61.
    row("wrong guesses", "APPLE", "APXLE", "A????|APP??|APP??|APPL?|APPLE", won, 4, 1, 61);
    // The ninth guess uses the last of 4 + 5 chances and also completes the word, which must count
    // as a win. The points are 0 + 20 - 23.33 = -3.33; rounding down gives -4, where cutting off
    // the fraction would give -3.
    row("on the last chance", "NOON", "ABCDEFGNO", "????|????|????|????|????|????|????|N??N|NOON",
        won, 2, 7, -4);
    // With 8 - 3 = 5 chances left the half is 2.5, so 25 + 30 = 55. Halving in whole numbers would
    // give 50.
    row("owl", "OWL", "OWL", "O??|OW?|OWL", won, 3, 0, 55);
    // 22 characters, 27 chances for 26 tiles; the digit is shown from the
    // start, so the letters alone win.
    row("long word, before the tiles run out", "ABCDEFGHIJKLMNOPQRSTU1", "ABCDEFGHIJKLMNOPQRSTU",
        "A????????????????????1|AB???????????????????1|ABC??????????????????1|"
        "ABCD?????????????????1|ABCDE????????????????1|ABCDEF???????????????1|"
        "ABCDEFG??????????????1|ABCDEFGH?????????????1|ABCDEFGHI????????????1|"
        "ABCDEFGHIJ???????????1|ABCDEFGHIJK??????????1|ABCDEFGHIJKL?????????1|"
        "ABCDEFGHIJKLM????????1|ABCDEFGHIJKLMN???????1|ABCDEFGHIJKLMNO??????1|"
        "ABCDEFGHIJKLMNOP?????1|ABCDEFGHIJKLMNOPQ????1|ABCDEFGHIJKLMNOPQR???1|"
        "ABCDEFGHIJKLMNOPQRS??1|ABCDEFGHIJKLMNOPQRST?1|ABCDEFGHIJKLMNOPQRSTU1",
        won, 21, 0, 240);
    row("accented letter, in capitals", u("CAFÉ"), "CAFE", u("C???|CA??|CAF?|CAFÉ"), won, 4, 0, 65);
    // The mask shows capitals even for a word stored in small letters, and the guess E uncovers É
    // with its accent.
    row("accented letter stored in small letters", u("café"), "CXAFE",
        u("C???|C???|CA??|CAF?|CAFÉ"), won, 4, 1, 56);
    // The escaped apostrophe keeps two question marks and an apostrophe from being read as a
    // trigraph.
    row("apostrophe", "DOG'S", "DOGS", "D??\'?|DO?'?|DOG'?|DOG'S", won, 4, 0, 70);
    // The round is won with a question mark still in the mask, so the end cannot be found by
    // searching the mask for one.
    row("its own question mark", "WHY?", "WHY", "W???|WH??|WHY?", won, 3, 0, 60);
    row("its own question mark, wrong guesses first", "why?", "AEIWHY",
        "????|????|????|W???|WH??|WHY?", won, 3, 3, 35);
    row("digits and a hyphen", "R2-D2", "DR", "?2-D2|R2-D2", won, 2, 0, 60);
    row("ring and diaeresis", u("ÅNGSTRÖM"), "ANGSTROM",
        u("Å???????|ÅN??????|ÅNG?????|ÅNGS????|ÅNGST???|ÅNGSTR??|ÅNGSTRÖ?|ÅNGSTRÖM"), won, 8, 0,
        105);
    // ß stays as it is among the capitals. Qt's upper case of it is SS, which would make the mask
    // longer than the word.
    row("sharp s shown", u("Straße"), "STRAE", u("S???ß?|ST??ß?|STR?ß?|STRAß?|STRAßE"), won, 5, 0,
        80);
    row("AE shown", u("Æsop"), "SOP", u("ÆS??|ÆSO?|ÆSOP"), won, 3, 0, 60);
    row("full stop and space", "ST. IVES", "STIVE", "S?. ???S|ST. ???S|ST. I??S|ST. IV?S|ST. IVES",
        won, 5, 0, 90);
    // One guess uncovers every place of its letter and counts once: three correct guesses for six
    // letters, 40 + 30 = 70 points.
    row("plain word", "Banana", "BAN", "B?????|BA?A?A|BANANA", won, 3, 0, 70);
    row("plain words with a space", "RED LAMP", "REDLAMP",
        "R?? ????|RE? ????|RED ????|RED L???|RED LA??|RED LAM?|RED LAMP", won, 7, 0, 100);
    // A loss leaves the mask as it was at the last guess.
    row("lost", "Owl", "OWABCDEF", "O??|OW?|OW?|OW?|OW?|OW?|OW?|OW?", lost, 2, 6, 0);
    row("its own question mark, on a loss", "WHY?", "ABCDEFGHI",
        "????|????|????|????|????|????|????|?H??|?H??", lost, 1, 8, 0);
    // 7 + 5 = 12 chances for 12 guesses. E uncovers both È and E at once, yet counts as one
    // correct guess. The literal is split before the hyphen for the same trigraph reason as above.
    row("accented word", u("Crème-2"), "CEABDFGHIJKL",
        u("C????"
          "-2|C?È?E-2|C?È?E-2|C?È?E-2|C?È?E-2|C?È?E-2|C?È?E-2|C?È?E-2|C?È?E-2|C?È?E-2|"
          "C?È?E-2|C?È?E-2"),
        lost, 2, 10, 0);
}

// Plays the row's letters one at a time and checks the whole state after each, so a wrong step
// shows at the guess that caused it and not just in the totals.
void tst_Round::roundPlayedToItsEnd()
{
    QFETCH(QString, word);
    QFETCH(QByteArray, guesses);
    QFETCH(QString, masks);
    QFETCH(RoundEnd, end);
    QFETCH(int, correct);
    QFETCH(int, wrong);
    QFETCH(int, points);
    const QStringList maskAfter = masks.split(u'|');
    // One mask per guess is needed before the loop, which indexes both lists with the same i.
    QCOMPARE(maskAfter.size(), guesses.size());
    Round round(word);
    const int chances = round.chances();
    int matches = 0;
    for (qsizetype i = 0; i < guesses.size(); ++i) {
        const QChar capital = QChar::fromLatin1(guesses[i]);
        const QString before = round.mask();
        const GuessResult guess = round.guess(capital);
        QCOMPARE(guess.kind, GuessResult::Played);
        // Holds because no row repeats a letter: a new letter that matches must change the mask,
        // and one that misses must leave it.
        QCOMPARE(guess.matched, round.mask() != before);
        matches += guess.matched ? 1 : 0;
        QCOMPARE(round.mask(), maskAfter[i]);
        QCOMPARE(round.chances(), chances - i - 1);
        QCOMPARE(round.correct() + round.wrong(), i + 1);
        QVERIFY(round.played(capital));
        const bool last = i + 1 == guesses.size();
        // The end and the points belong to the last guess alone; until then the result says
        // Running and 0 points.
        QCOMPARE(guess.end, last ? end : RoundEnd::Running);
        QCOMPARE(guess.points, last ? points : 0);
        QCOMPARE(round.running(), !last);
    }
    QCOMPARE(round.correct(), correct);
    QCOMPARE(round.wrong(), wrong);
    QCOMPARE(matches, correct);
    // The word keeps its stored spelling, though the mask showed it in capitals.
    QCOMPARE(round.word(), word);
}

void tst_Round::letterPlayedAgain_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QByteArray>("guesses");
    QTest::addColumn<QChar>("again");
    QTest::newRow("a match") << "BANANA" << QByteArray("A") << QChar(u'A');
    QTest::newRow("a miss") << "BANANA" << QByteArray("AZ") << QChar(u'Z');
    // The repeated letter is the first of three, so remembering just the latest guess would not be
    // enough.
    QTest::newRow("the first of several") << "BANANA" << QByteArray("NZB") << QChar(u'N');
}

void tst_Round::letterPlayedAgain()
{
    QFETCH(QString, word);
    QFETCH(QByteArray, guesses);
    QFETCH(QChar, again);
    Round round(word);
    for (char c : guesses)
        round.guess(QChar::fromLatin1(c));
    // The state is taken before the repeat, since a repeat must cost no chance and change neither
    // count.
    const QString mask = round.mask();
    const int chances = round.chances();
    const int correct = round.correct();
    const int wrong = round.wrong();
    const GuessResult guess = round.guess(again);
    QCOMPARE(guess.kind, GuessResult::AlreadyPlayed);
    QCOMPARE(guess.end, RoundEnd::Running);
    QCOMPARE(round.mask(), mask);
    QCOMPARE(round.chances(), chances);
    QCOMPARE(round.correct(), correct);
    QCOMPARE(round.wrong(), wrong);
    QVERIFY(round.running());
}

void tst_Round::guessAfterTheEnd_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QByteArray>("guesses");
    QTest::addColumn<QChar>("after");
    QTest::newRow("won, a letter not played") << "OWL" << QByteArray("OWL") << QChar(u'A');
    // O was played, yet the answer must be NoRound: the end of the round is checked ahead of the
    // played letters.
    QTest::newRow("won, a letter played") << "OWL" << QByteArray("OWL") << QChar(u'O');
    QTest::newRow("lost") << "Owl" << QByteArray("OWABCDEF") << QChar(u'Z');
    QTest::newRow("lost, its own question mark")
        << "WHY?" << QByteArray("ABCDEFGHI") << QChar(u'W');
}

void tst_Round::guessAfterTheEnd()
{
    QFETCH(QString, word);
    QFETCH(QByteArray, guesses);
    QFETCH(QChar, after);
    Round round(word);
    for (char c : guesses)
        round.guess(QChar::fromLatin1(c));
    // Makes sure the row's guesses did end the round; otherwise the guess below would be an
    // ordinary one.
    QVERIFY(!round.running());
    const QString mask = round.mask();
    const int chances = round.chances();
    const GuessResult guess = round.guess(after);
    QCOMPARE(guess.kind, GuessResult::NoRound);
    QCOMPARE(round.mask(), mask);
    QCOMPARE(round.chances(), chances);
    // The refused guess is not counted, and the counts survive the end of the round.
    QCOMPARE(round.correct() + round.wrong(), guesses.size());
}

// New Game clears the counts and the letters before its draw; a draw that
// finds no word leaves the round to go on with its word, mask and chances.
void tst_Round::clearedGuessesKeepTheWord()
{
    Round round(QStringLiteral("BANANA"));
    round.guess(u'A');
    round.guess(u'Z');
    round.clearGuesses();
    QCOMPARE(round.correct(), 0);
    QCOMPARE(round.wrong(), 0);
    QVERIFY(!round.played(u'A'));
    QVERIFY(!round.played(u'Z'));
    QCOMPARE(round.mask(), QStringLiteral("?A?A?A"));
    // 6 + 5 = 11 chances less the two guesses. Clearing gives no chances back.
    QCOMPARE(round.chances(), 9);
    QVERIFY(round.running());
    const GuessResult again = round.guess(u'A');
    QCOMPARE(again.kind, GuessResult::Played);
    // A match is judged by the word, not by a change of the mask: the A's are already uncovered,
    // and the guess still counts as correct and costs a chance.
    QVERIFY(again.matched);
    QCOMPARE(round.correct(), 1);
    QCOMPARE(round.chances(), 8);
}

// Starts a core application without a GUI. The moc file is included after it because the Q_OBJECT
// class is defined in this source file and has no header.
QTEST_GUILESS_MAIN(tst_Round)
#include "tst_round.moc"
