// The rules of starting a game: which words of the word file may be drawn,
// how one is drawn and how it is shown masked.
#pragma once

#include "rules/worddb/wordlengths.h"
#include "rules/worddb/wordstream.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

class QRandomGenerator;

// True when the text holds at least one "?": the masked word of a running game.
bool HasHiddenLetters(const QString &text);
// True when the masked word still hides a position of the word: a "?" where
// the word has none of its own, which is shown from the start and hides
// nothing. For a word without a "?" the same as HasHiddenLetters(mask).
bool HasHiddenLetters(const QString &mask, const QString &word);

// New Game's rule, item by item in file order: a candidate is a word item
// under a header whose name equals the selected category ignoring letter case,
// whose length the class admits, and that is no longer than the game shows
// (worddb::longestItem). A header too long to hold names no category.
class CandidateRule
{
public:
    CandidateRule(const QString &selectedCategory, LengthClass lengthClass);

    // The item's bytes (all of them, or the first ones of a longer item) and
    // its length. Headers change the current category and are no candidates.
    Q_ALWAYS_INLINE bool admits(QByteArrayView head, qint64 size)
    {
        if (worddb::isHeader(head)) {
            enterCategory(head, size);
            return false;
        }
        return admitsWord(size);
    }
    // True when the class admits every length the game shows.
    bool admitsEveryLength() const { return everyLength; }
    // True when a word item of that length, no header, is a candidate.
    bool admitsWord(qint64 size) const { return inWanted && size >= shortest && size <= longest; }
    // While false, only a header can make an item a candidate, so the lines
    // without a "#" can be passed over.
    bool inWantedCategory() const { return inWanted; }

private:
    void enterCategory(QByteArrayView header, qint64 size);

    QString wantedCategory;
    // The lengths the class admits that the game shows.
    qint64 shortest;
    qint64 longest;
    bool everyLength;
    // Before the first header the current category is the empty text.
    bool inWanted;
};

// New Game's reading of the word file: one of its candidates, less the empty
// ones, which would show no game, picked uniformly with the generator, and
// decoded. Empty when there is none. The file is read once, through a fixed
// buffer, and no list of the candidates is made: they go by a Reservoir
// (reservoir.h). The file is open only during the call; throws
// worddb::FileError when it cannot be read.
std::optional<QString> drawWord(const QString &wordFilePath, const QString &selectedCategory,
                                LengthClass lengthClass, QRandomGenerator &random);

// New Game's draw of a word that gives a game: one with a position a tile
// uncovers. A word of digits and marks alone ("1984", "--") would show whole
// from the start, with nothing to play; it is drawn again, as the empty item
// is left out, which keeps every playable word equally likely. After
// playableDrawTries draws of such words, none counts as found. Throws as
// drawWord does.
inline constexpr int playableDrawTries = 32;
std::optional<QString> drawPlayableWord(const QString &wordFilePath,
                                        const QString &selectedCategory, LengthClass lengthClass,
                                        QRandomGenerator &random);

// One "?" for every character of the word that a tile uncovers (see
// uncoveringTile); every other one, a space, a digit, a mark or a "?" of the
// word's own, is shown as it is.
QString maskWord(const QString &word);
