// The game's rules over a word file held whole in memory, every item read in
// turn and the candidates listed: what the tests, the fuzzers and the
// benchmark hold the program's one pass through a buffer to. Qt Core only.
#pragma once

#include "rules/game/newgame.h"
#include "rules/game/reservoir.h"
#include "rules/worddb/wordfile.h"

#include <QByteArrayView>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

// Every item of the file's bytes, decoded, in file order.
inline QStringList readItems(QByteArrayView bytes)
{
    QStringList items;
    worddb::ItemReader reader(bytes);
    while (!reader.atEnd())
        items.append(worddb::decode(reader.next()));
    return items;
}

// New Game's candidates among the items of a word file, in file order.
inline std::vector<QByteArrayView>
collectCandidates(QByteArrayView wordFile, const QString &selectedCategory, LengthClass lengthClass)
{
    CandidateRule rule(selectedCategory, lengthClass);
    std::vector<QByteArrayView> candidates;
    worddb::ItemReader reader(wordFile);
    for (;;) {
        if (!rule.inWantedCategory())
            reader.skipLinesWithout('#');
        if (reader.atEnd())
            break;
        const QByteArrayView item = reader.next();
        if (rule.admits(item, item.size()))
            candidates.push_back(item);
    }
    return candidates;
}

// drawWord's draw among candidates already listed in file order (the empty
// ones passed over): with the generator in the same state, drawWord on a file
// draws what this draws on the file's candidates.
inline std::optional<QString> drawAmong(const std::vector<QByteArrayView> &candidates,
                                        QRandomGenerator &random)
{
    Reservoir reservoir(random);
    for (const QByteArrayView word : candidates) {
        if (!word.isEmpty())
            reservoir.offer(word);
    }
    return reservoir.drawn();
}

// The candidate a random value 0 <= r < 1 picks among n: the integer part of r * n.
inline qsizetype drawIndex(double r, qsizetype n)
{
    // r < 1 keeps the index below n; the clamp only guards rounding of r * n.
    return std::min(static_cast<qsizetype>(std::floor(r * static_cast<double>(n))), n - 1);
}
