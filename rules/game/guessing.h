// The rules of a guess: uncovering letters, the counters and the points.
#pragma once

#include <QChar>
#include <QString>

struct GuessOutcome
{
    QString mask;
    bool matched;
};

// Uncovers, with the capital, every position whose character in upper case is
// the guessed capital.
GuessOutcome applyGuess(const QString &currentWord, const QString &mask, QChar capital);

// The counters are label captions: read as decimal numbers ("00" is 0) and
// written back as plain decimal integers.
int readCounter(const QString &caption);
QString counterText(qsizetype value);

// The points of a win, from the chances left, correct and wrong guesses:
// C / 2 * 10 + K * 10 - W / 3 * 10, rounded towards minus infinity.
int points(int chances, int correct, int wrong);
