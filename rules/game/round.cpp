/*
 * Plays one word from its masked start to a win or a loss. A guess first has to find the round
 * running and its letter unplayed; only then does it change the mask, the counts and the chances,
 * which the next guess starts from. Right or wrong, each new letter costs one chance.
 */
#include "rules/game/round.h"

#include "rules/game/guessing.h"
#include "rules/game/newgame.h"

namespace {

// The chances a round gives beyond one for each character of its word.
constexpr int extraChances = 5;

// The capital must be A to Z, which gives 0 to 25; anything else is outside the range of played_.
std::size_t tileIndex(QChar capital)
{
    return std::size_t(capital.unicode() - u'A');
}

} // namespace

Round::Round(const QString &word)
    : word_(word), mask_(maskWord(word)), chances_(static_cast<int>(word.size()) + extraChances)
{
}

bool Round::running() const
{
    // A "?" of the word's own, shown from the start, hides nothing.
    return chances_ > 0 && HasHiddenLetters(mask_, word_);
}

bool Round::played(QChar capital) const
{
    return played_.test(tileIndex(capital));
}

GuessResult Round::guess(QChar capital)
{
    GuessResult result;
    if (!running())
        return result;
    if (played(capital)) {
        result.kind = GuessResult::AlreadyPlayed;
        return result;
    }
    played_.set(tileIndex(capital));
    const GuessOutcome outcome = applyGuess(word_, mask_, capital);
    mask_ = outcome.mask;
    ++(outcome.matched ? correct_ : wrong_);
    --chances_;
    result.kind = GuessResult::Played;
    result.matched = outcome.matched;
    // The win is tested first, so a last chance that uncovers the last letter still wins, with 0
    // chances passed to points.
    if (!HasHiddenLetters(mask_, word_)) {
        result.end = RoundEnd::Won;
        result.points = points(chances_, correct_, wrong_);
    } else if (chances_ == 0) {
        result.end = RoundEnd::Lost;
    }
    return result;
}

void Round::clearGuesses()
{
    correct_ = 0;
    wrong_ = 0;
    played_.reset();
}
