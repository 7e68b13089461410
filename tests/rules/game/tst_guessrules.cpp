// The rules of a guess: the letters it uncovers and the points.
#include "rules/game/guessing.h"

#include <QTest>

// Tests the rules from the single character upwards: which tile uncovers it, what a guess then
// does to a whole mask, and what the finished counts are worth.
class tst_GuessRules : public QObject
{
    Q_OBJECT
private slots:
    void uncoveringTile_data();
    void uncoveringTile();
    void applyGuess_data();
    void applyGuess();
    void points_data();
    void points();
};

void tst_GuessRules::uncoveringTile_data()
{
    QTest::addColumn<QChar>("character");
    QTest::addColumn<QChar>("tile"); // '\0' for none
    // Taking char16_t lets the rows use u'' literals, so a character beyond Latin-1 is written the
    // same way as a plain one.
    const auto row = [](const char *name, char16_t character, char16_t tile) {
        QTest::newRow(name) << QChar(character) << QChar(tile);
    };
    row("capital", u'Q', u'Q');
    row("small letter", u'q', u'Q');
    // An accented letter belongs to the tile of its base letter, in either case.
    row("E acute", u'É', u'E');
    row("e grave", u'è', u'E');
    row("e circumflex", u'ê', u'E');
    row("E diaeresis", u'Ë', u'E');
    row("c cedilla", u'ç', u'C');
    row("N tilde", u'Ñ', u'N');
    row("A ring", u'Å', u'A');
    row("o diaeresis", u'ö', u'O');
    row("y diaeresis", u'ÿ', u'Y');
    // The small ÿ lies within Latin-1 but its capital does not, so a table of Latin-1 alone would
    // miss this row.
    row("Y diaeresis beyond Latin-1", u'Ÿ', u'Y');
    row("s caron", u'š', u'S');
    row("Z caron", u'Ž', u'Z');
    row("dotless i", u'ı', u'I');
    row("space", u' ', u'\0');
    row("apostrophe", u'\'', u'\0');
    row("hyphen", u'-', u'\0');
    row("digit", u'2', u'\0');
    row("full stop", u'.', u'\0');
    row("question mark", u'?', u'\0');
    // From here on come letters that are not one base letter with an accent. No single tile stands
    // for them, so they have none.
    row("AE", u'Æ', u'\0');
    row("oe", u'œ', u'\0');
    row("sharp s", u'ß', u'\0');
    row("O stroke", u'Ø', u'\0');
    row("eth", u'ð', u'\0');
    row("micro sign", u'µ', u'\0');
    // Unicode relates this sign to a plain a by a compatibility mapping only. A rule that followed
    // such mappings would wrongly give it the A tile, and the superscript below a digit.
    row("feminine ordinal", u'ª', u'\0');
    row("superscript two", u'²', u'\0');
    row("Greek capital", u'Ω', u'\0');
}

void tst_GuessRules::uncoveringTile()
{
    QFETCH(QChar, character);
    QFETCH(QChar, tile);
    // A default QChar is '\0', so an empty result compares equal to the rows that expect no tile.
    QCOMPARE(::uncoveringTile(character).value_or(QChar()), tile);
}

void tst_GuessRules::applyGuess_data()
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
    // The guess is the plain E, yet the mask receives the word's own letter, made a capital with
    // its accent kept.
    QTest::newRow("accented letter shows itself in capitals")
        << QString::fromUtf8("café") << "????" << QChar('E') << QString::fromUtf8("???É") << true;
    // One guess uncovers all forms of its letter: positions 0, 2 and 4 of Élève become É, È and E.
    QTest::newRow("plain and accented letter at once")
        << QString::fromUtf8("Élève") << "?????" << QChar('E') << QString::fromUtf8("É?È?E")
        << true;
    // The Æ is in the mask from the start and does not count as a match for A, so matched is
    // false.
    QTest::newRow("ligature is no A nor E")
        << QString::fromUtf8("ÆSOP") << QString::fromUtf8("Æ???") << QChar('A')
        << QString::fromUtf8("Æ???") << false;
    // Only the first letter answers to S. The ß was shown already and must not turn into SS, which
    // would make the mask longer than the word.
    QTest::newRow("sharp s is no S") << QString::fromUtf8("straße") << QString::fromUtf8("????ß?")
                                     << QChar('S') << QString::fromUtf8("S???ß?") << true;
    // The last ? is the word's own character, not a hidden letter, and looks the same before and
    // after any guess.
    QTest::newRow("own question mark stays") << "WHY?"
                                             << "????" << QChar('Y') << "??Y?" << true;
}

void tst_GuessRules::applyGuess()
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

void tst_GuessRules::points_data()
{
    QTest::addColumn<int>("chances");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("points");
    QTest::newRow("APPLE, no wrong guess") << 6 << 4 << 0 << 70;
    QTest::newRow("APPLE, one wrong guess") << 5 << 4 << 1 << 61;
    // 2 correct, 7 wrong and no chances give 20 - 70/3, about -3.33, which is rounded down to -4.
    QTest::newRow("NOON, seven wrong guesses") << 0 << 2 << 7 << -4;
    // 10 - 60/3 is exactly -10, so rounding down must not take off a further point when nothing is
    // left over.
    QTest::newRow("exact third below zero") << 0 << 1 << 6 << -10;
    QTest::newRow("half chance") << 1 << 1 << 0 << 15;
    QTest::newRow("zero") << 0 << 1 << 3 << 0;
}

void tst_GuessRules::points()
{
    QFETCH(int, chances);
    QFETCH(int, correct);
    QFETCH(int, wrong);
    QFETCH(int, points);
    QCOMPARE(::points(chances, correct, wrong), points);
}

QTEST_GUILESS_MAIN(tst_GuessRules)
#include "tst_guessrules.moc"
