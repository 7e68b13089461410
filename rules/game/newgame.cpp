#include "rules/game/newgame.h"

#include "rules/game/guessing.h"
#include "rules/game/spoken.h"
#include "rules/worddb/wordfile.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

bool HasHiddenLetters(const QString &text)
{
    return text.contains(u'?');
}

bool HasHiddenLetters(const QString &mask, const QString &word)
{
    for (qsizetype p = 0; p < mask.size(); ++p) {
        if (mask[p] == u'?' && (p >= word.size() || word[p] != u'?'))
            return true;
    }
    return false;
}

LengthClass lengthClassNamed(const QString &wordLengthSetting)
{
    if (wordLengthSetting == u"Small")
        return LengthClass::Small;
    if (wordLengthSetting == u"Medium")
        return LengthClass::Medium;
    if (wordLengthSetting == u"Long")
        return LengthClass::Long;
    if (wordLengthSetting == u"Random")
        return LengthClass::Random;
    return LengthClass::None;
}

CandidateRule::CandidateRule(const QString &selectedCategory, const QString &wordLengthSetting)
    : wantedCategory(selectedCategory.toLower()), lengthClass(lengthClassNamed(wordLengthSetting)),
      inWanted(wantedCategory.isEmpty())
{
}

void CandidateRule::enterCategory(QByteArrayView header, qint64 size)
{
    inWanted = size <= worddb::longestItem &&
               worddb::decode(worddb::headerName(header)).toLower() == wantedCategory;
}

std::vector<QByteArrayView> collectCandidates(QByteArrayView wordFile,
                                              const QString &selectedCategory,
                                              const QString &wordLengthSetting)
{
    CandidateRule rule(selectedCategory, wordLengthSetting);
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
// each replacement so far has happened with the chance w (Li's algorithm L,
// for a reservoir of one).
qint64 candidatesToSkip(double w, QRandomGenerator &random)
{
    const double skip = std::floor(std::log(openUnit(random)) / std::log1p(-w));
    // A skip past any file's end is as good as never.
    return skip < 1e18 ? static_cast<qint64>(skip) : qint64(1) << 60;
}

// One candidate held of all those offered so far, each as likely as any other,
// the generator run only when the one held is replaced.
class Reservoir
{
public:
    explicit Reservoir(QRandomGenerator &generator) : random(generator) {}

    // An empty word shows no game, so it is never offered.
    // Offers that many candidates at once when none of them would replace
    // the one held, as is nearly always so once many have gone by: only
    // their number matters then. False, offering none, when one would.
    Q_ALWAYS_INLINE bool pass(qint64 candidates)
    {
        if (offered + candidates >= nextReplacement)
            return false;
        offered += candidates;
        return true;
    }
    Q_ALWAYS_INLINE void offer(QByteArrayView word)
    {
        if (++offered == nextReplacement)
            replace(word);
    }
    std::optional<QString> drawn() const
    {
        if (offered == 0)
            return std::nullopt;
        return worddb::decode(QByteArrayView(held.data(), heldSize));
    }

private:
    void replace(QByteArrayView word)
    {
        heldSize = word.size();
        std::memcpy(held.data(), word.data(), std::size_t(heldSize));
        w *= openUnit(random);
        nextReplacement = offered + candidatesToSkip(w, random) + 1;
    }

    QRandomGenerator &random;
    std::array<char, worddb::longestItem> held{};
    qsizetype heldSize = 0;
    qint64 offered = 0;
    qint64 nextReplacement = 1;
    double w = 1;
};

// The candidates of the lines in the written form from the start of the
// bytes on, where each line is one item between its quotes: found from the
// line ends alone, much faster than reading item by item, which every item
// of the file may need when all are candidates. Where the written lines end.
const char *offerWrittenLines(QByteArrayView lines, CandidateRule &rule, Reservoir &reservoir)
{
    const char *lineStart = lines.data();
    const char *end = lineStart + lines.size();
    // Only a line holding a "#" can be a header; the others need only their length.
    const auto nextHash = [end](const char *from) {
        const void *found = std::memchr(from, '#', std::size_t(end - from));
        return found ? static_cast<const char *>(found) : end;
    };
    // Under "Random" every line without a "#" whose item is 1 to 64
    // characters long is a candidate: such lines of 64 bytes are counted from
    // their line feeds at once, lines of 5 to 68 bytes, the first from the
    // end of the last line before them.
    const bool everyLength = rule.admitsEveryLength();
    for (;;) {
        const char *hash = nextHash(lineStart);
        if (!rule.inWantedCategory()) {
            // Outside the wanted category only a header matters: the walk
            // goes on from the next line with a "#".
            if (hash == end)
                return end;
            const void *before = memrchr(lineStart, '\n', std::size_t(hash - lineStart));
            if (before)
                lineStart = static_cast<const char *>(before) + 1;
        }
        const char *walkStart = lineStart;
        worddb::WrittenFormBlocks blocks(QByteArrayView(walkStart, end));
        bool leftCategory = false;
        quint64 lineFeeds;
        qsizetype blockAt;
        while (!leftCategory && blocks.next(lineFeeds, blockAt)) {
            const char *block = walkStart + blockAt;
            if (everyLength && lineFeeds && rule.inWantedCategory() && hash > block + 63) {
                const qsizetype firstLine = block + std::countr_zero(lineFeeds) + 1 - lineStart;
                const quint64 close = lineFeeds & ((lineFeeds << 1) | (lineFeeds << 2) |
                                                   (lineFeeds << 3) | (lineFeeds << 4));
                if (firstLine >= 5 && firstLine <= worddb::longestItem + 4 && close == 0 &&
                    reservoir.pass(std::popcount(lineFeeds))) {
                    lineStart = block + 64 - std::countl_zero(lineFeeds);
                    continue;
                }
            }
            for (; lineFeeds; lineFeeds &= lineFeeds - 1) {
                const char *lineFeed = block + std::countr_zero(lineFeeds);
                const qsizetype size = lineFeed - lineStart - 3;
                const QByteArrayView item(lineStart + 1, size);
                lineStart = lineFeed + 1;
                if (lineFeed > hash) {
                    if (rule.admits(item.first(std::min(size, worddb::longestItem)), size) &&
                        size > 0)
                        reservoir.offer(item);
                    hash = nextHash(lineStart);
                    if (!rule.inWantedCategory()) {
                        leftCategory = true;
                        break;
                    }
                } else if (size > 0 && rule.admitsWord(size)) {
                    reservoir.offer(item);
                }
            }
        }
        if (!leftCategory)
            return lineStart;
    }
}

} // namespace

std::optional<QString> drawWord(const QString &wordFilePath, const QString &selectedCategory,
                                const QString &wordLengthSetting, QRandomGenerator &random)
{
    const worddb::OpenWordFile file(wordFilePath);
    worddb::WordFileReader reader(file);
    CandidateRule rule(selectedCategory, wordLengthSetting);
    Reservoir reservoir(random);
    while (reader.nextChunk()) {
        const worddb::Chunk &chunk = reader.chunk();
        // Outside the wanted category, a chunk without a "#" holds nothing wanted.
        if (chunk.kind != worddb::Chunk::LongItem && !rule.inWantedCategory() &&
            !chunk.bytes.contains('#'))
            continue;
        // Lines in the written form are walked from their line ends, the
        // rest of the chunk, if any, read item by item.
        if (chunk.kind == worddb::Chunk::Lines)
            reader.goOnInChunkAt(offerWrittenLines(chunk.bytes, rule, reservoir));
        for (worddb::Item item;;) {
            if (!rule.inWantedCategory())
                reader.skipLinesWithout('#');
            if (!reader.nextInChunk(item))
                break;
            if (rule.admits(item.head, item.size) && item.size > 0)
                reservoir.offer(item.head);
        }
    }
    return reservoir.drawn();
}

qsizetype drawIndex(double r, qsizetype n)
{
    // r < 1 keeps the index below n; the clamp only guards rounding of r * n.
    return std::min(static_cast<qsizetype>(std::floor(r * static_cast<double>(n))), n - 1);
}

QString maskWord(const QString &word)
{
    QString mask = word;
    for (QChar &character : mask) {
        if (uncoveringTile(character))
            character = u'?';
    }
    return mask;
}

QString spokenWord(const QString &mask, const QString &word)
{
    if (mask.isEmpty())
        return QStringLiteral("No word yet");
    return spokenLetterCount(mask) + QStringLiteral(": ") + spelledMask(mask, word);
}

std::optional<QString> drawPlayableWord(const QString &wordFilePath,
                                        const QString &selectedCategory,
                                        const QString &wordLengthSetting, QRandomGenerator &random)
{
    for (int draw = 0; draw < playableDrawTries; ++draw) {
        std::optional<QString> word =
            drawWord(wordFilePath, selectedCategory, wordLengthSetting, random);
        if (!word || HasHiddenLetters(maskWord(*word), *word))
            return word;
    }
    return std::nullopt;
}
