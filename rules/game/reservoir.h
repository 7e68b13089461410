// New Game's draw among the candidates as they go by: one candidate held of
// all those offered so far, each as likely as any other.
#pragma once

#include "rules/worddb/wordstream.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

class QRandomGenerator;

// Each new candidate replaces the one held with the chance that keeps every
// one equally likely, and the generator tells how many candidates go by
// before the next replacement (reservoir sampling with skips, Li's algorithm
// L for a reservoir of one), so it runs only a few dozen times even on
// millions of candidates.
class Reservoir
{
public:
    explicit Reservoir(QRandomGenerator &generator) : random(generator) {}

    // An empty word shows no game, so it is never offered.
    // How many candidates could be passed now before one would replace the
    // one held.
    qint64 room() const { return nextReplacement - offered - 1; }
    // Offers that many candidates at once, no more than room(): none of them
    // would replace the one held, as is nearly always so once many have gone
    // by, so only their number matters.
    Q_ALWAYS_INLINE void pass(qint64 candidates)
    {
        Q_ASSERT(candidates <= room());
        offered += candidates;
    }
    Q_ALWAYS_INLINE void offer(QByteArrayView word)
    {
        if (++offered == nextReplacement)
            replace(word);
    }
    // The candidate held, decoded; empty when none was offered.
    std::optional<QString> drawn() const;

private:
    void replace(QByteArrayView word);

    QRandomGenerator &random;
    std::array<char, worddb::longestItem> held{};
    qsizetype heldSize = 0;
    qint64 offered = 0;
    qint64 nextReplacement = 1;
    double w = 1;
};
