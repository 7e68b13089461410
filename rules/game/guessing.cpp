#include "rules/game/guessing.h"

GuessOutcome applyGuess(const QString &currentWord, const QString &mask, QChar capital)
{
    GuessOutcome outcome{mask, false};
    for (qsizetype p = 0; p < currentWord.size(); ++p) {
        if (uncoveringTile(currentWord[p]) == capital) {
            outcome.mask[p] = currentWord[p].toUpper();
            outcome.matched = true;
        }
    }
    return outcome;
}

int points(int chances, int correct, int wrong)
{
    // Exactly floor((15C + 30K - 10W) / 3) for whole numbers, without the
    // rounding doubts of floating point.
    const int thirds = 15 * chances + 30 * correct - 10 * wrong;
    const int quotient = thirds / 3;
    return (thirds % 3 < 0) ? quotient - 1 : quotient;
}
