#include "rules/game/newgame.h"

#include "rules/game/guessing.h"
#include "rules/game/reservoir.h"
#include "rules/scan/dispatch.h"
#include "rules/worddb/wordfile.h"
#include "rules/worddb/writtenblocks.h"

#include <algorithm>
#include <bit>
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

CandidateRule::CandidateRule(const QString &selectedCategory, LengthClass lengthClass)
    : wantedCategory(selectedCategory.toLower()), shortest(lengthClassInfo(lengthClass).shortest),
      longest(std::min<qint64>(lengthClassInfo(lengthClass).longest, worddb::longestItem)),
      everyLength(lengthClass == LengthClass::Random), inWanted(wantedCategory.isEmpty())
{
}

void CandidateRule::enterCategory(QByteArrayView header, qint64 size)
{
    inWanted = size <= worddb::longestItem &&
               worddb::decode(worddb::headerName(header)).toLower() == wantedCategory;
}

namespace {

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
template <typename K>
Q_ALWAYS_INLINE bool offerBlockLines(const char *block, const worddb::WrittenBlock<K> &written,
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
template <typename K>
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
        worddb::WrittenFormBlocks<K> blocks(QByteArrayView(walkStart, end));
        worddb::WrittenBlock<K> written;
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

// The walk in the build of the byte kernels chosen for this processor.
const char *offerWrittenLines(QByteArrayView lines, CandidateRule &rule, Reservoir &reservoir)
{
    return scan::dispatch([&](auto kernels) {
        return offerWrittenLinesWith<decltype(kernels)>(lines, rule, reservoir);
    });
}

} // namespace

std::optional<QString> drawWord(const QString &wordFilePath, const QString &selectedCategory,
                                LengthClass lengthClass, QRandomGenerator &random)
{
    const worddb::OpenWordFile file(wordFilePath);
    worddb::WordFileReader reader(file);
    CandidateRule rule(selectedCategory, lengthClass);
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

QString maskWord(const QString &word)
{
    QString mask = word;
    for (QChar &character : mask) {
        if (uncoveringTile(character))
            character = u'?';
    }
    return mask;
}

std::optional<QString> drawPlayableWord(const QString &wordFilePath,
                                        const QString &selectedCategory, LengthClass lengthClass,
                                        QRandomGenerator &random)
{
    for (int draw = 0; draw < playableDrawTries; ++draw) {
        std::optional<QString> word = drawWord(wordFilePath, selectedCategory, lengthClass, random);
        if (!word || HasHiddenLetters(maskWord(*word), *word))
            return word;
    }
    return std::nullopt;
}
