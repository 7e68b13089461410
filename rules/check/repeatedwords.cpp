#include "rules/check/repeatedwords.h"

#include "rules/worddb/wordfile.h"

#include <QCoreApplication>
#include <QStringBuilder>
#include <algorithm>
#include <bit>
#include <cstring>

namespace check {

using worddb::isHeader;
using worddb::longestItem;

namespace {

// The capital of each Windows-1252 byte, as per-character upper-casing gives
// it where the capital is in Windows-1252 too; ß and µ, whose capitals are
// not, stay as they are.
constexpr std::array<unsigned char, 256> capitals = [] {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[std::size_t(b)] = static_cast<unsigned char>(
            (b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7) ? b - 0x20 : b);
    table[0x9A] = 0x8A; // š
    table[0x9C] = 0x8C; // œ
    table[0x9E] = 0x8E; // ž
    table[0xFF] = 0x9F; // ÿ
    return table;
}();

// Eight bytes in capitals, as `capitals` gives them, all at once: each
// byte's low seven bits compared with the ranges that change, its high bit
// telling ASCII from the rest. No sum carries into the next byte, and no byte
// becomes less than what is taken off it.
constexpr quint64 capitalsOfEight(quint64 eight)
{
    constexpr quint64 ones = 0x0101010101010101ull;
    constexpr quint64 highBits = ones * 0x80;
    const quint64 low = eight & ~highBits;
    const quint64 high = eight & highBits;
    // The high bit of each byte whose low seven bits are at least `v`, or
    // differ from `v`.
    const auto atLeast = [low](quint64 v) { return (low + ones * (0x80 - v)) & highBits; };
    const auto differs = [low](quint64 v) { return ((low ^ (ones * v)) + ones * 0x7F) & highBits; };
    // a to z, and à to þ but for ÷: 0x20 less.
    const quint64 small = (atLeast(0x61) & ~atLeast(0x7B) & ~high) |
                          (atLeast(0x60) & ~atLeast(0x7F) & high & differs(0x77));
    // š, œ and ž (0x9A, 0x9C, 0x9E): 0x10 less.
    const quint64 even = ~(low << 7) & highBits;
    const quint64 sOeZ = atLeast(0x1A) & ~atLeast(0x1F) & high & even;
    // ÿ: 0x60 less.
    const quint64 yDiaeresis = high & ~differs(0x7F);
    return eight - (small >> 2) - (sOeZ >> 3) - (yDiaeresis >> 1) - (yDiaeresis >> 2);
}
static_assert([] {
    for (quint64 b = 0; b < 256; ++b) {
        if (capitalsOfEight(b * 0x0101010101010101ull) != capitals[b] * 0x0101010101010101ull)
            return false;
    }
    return true;
}());

quint64 eightAt(const char *bytes)
{
    quint64 eight;
    std::memcpy(&eight, bytes, sizeof eight);
    return eight;
}

// The bytes' capitals, written to `to`, eight at a time.
void writeCapitals(QByteArrayView bytes, char *to)
{
    qsizetype at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        const quint64 eight = capitalsOfEight(eightAt(bytes.data() + at));
        std::memcpy(to + at, &eight, sizeof eight);
    }
    for (; at < bytes.size(); ++at)
        to[at] = char(capitals[static_cast<unsigned char>(bytes[at])]);
}

} // namespace

RepeatedWords::RepeatedWords(FindingSink sink)
    : report(std::move(sink)),
      thereAlready(QCoreApplication::translate("Check", "%1 is there already, at line %2"))
{
}

void RepeatedWords::item(const Item &item)
{
    // Empty items and headers have findings of their own, or none.
    if (repeatedWordCost(item) == 0)
        return;
    // The word in capitals, the key, followed by its own bytes, which the
    // finding of a later one shows.
    const qsizetype size = item.head.size();
    std::array<char, 2 * longestItem> keyAndWord;
    writeCapitals(item.head, keyAndWord.data());
    std::memcpy(keyAndWord.data() + size, item.head.data(), std::size_t(size));
    const QByteArrayView key(keyAndWord.data(), size);
    const auto first = firstLine.constFind(key);
    if (first == firstLine.cend()) {
        const QByteArrayView keptBoth = kept.keep(QByteArrayView(keyAndWord.data(), 2 * size));
        firstLine.insert(keptBoth.first(size), item.line);
        return;
    }
    const QByteArrayView firstWord(first.key().data() + size, size);
    if (firstWord == item.head)
        report({item.line, thereAlready.with(shown(item), QString::number(first.value()))});
    else
        report({item.line, QCoreApplication::translate(
                               "Check", "%1 differs from %2 at line %3 only in letter case: "
                                        "New Game draws that word more often, and remove "
                                        "takes out only one of them")
                               .arg(shown(item), shown(firstWord, size))
                               .arg(first.value())});
}

namespace {
// Eight bytes made alike where they are a small letter and its capital, for
// a hash: less than capitalsOfEight, not every letter its capital, but the
// same for the two and quicker. It sets 0x20 in every byte, which makes the
// capital of a letter of ASCII and of à to þ its small letter, and 0x70 in
// each byte from 0x80 to 0x9F, which makes Š, Œ, Ž and Ÿ (0x8A, 0x8C, 0x8E,
// 0x9F) what š, œ, ž and ÿ (0x9A, 0x9C, 0x9E, 0xFF) become.
constexpr quint64 caseFoldedEight(quint64 eight)
{
    constexpr quint64 highBits = 0x8080808080808080ull;
    const quint64 from0x80To0x9F = eight & ~(eight << 1) & ~(eight << 2) & highBits;
    return eight | 0x2020202020202020ull | from0x80To0x9F >> 1 | from0x80To0x9F >> 3;
}
static_assert([] {
    for (quint64 b = 0; b < 256; ++b) {
        constexpr quint64 ones = 0x0101010101010101ull;
        if (caseFoldedEight(b * ones) != caseFoldedEight(capitals[b] * ones))
            return false;
    }
    return true;
}());

// Up to eight bytes as one number, for a hash: fewer than eight are read
// in two overlapping parts, all from within the bytes.
Q_ALWAYS_INLINE quint64 lastEight(const char *bytes, qsizetype size)
{
    if (size >= 8)
        return eightAt(bytes + size - 8);
    if (size >= 4) {
        quint32 first;
        quint32 last;
        std::memcpy(&first, bytes, sizeof first);
        std::memcpy(&last, bytes + size - 4, sizeof last);
        return quint64(first) | quint64(last) << 32;
    }
    const auto byte = [bytes](qsizetype at) {
        return quint64(static_cast<unsigned char>(bytes[at]));
    };
    return size == 0 ? 0 : byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16;
}

// A hash that words equal but for letter case share: eight bytes at a time,
// made alike, each taken in with a multiplication, the last eight
// overlapping the ones before; at the end the high bits mixed into the low
// ones, so that all 64 bits count (the filter takes its block and its bits
// from different ones). Never 0, which marks a free place.
Q_ALWAYS_INLINE quint64 capitalsHash(QByteArrayView head)
{
    constexpr quint64 odd = 0x9E3779B97F4A7C15ull;
    const auto takeIn = [](quint64 hash, quint64 eight) {
        return (std::rotl(hash, 5) ^ caseFoldedEight(eight)) * odd;
    };
    const qsizetype size = head.size();
    quint64 hash = quint64(size) * odd;
    for (qsizetype at = 0; at + 8 < size; at += 8)
        hash = takeIn(hash, eightAt(head.data() + at));
    hash = takeIn(hash, lastEight(head.data(), size));
    hash = (hash ^ (hash >> 32)) * 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 29;
    return hash == 0 ? 1 : hash;
}

// The three bits of a filter block that stand for the hash, chosen by bits
// of it that do not choose the block.
quint64 filterBitsOf(quint64 hash)
{
    return (quint64(1) << (hash >> 46 & 63)) | (quint64(1) << (hash >> 52 & 63)) |
           (quint64(1) << (hash >> 58));
}

// What a suspect hash costs the set: places of 8 bytes, up to four for each
// hash once it has grown, and while it grows the old places too.
constexpr qint64 suspectHashCost = 48;
} // namespace

RepeatSuspects::RepeatSuspects(qint64 filterBits, qint64 memory, quint32 thisPart,
                               quint32 partCount)
    : filter(std::size_t(filterBits / 64)), blockMask(quint64(filterBits / 64 - 1)), part(thisPart),
      parts(partCount), hashes(16), memoryLeft(memory - filterBits / 8)
{
    Q_ASSERT(filterBits >= 64 && (filterBits & (filterBits - 1)) == 0);
    Q_ASSERT(partCount >= 1 && (partCount & (partCount - 1)) == 0);
}

namespace {
// The filter's largest size, 16 MiB, and the bits it wants for each word: a
// word is then taken for another about once in 2,000 times.
constexpr qint64 largestFilterBits = qint64(1) << 27;
constexpr qint64 filterBitsPerWord = 16;
} // namespace

RepeatSuspects RepeatSuspects::forWords(qint64 words, quint32 thisPart, quint32 partCount)
{
    const qint64 wanted = std::clamp<qint64>(words * filterBitsPerWord, 64, largestFilterBits);
    return RepeatSuspects(qint64(std::bit_ceil(quint64(wanted))), qint64(48) << 20, thisPart,
                          partCount);
}

quint32 RepeatSuspects::partsFor(qint64 words)
{
    const qint64 filters = (words * filterBitsPerWord + largestFilterBits - 1) / largestFilterBits;
    return std::bit_ceil(quint32(std::max<qint64>(2, filters)));
}

quint32 RepeatSuspects::partOf(quint64 hash) const
{
    // Bits that neither choose the filter block nor its bits, so that one
    // part's words spread over the whole filter.
    return quint32(hash >> 21) & (parts - 1);
}

void RepeatSuspects::item(const Item &item)
{
    const qint64 cost = repeatedWordCost(item);
    if (overflow || cost == 0)
        return;
    // The blocks of a batch of words are fetched side by side and looked at
    // after, in the words' order: one at a time, the program would wait for
    // the memory at each word.
    const quint64 hash = capitalsHash(item.head);
    if (partOf(hash) != part)
        return;
    __builtin_prefetch(&filter[hash & blockMask], 1);
    pending[pendingCount++] = {hash, cost};
    if (pendingCount == pending.size())
        lookAtPending();
}

void RepeatSuspects::finish()
{
    lookAtPending();
    filter = ZeroedWords();
    if (overflow)
        return;
    // A bitmap of the suspects, with about 16 bits for each, small enough to
    // stay in the CPU cache: most words of the second reading are told apart
    // by it alone.
    suspectBits.assign(std::bit_ceil(std::size_t(hashCount) / 4 + 1), 0);
    for (const quint64 hash : hashes) {
        if (hash != 0)
            suspectBits[suspectBitOf(hash) / 64] |= quint64(1) << (suspectBitOf(hash) % 64);
    }
}

std::size_t RepeatSuspects::suspectBitOf(quint64 hash) const
{
    return std::size_t(hash) & (suspectBits.size() * 64 - 1);
}

void RepeatSuspects::lookAtPending()
{
    for (std::size_t i = 0; i < pendingCount && !overflow; ++i)
        look(pending[i].hash, pending[i].cost);
    pendingCount = 0;
}

void RepeatSuspects::look(quint64 hash, qint64 cost)
{
    quint64 &block = filter[hash & blockMask];
    const quint64 bits = filterBitsOf(hash);
    if ((block & bits) != bits) {
        block |= bits;
        return;
    }
    if (kept(hash))
        return;
    memoryLeft -= suspectHashCost + cost;
    if (memoryLeft < 0) {
        overflow = true;
        hashes = {};
        return;
    }
    keep(hash);
}

bool RepeatSuspects::suspect(const Item &item) const
{
    if (repeatedWordCost(item) == 0)
        return false;
    const quint64 hash = capitalsHash(item.head);
    const std::size_t bit = suspectBitOf(hash);
    return (suspectBits[bit / 64] >> (bit % 64) & 1) != 0 && kept(hash);
}

bool RepeatSuspects::kept(quint64 hash) const
{
    const std::size_t mask = hashes.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        if (hashes[at] == hash)
            return true;
        if (hashes[at] == 0)
            return false;
    }
}

void RepeatSuspects::keep(quint64 hash)
{
    if (2 * (hashCount + 1) > qsizetype(hashes.size())) {
        std::vector<quint64> old(hashes.size() * 2);
        old.swap(hashes);
        hashCount = 0;
        for (const quint64 was : old) {
            if (was != 0)
                keep(was);
        }
    }
    const std::size_t mask = hashes.size() - 1;
    std::size_t at = hash & mask;
    while (hashes[at] != 0)
        at = (at + 1) & mask;
    hashes[at] = hash;
    ++hashCount;
}

namespace {
constexpr qint64 repeatedWordsMemory = qint64(32) << 20;
// A table entry, with its share of the table's free places.
constexpr qint64 repeatedWordEntry = 40;
} // namespace

qint64 repeatedWordCost(const Item &item)
{
    if (item.size == 0 || !item.whole() || isHeader(item.head))
        return 0;
    return repeatedWordEntry + 2 * item.size;
}

qint64 largestFileForOnePart()
{
    return repeatedWordsMemory * 2 / (repeatedWordEntry + 2);
}

} // namespace check
