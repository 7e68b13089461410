// The check's search for words found twice within bounded memory: the
// words' capitals compared, and on a large file a Bloom filter of their
// hashes first.
#pragma once

#include "rules/check/finding.h"
#include "rules/check/zeroedwords.h"
#include "rules/worddb/keptbytes.h"
#include "rules/worddb/wordstream.h"

#include <QByteArrayView>
#include <QHash>
#include <array>
#include <vector>

namespace check {

// The word file's own pieces that the check reads with.
using worddb::Item;
using worddb::KeptBytes;

// The word items that stand in the file twice, alike or differing only in
// letter case, found at their second and later lines. Only items the reader
// holds whole (see Item::whole) are compared; a longer one has a finding of
// its own. On a large file it is given only the words RepeatSuspects kept, so
// that its memory stays bounded.
class RepeatedWords
{
public:
    explicit RepeatedWords(FindingSink sink);
    void item(const Item &item);

private:
    FindingSink report;
    TwoPlaces thereAlready; // the finding of a word found twice alike
    // Each word seen in capitals, followed by its own bytes, and its line.
    KeptBytes kept;
    QHash<QByteArrayView, qint64> firstLine;
};

// The words of a large file that may stand in it more than once, found in
// one reading without keeping any word: a Bloom filter of the hashes of the
// words' capitals tells, for each word, whether one with the same capitals may
// have come before, and the hashes of those words are kept. A second reading
// then gives RepeatedWords only the words with a kept hash: every word found
// twice is among them, with its first line, and a word the filter took for
// another merely costs its place there. The filter and the kept hashes stay
// within `memory` bytes together with what RepeatedWords will keep of them.
// For a file with more words than one filter tells apart, or more suspects
// than the memory holds, the words are split by their hash into parts, a
// power of two of them, and one RepeatSuspects looks at one part.
class RepeatSuspects
{
public:
    // The filter has `filterBits` bits, a power of two of at least 64.
    RepeatSuspects(qint64 filterBits, qint64 memory, quint32 thisPart = 0, quint32 partCount = 1);
    // A filter of a size that suits so many words, within 16 MiB.
    static RepeatSuspects forWords(qint64 words, quint32 thisPart = 0, quint32 partCount = 1);
    // How many parts to begin with when one RepeatSuspects did not hold the
    // file's words: at least two, more when that many words fill the filter.
    static quint32 partsFor(qint64 words);

    void item(const Item &item);
    // After the last item, before complete() and suspect(); frees the filter.
    void finish();
    // False once more words were suspect than the memory holds: the words
    // must then be looked at in smaller parts.
    bool complete() const { return !overflow; }
    // For the second reading: whether RepeatedWords must see the item.
    bool suspect(const Item &item) const;

private:
    void lookAtPending();
    void look(quint64 hash, qint64 cost);
    std::size_t suspectBitOf(quint64 hash) const;
    bool kept(quint64 hash) const;
    void keep(quint64 hash);

    quint32 partOf(quint64 hash) const;

    // A blocked Bloom filter: one 64-bit word for each hash, 3 of its bits set.
    ZeroedWords filter;
    quint64 blockMask;
    quint32 part;
    quint32 parts;
    // An open-addressing set of the suspect hashes, 0 for a free place.
    std::vector<quint64> hashes;
    // The words whose filter blocks are on their way, with what keeping
    // each would cost.
    struct Pending
    {
        quint64 hash;
        qint64 cost;
    };
    std::array<Pending, 32> pending;
    std::size_t pendingCount = 0;
    // After finish(): one bit for each suspect hash, set.
    std::vector<quint64> suspectBits;
    qsizetype hashCount = 0;
    qint64 memoryLeft;
    bool overflow = false;
};

// What keeping an item costs RepeatedWords, in bytes of memory: its copy and
// its table entry; nothing for one it does not keep.
qint64 repeatedWordCost(const Item &item);
// The largest file whose items fit in one part, whatever they are: the items
// cost the most for their bytes in the file when each is one byte followed by
// a comma.
qint64 largestFileForOnePart();

} // namespace check
