// The rules of a guess: the letters it uncovers, the counters and the points.
#include "rules/game/guessing.h"

#include <QTest>

// Each test takes its rows from the _data function of the same name, so a new case is a new row
// and the test body stays as it is.
class tst_GuessingRules : public QObject
{
    Q_OBJECT
private slots:
    void applyGuess_data();
    void applyGuess();
    void counters_data();
    void counters();
    void points_data();
    void points();
};

void tst_GuessingRules::applyGuess_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QChar>("capital");
    QTest::addColumn<QString>("newMask");
    QTest::addColumn<bool>("matched");
    QTest::newRow("every position") << "BANANA"
                                    << "??????" << QChar('A') << "?A?A?A" << true;
    // Letters uncovered by earlier guesses must survive a miss, so the mask comes back as it went
    // in.
    QTest::newRow("miss") << "BANANA"
                          << "?A?A?A" << QChar('X') << "?A?A?A" << false;
    QTest::newRow("lower case word") << "Banana"
                                     << "??????" << QChar('B') << "B?????" << true;
    // matched tells whether the word holds the letter, not whether the mask changed, so repeating
    // A is still a match.
    QTest::newRow("again") << "BANANA"
                           << "?A?A?A" << QChar('A') << "?A?A?A" << true;
    QTest::newRow("space stays") << "RED LAMP"
                                 << "??? ????" << QChar('E') << "?E? ????" << true;
    QTest::newRow("digit never matches") << "R2D2"
                                         << "????" << QChar('D') << "??D?" << true;
}

void tst_GuessingRules::applyGuess()
{
    QFETCH(QString, word);
    QFETCH(QString, mask);
    QFETCH(QChar, capital);
    QFETCH(QString, newMask);
    QFETCH(bool, matched);
    // The leading :: is needed because the test method has the same name and would hide the
    // function under test.
    const GuessOutcome outcome = ::applyGuess(word, mask, capital);
    QCOMPARE(outcome.mask, newMask);
    QCOMPARE(outcome.matched, matched);
}

void tst_GuessingRules::counters_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("written");
    // Reading and writing are not mirror images: "00" is read as 0 but written as "0", so leading
    // zeros are lost. That is why the caption and the written text are separate columns.
    QTest::newRow("start") << "00" << 0 << "0";
    QTest::newRow("one") << "1" << 1 << "1";
    QTest::newRow("leading zero") << "07" << 7 << "7";
    QTest::newRow("two digits") << "27" << 27 << "27";
    QTest::newRow("negative") << "-2" << -2 << "-2";
}

void tst_GuessingRules::counters()
{
    QFETCH(QString, caption);
    QFETCH(int, value);
    QFETCH(QString, written);
    QCOMPARE(readCounter(caption), value);
    QCOMPARE(counterText(value), written);
}

void tst_GuessingRules::points_data()
{
    QTest::addColumn<int>("chances");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("points");
    // The rows fit 10 for each correct guess plus 5 for each chance left, less a third of 10 for
    // each wrong guess. Here that is 40 + 30 - 0 = 70. APPLE counts 4 correct guesses, as one P
    // uncovers both.
    QTest::newRow("APPLE, no wrong guess") << 6 << 4 << 0 << 70;
    QTest::newRow("APPLE, one wrong guess") << 5 << 4 << 1 << 61;
    // 20 - 70/3 is about -3.33 and has to give -4: the result is rounded down, not towards zero as
    // a C++ integer division would do.
    QTest::newRow("NOON, seven wrong guesses") << 0 << 2 << 7 << -4;
    QTest::newRow("exact third below zero") << 0 << 1 << 6 << -10;
    QTest::newRow("half chance") << 1 << 1 << 0 << 15;
    QTest::newRow("zero") << 0 << 1 << 3 << 0;
}

void tst_GuessingRules::points()
{
    QFETCH(int, chances);
    QFETCH(int, correct);
    QFETCH(int, wrong);
    QFETCH(int, points);
    QCOMPARE(::points(chances, correct, wrong), points);
}

QTEST_GUILESS_MAIN(tst_GuessingRules)
#include "tst_guessing.moc"
