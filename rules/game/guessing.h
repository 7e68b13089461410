// The rules of a guess: uncovering letters and the points.
#pragma once

#include "rules/worddb/letters.h"

#include <QChar>
#include <QString>
#include <optional>

struct GuessOutcome
{
    QString mask;
    bool matched;
};

// The tile that uncovers a character: the word file's rule, which Add Word
// and New Game follow too.
using worddb::uncoveringTile;

// Uncovers every position that the guessed capital's tile uncovers, showing
// the word's own letter there in capitals (É for é).
GuessOutcome applyGuess(const QString &currentWord, const QString &mask, QChar capital);

// The points of a win, from the chances left, correct and wrong guesses:
// C / 2 * 10 + K * 10 - W / 3 * 10, rounded towards minus infinity.
int points(int chances, int correct, int wrong);
