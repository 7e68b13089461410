// The check of tamvory-words: the rule over a word file's lines and items
// that finds what a player would trip over, and the search for words found
// twice within bounded memory.
#pragma once

#include "rules/worddb/importlist.h"
#include "rules/worddb/wordstream.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace worddb {

// One thing that is odd in the word file, at one of its lines, numbered from
// 1; line 0 stands for the file as a whole, such as a category it lacks.
struct Finding
{
    qint64 line;
    QString message;
};
using FindingSink = std::function<void(const Finding &)>;

// The check's rule over the file's lines and items, fed in file order, each
// line before the items it holds.
class WordFileCheck
{
public:
    WordFileCheck(std::span<const QString> gameCategories, FindingSink sink);

    void line(const Line &line);
    // The items must carry their line numbers.
    void item(const Item &item);
    // After the last item: the categories that have no header, or no words
    // for one of the Settings' length choices.
    void finish();
    // True once the file was found to be no Windows-1252 text at all (UTF-16):
    // the rest of it is not looked at.
    bool stopped() const { return notText; }

private:
    void header(const Item &item);
    void word(const Item &item);
    void headerOf(std::size_t category, const Item &item);

    // What the check keeps of one of the game's categories.
    struct Category
    {
        qint64 firstHeaderLine = 0; // 0 while it has none
        bool exactHeader = false;   // one named exactly so, as Add Word needs
        // Its words of the Settings' Small, Medium and Long lengths, and of any.
        std::array<qint64, 3> byLength{};
        qint64 words = 0;
    };

    std::span<const QString> categories;
    FindingSink report;
    bool headerSeen = false;
    bool notText = false;
    std::vector<Category> kept;
    // The category whose header the last one was, if any.
    std::optional<std::size_t> current;
};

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
    // Each word seen in capitals, followed by its own bytes, and its line.
    KeptBytes kept;
    QHash<QByteArrayView, qint64> firstLine;
};

// Numbers of 64 bits, all 0 to begin with, in memory of their own, asked
// for in huge pages where the system has them: a table looked at in random
// places would otherwise miss the processor's cache of page addresses at
// nearly every look, which costs as much as the look itself.
class ZeroedWords
{
public:
    explicit ZeroedWords(std::size_t count = 0);
    ~ZeroedWords();
    ZeroedWords(ZeroedWords &&other) noexcept;
    ZeroedWords &operator=(ZeroedWords &&other) noexcept;

    quint64 &operator[](std::size_t at) { return words[at]; }
    const quint64 &operator[](std::size_t at) const { return words[at]; }
    std::size_t size() const { return count; }

private:
    quint64 *words = nullptr;
    std::size_t count = 0;
    std::size_t mapped = 0; // bytes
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

    // Blocks of 64 bits, 3 of them set for each hash.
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

// How the check reads the file: through a buffer of this size, and looking
// for the words found twice in the same reading in a file of up to
// onePartUpTo bytes. Tests take small ones, so that a small file is read as
// a large one is.
struct CheckReading
{
    qsizetype bufferSize = readBufferSize;
    qint64 onePartUpTo = largestFileForOnePart();
};

} // namespace worddb
