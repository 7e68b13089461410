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

// The first "#" from `from` on, or `end`: only a line holding one can be a header.
const char *nextHash(const char *from, const char *end)
{
    const void *found = std::memchr(from, '#', std::size_t(end - from));
    return found ? static_cast<const char *>(found) : end;
}

// Under "Random" in the wanted category, a block of 64 bytes with no "#"
// whose lines each hold an item of 1 to 64 characters needs only its line
// feeds counted. True when the block is one and its candidates fit in the
// room, the number that may pass before one would replace the one held: they
// are taken from the room then, and lineStart moves after the block's last
// line feed. The lines after the first lie wholly in the block, so only the
// first can be too long.
Q_ALWAYS_INLINE bool passPlainBlock(const char *block, quint64 lineFeeds, const char *&lineStart,
                                    qint64 &room)
{
    if (lineFeeds == 0)
        return false;
    const qsizetype firstLine = block + std::countr_zero(lineFeeds) + 1 - lineStart;
    // In the written form a line feed cannot stand 1 to 3 bytes after
    // another; 4 bytes after one, it ends the line of an empty item.
    const bool emptyItem = (lineFeeds & (lineFeeds << 4)) != 0;
    const qint64 candidates = std::popcount(lineFeeds);
    if (firstLine < 5 || firstLine > worddb::longestItem + 4 || emptyItem || candidates > room)
        return false;
    room -= candidates;
    lineStart = block + 64 - std::countl_zero(lineFeeds);
    return true;
}

// Offers the candidates of the lines that end in the block, one at a time.
// A line with a "#" in it may be a header: hashInLine tells whether the line
// open at the block's start has one before the block, and afterwards whether
// the line left open at its end has one. False once it has passed a header
// that leaves the wanted category.
Q_ALWAYS_INLINE bool offerBlockLines(const char *block, const worddb::WrittenBlock &written,
                                     const char *&lineStart, bool &hashInLine, CandidateRule &rule,
                                     Reservoir &reservoir)
{
    quint64 hashes = written.hashes;
    for (quint64 lineFeeds = written.lineFeeds; lineFeeds; lineFeeds &= lineFeeds - 1) {
        const char *lineFeed = block + std::countr_zero(lineFeeds);
        const qsizetype size = lineFeed - lineStart - 3;
        const QByteArrayView item(lineStart + 1, size);
        lineStart = lineFeed + 1;
        // The bits of the block up to this line feed.
        const quint64 upToLineFeed = lineFeeds ^ (lineFeeds - 1);
        const bool withHash = hashInLine || (hashes & upToLineFeed) != 0;
        hashes &= ~upToLineFeed;
        hashInLine = false;
        if (withHash) {
            if (rule.admits(item.first(std::min(size, worddb::longestItem)), size) && size > 0)
                reservoir.offer(item);
            if (!rule.inWantedCategory())
                return false;
        } else if (size > 0 && rule.admitsWord(size)) {
            reservoir.offer(item);
        }
    }
    hashInLine = hashInLine || hashes != 0;
    return true;
}

// The candidates of the lines in the written form from the start of the
// bytes on, where each line is one item between its quotes: found from the
// line feeds alone, much faster than reading item by item, which every item
// of the file may need when all are candidates. Where the written lines end.
template <typename Classes>
Q_ALWAYS_INLINE const char *offerWrittenLinesWith(QByteArrayView lines, CandidateRule &rule,
                                                  Reservoir &reservoir)
{
    const char *lineStart = lines.data();
    const char *end = lineStart + lines.size();
    const bool everyLength = rule.admitsEveryLength();
    for (;;) {
        if (!rule.inWantedCategory()) {
            // Outside the wanted category only a header matters: the walk
            // goes on from the next line with a "#".
            const char *hash = nextHash(lineStart, end);
            if (hash == end)
                return end;
            const void *before = memrchr(lineStart, '\n', std::size_t(hash - lineStart));
            if (before)
                lineStart = static_cast<const char *>(before) + 1;
        }
        const char *walkStart = lineStart;
        worddb::WrittenFormBlocks<Classes> blocks(QByteArrayView(walkStart, end));
        worddb::WrittenBlock written;
        bool hashInLine = false;
        bool inCategory = true;
        // The walk's own copies of what passing whole blocks needs, so that
        // they stay in registers; the reservoir is told of the candidates
        // passed before any other is offered.
        bool passing = everyLength && rule.inWantedCategory();
        qint64 room = reservoir.room();
        while (inCategory && blocks.next(written)) {
            const char *block = walkStart + written.at;
            if (passing && (written.hashes | quint64(hashInLine)) == 0 &&
                passPlainBlock(block, written.lineFeeds, lineStart, room)) {
                // And the plain blocks after it, which hold no "#" either.
                blocks.passPlain([&](const char *next, quint64 lineFeeds) {
                    return passPlainBlock(next, lineFeeds, lineStart, room);
                });
                continue;
            }
            reservoir.pass(reservoir.room() - room);
            inCategory = offerBlockLines(block, written, lineStart, hashInLine, rule, reservoir);
            passing = everyLength && rule.inWantedCategory();
            room = reservoir.room();
        }
        reservoir.pass(reservoir.room() - room);
        if (inCategory)
            return lineStart;
    }
}

const char *offerWrittenLinesCountingInSoftware(QByteArrayView lines, CandidateRule &rule,
                                                Reservoir &reservoir)
{
    return offerWrittenLinesWith<worddb::BaselineClasses>(lines, rule, reservoir);
}

#if defined(__x86_64__) || defined(__i386__)
// On x86 the walk is built three times: for the processors with AVX2, which
// classes 32 bytes at a time; with the processor's own instruction for
// counting bits (every machine with SSE4.2 has it); and without, for the older
// ones of Debian's baseline, where counting takes a call and a dozen
// instructions.
__attribute__((target("avx2,bmi,bmi2,popcnt"), flatten)) const char *
offerWrittenLinesWithAvx2(QByteArrayView lines, CandidateRule &rule, Reservoir &reservoir)
{
    return offerWrittenLinesWith<worddb::Avx2Classes>(lines, rule, reservoir);
}

__attribute__((target("popcnt"))) const char *
offerWrittenLinesCountingInHardware(QByteArrayView lines, CandidateRule &rule, Reservoir &reservoir)
{
    return offerWrittenLinesWith<worddb::BaselineClasses>(lines, rule, reservoir);
}

const char *offerWrittenLines(QByteArrayView lines, CandidateRule &rule, Reservoir &reservoir,
                              WalkInstructions instructions)
{
    switch (instructions) {
    case WalkInstructions::Avx2:
        return offerWrittenLinesWithAvx2(lines, rule, reservoir);
    case WalkInstructions::Popcnt:
        return offerWrittenLinesCountingInHardware(lines, rule, reservoir);
    case WalkInstructions::Baseline:
        break;
    }
    return offerWrittenLinesCountingInSoftware(lines, rule, reservoir);
}
#else
const char *offerWrittenLines(QByteArrayView lines, CandidateRule &rule, Reservoir &reservoir,
                              WalkInstructions)
{
    return offerWrittenLinesCountingInSoftware(lines, rule, reservoir);
}
#endif

} // namespace

std::vector<WalkInstructions> supportedWalkInstructions()
{
    std::vector<WalkInstructions> supported{WalkInstructions::Baseline};
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("popcnt"))
        supported.push_back(WalkInstructions::Popcnt);
    if (__builtin_cpu_supports("popcnt") && __builtin_cpu_supports("avx2") &&
        __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2"))
        supported.push_back(WalkInstructions::Avx2);
#endif
    return supported;
}

WalkInstructions bestWalkInstructions()
{
    static const WalkInstructions best = supportedWalkInstructions().back();
    return best;
}

std::optional<QString> drawWord(const QString &wordFilePath, const QString &selectedCategory,
                                const QString &wordLengthSetting, QRandomGenerator &random,
                                WalkInstructions instructions)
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
            reader.goOnInChunkAt(offerWrittenLines(chunk.bytes, rule, reservoir, instructions));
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

std::optional<QString> drawAmong(const std::vector<QByteArrayView> &candidates,
                                 QRandomGenerator &random)
{
    Reservoir reservoir(random);
    for (const QByteArrayView word : candidates) {
        if (!word.isEmpty())
            reservoir.offer(word);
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
