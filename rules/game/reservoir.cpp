#include "rules/game/reservoir.h"

#include <QRandomGenerator>
#include <cmath>
#include <cstring>

namespace {

// A value 0 < u < 1.
double openUnit(QRandomGenerator &random)
{
    for (;;) {
        if (const double u = random.generateDouble(); u > 0)
            return u;
    }
}

// How many candidates pass before the next one replaces the one held, when
// each replacement so far has happened with the chance w.
qint64 candidatesToSkip(double w, QRandomGenerator &random)
{
    const double skip = std::floor(std::log(openUnit(random)) / std::log1p(-w));
    // A skip past any file's end is as good as never.
    return skip < 1e18 ? static_cast<qint64>(skip) : qint64(1) << 60;
}

} // namespace

std::optional<QString> Reservoir::drawn() const
{
    if (offered == 0)
        return std::nullopt;
    return worddb::decode(QByteArrayView(held.data(), heldSize));
}

void Reservoir::replace(QByteArrayView word)
{
    heldSize = word.size();
    std::memcpy(held.data(), word.data(), std::size_t(heldSize));
    w *= openUnit(random);
    nextReplacement = offered + candidatesToSkip(w, random) + 1;
}
