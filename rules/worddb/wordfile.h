// The word file: a sequence of items, grouped under "####" category headers,
// stored as 8-bit Windows-1252 text.
//
// Items are read as byte slices of the file, so a rewrite puts back every item
// it did not add exactly as it was stored, whatever bytes it holds. Text is
// decoded only where the game needs it as text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <stdexcept>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

Q_DECLARE_LOGGING_CATEGORY(wordFileLog)

namespace worddb {

// How items are read:
//  - Items are separated by commas and by line ends; CR LF, a lone CR and a
//    lone LF each end a line.
//  - Spaces, tabs and line ends before an item are skipped, so blank lines
//    hold no item and a file of nothing but blanks holds none at all. After a
//    comma the next item starts, so a comma right before a line end adds no
//    item, while two commas in a row hold an empty item.
//  - An item that begins with a double quote runs to the next double quote,
//    commas and spaces included; `""` is an empty item. A quote left open
//    closes at the end of its line, so one damaged line cannot swallow the
//    rest of the file. Anything between a closing quote and the next comma or
//    line end is ignored.
//  - Any other item runs to the next comma or line end, without the spaces and
//    tabs that end it.
//  - Every other byte, NUL and bytes that Windows-1252 leaves undefined
//    included, is an ordinary character of its item.
class ItemReader
{
public:
    explicit ItemReader(QByteArrayView bytes)
        : begin(bytes.begin()), pos(bytes.begin()), end(bytes.end())
    {
    }

    // True when no item is left to read.
    bool atEnd()
    {
        while (pos != end && isBlank(*pos))
            ++pos;
        return pos == end;
    }

    // The next item; call only when atEnd() is false. Kept inline, as the
    // loops that read a whole file are fastest with it in them.
    Q_ALWAYS_INLINE QByteArrayView next()
    {
        const char *start;
        const char *stop;
        if (*pos == '"') {
            start = pos + 1;
            stop = firstOf<&Block::quoteOrLineEnd>(start);
            // A closing quote is nearly always followed by the line end.
            if (stop != end && *stop == '"' && end - stop > 1 && isSeparator(stop[1]))
                pos = stop + 1;
            else
                pos = firstOf<&Block::separator>(stop);
        } else {
            start = pos;
            pos = firstOf<&Block::separator>(pos);
            stop = pos;
            while (stop != start && (stop[-1] == ' ' || stop[-1] == '\t'))
                --stop;
        }
        ended = pos != end;
        if (ended && *pos == ',')
            ++pos;
        return QByteArrayView(start, stop - start);
    }

    // Where the reading stands: at the next item, once atEnd() has passed
    // the blanks before it.
    const char *position() const { return pos; }
    // False when the last item read ran into the end of the bytes rather
    // than to a separator: it may go on beyond them.
    bool lastEnded() const { return ended; }

    // Passes over the items of every line, from here on, that does not hold the
    // byte, up to the first line that does. No item spans a line end and every
    // line is read alike, so the items read after this are the same as if the
    // ones passed over had been read.
    void skipLinesWithout(char byte)
    {
        // The next such byte and the start of its line are found once and kept
        // until the reading has passed it, so each byte is searched only once.
        if (!nextMark || pos > nextMark) {
            const void *found =
                pos == end ? nullptr : std::memchr(pos, byte, std::size_t(end - pos));
            nextMark = found ? static_cast<const char *>(found) : end;
            markLine = nextMark;
            while (found && markLine != pos && !isLineEnd(markLine[-1]))
                --markLine;
        }
        if (pos < markLine)
            pos = markLine;
    }

private:
    static bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
    static bool isSeparator(char c) { return c == ',' || isLineEnd(c); }
    static bool isBlank(char c) { return c == ' ' || c == '\t' || isLineEnd(c); }

    // The whole file passes through the reader, while its items are short: it
    // classes 64 bytes at once, one bit for each, and finds where an item ends
    // from those bits rather than byte by byte.
    struct Block
    {
        quint64 quoteOrLineEnd;
        quint64 separator;
    };
    static constexpr qsizetype blockSize = 64;

    // The first byte from `from` on of the kind, or the end.
    template <quint64 Block::*kind> const char *firstOf(const char *from)
    {
        const qsizetype size = end - begin;
        for (qsizetype at = from - begin; at < size;) {
            if (at - blockAt >= blockSize)
                loadBlock(at & ~(blockSize - 1));
            if (const quint64 found = block.*kind >> (at - blockAt))
                return begin + at + std::countr_zero(found);
            at = blockAt + blockSize;
        }
        return end;
    }
    void loadBlock(qsizetype at);

    const char *begin;
    const char *pos;
    const char *end;
    qsizetype blockAt = -blockSize;
    Block block{};
    const char *nextMark = nullptr;
    const char *markLine = nullptr;
    bool ended = true;
};

// A category header is an item whose first four characters are "####"; its
// name is the rest, untrimmed.
inline bool isHeader(QByteArrayView item)
{
    // Every item is tested, so the four bytes are compared in place.
    return item.size() >= 4 && std::memcmp(item.data(), "####", 4) == 0;
}
inline QByteArrayView headerName(QByteArrayView header)
{
    return header.sliced(4);
}
// The header of the category, in Windows-1252; empty when Windows-1252
// cannot hold the name.
std::optional<QByteArray> headerFor(const QString &category);

// The bytes that Windows-1252 leaves undefined.
inline constexpr std::array<char, 5> undefinedInWindows1252{'\x81', '\x8D', '\x8F', '\x90', '\x9D'};

// Windows-1252 maps every byte to exactly one character (the bytes it leaves
// undefined decode to the control characters of the same code), so an item's
// length in characters is its length in bytes.
QString decode(QByteArrayView bytes);
// Empty when the text holds a character that Windows-1252 cannot represent.
std::optional<QByteArray> encode(const QString &text);

// Every item of the file's bytes, decoded, in file order.
QStringList readItems(QByteArrayView bytes);

// The written form of one item: the item in double quotes on a line of its
// own, ended by CR LF.
void appendWrittenItem(QByteArray &out, QByteArrayView item);
// The written form of one item alone: the line a search of a file in the
// written form looks for.
QByteArray writtenLine(QByteArrayView item);

// True when the bytes are all in the written form: each line a double quote,
// bytes that are no double quote, CR or LF, a double quote, CR and LF. Each
// line of such a file is one item, and an item's written line, found anywhere
// in it, is that item.
bool isWrittenForm(QByteArrayView bytes);

// Where the double quotes, CRs, LFs and "#" of 64 bytes stand, one bit for
// each byte.
struct ByteClasses
{
    quint64 quote;
    quint64 cr;
    quint64 lf;
    quint64 hash;
};

// The written form's rule over 64 bytes' classes, given the bits of the
// bytes around them: whether a line starts at the first byte, whether a CR
// stands before it and one after the last. Every LF must follow a CR and every
// CR precede an LF; the double quotes must stand exactly at the starts of the
// lines and right before the CRs; and no line may have one double quote for
// both. inBytes has a bit for each byte that is there.
inline bool inWrittenForm(const ByteClasses &classes, quint64 inBytes, quint64 lineStartBefore,
                          quint64 crBefore, bool crAfter)
{
    const quint64 lineStart = ((classes.lf << 1) | lineStartBefore) & inBytes;
    const quint64 beforeCr = (classes.cr >> 1) | (quint64(crAfter) << 63);
    return classes.lf == (((classes.cr << 1) | crBefore) & inBytes) &&
           classes.quote == (lineStart | beforeCr) && (lineStart & beforeCr) == 0;
}

// The classes found 16 bytes at a time with SSE2, which every amd64 machine
// has, written out for the four parts so that the compiler keeps it all in
// registers; a byte at a time elsewhere.
struct BaselineClasses
{
    static Q_ALWAYS_INLINE ByteClasses of(const char *block)
    {
#ifdef __SSE2__
        const __m128i part0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block));
        const __m128i part1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 16));
        const __m128i part2 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 32));
        const __m128i part3 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 48));
        const auto bits = [&](char c) {
            const __m128i wanted = _mm_set1_epi8(c);
            const auto partBits = [wanted](__m128i part) {
                return quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(part, wanted))));
            };
            return partBits(part0) | partBits(part1) << 16 | partBits(part2) << 32 |
                   partBits(part3) << 48;
        };
        return {bits('"'), bits('\r'), bits('\n'), bits('#')};
#else
        ByteClasses classes{0, 0, 0, 0};
        for (int i = 0; i < 64; ++i) {
            classes.quote |= quint64(block[i] == '"') << i;
            classes.cr |= quint64(block[i] == '\r') << i;
            classes.lf |= quint64(block[i] == '\n') << i;
            classes.hash |= quint64(block[i] == '#') << i;
        }
        return classes;
#endif
    }

#ifdef __SSE2__
    // 16 bytes of plainBlock: their line feeds, with the bytes that are not
    // as a plain block wants them marked in `odd`.
    static Q_ALWAYS_INLINE quint64 plainPart(const char *bytes, __m128i &odd)
    {
        const auto load = [](const char *at) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        };
        const auto is = [](__m128i part, char c) { return _mm_cmpeq_epi8(part, _mm_set1_epi8(c)); };
        const __m128i here = load(bytes);
        const __m128i before = load(bytes - 1);
        const __m128i after = load(bytes + 1);
        const __m128i isLf = is(here, '\n');
        const __m128i lineStart = is(before, '\n');
        const __m128i beforeCr = is(after, '\r');
        const __m128i badLf = _mm_xor_si128(isLf, is(before, '\r'));
        const __m128i badQuote = _mm_xor_si128(is(here, '"'), _mm_or_si128(lineStart, beforeCr));
        const __m128i oneQuote = _mm_and_si128(lineStart, beforeCr);
        odd = _mm_or_si128(odd, _mm_or_si128(_mm_or_si128(badLf, badQuote),
                                             _mm_or_si128(oneQuote, is(here, '#'))));
        return quint64(unsigned(_mm_movemask_epi8(isLf)));
    }
#endif

    // True when the 64 bytes, with the byte before them and the one after,
    // are in the written form (see WrittenFormBlocks) and hold no "#";
    // lineFeeds then has a bit for each LF, which tell the lines' lengths.
    // Only the walk's test with the bytes around the block in hand, so that
    // a run of such blocks needs nothing carried from one to the next.
    static Q_ALWAYS_INLINE bool plainBlock(const char *block, quint64 &lineFeeds)
    {
#ifdef __SSE2__
        __m128i odd = _mm_setzero_si128();
        lineFeeds = plainPart(block, odd) | plainPart(block + 16, odd) << 16 |
                    plainPart(block + 32, odd) << 32 | plainPart(block + 48, odd) << 48;
        return _mm_movemask_epi8(odd) == 0;
#else
        const ByteClasses classes = of(block);
        lineFeeds = classes.lf;
        return classes.hash == 0 && inWrittenForm(classes, ~quint64(0), block[-1] == '\n',
                                                  block[-1] == '\r', block[64] == '\r');
#endif
    }
};

#if defined(__x86_64__) || defined(__i386__)
// The classes found 32 bytes at a time, for the processors that have AVX2.
// Only a function built for AVX2 may call it, and not inline: such a function
// takes it in with the attribute flatten.
struct Avx2Classes
{
    __attribute__((target("avx2"))) static inline ByteClasses of(const char *block)
    {
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(block));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(block + 32));
        return {bits(low, high, '"'), bits(low, high, '\r'), bits(low, high, '\n'),
                bits(low, high, '#')};
    }
    // As BaselineClasses::plainBlock, 32 bytes at a time.
    __attribute__((target("avx2"))) static inline bool plainBlock(const char *block,
                                                                  quint64 &lineFeeds)
    {
        __m256i odd = _mm256_setzero_si256();
        lineFeeds = plainPart(block, odd) | plainPart(block + 32, odd) << 32;
        return _mm256_testz_si256(odd, odd) != 0;
    }
    // 32 bytes of plainBlock. No lambdas: they would not be built for AVX2.
    __attribute__((target("avx2"))) static inline quint64 plainPart(const char *bytes, __m256i &odd)
    {
        const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(bytes));
        const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(bytes - 1));
        const __m256i after = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(bytes + 1));
        const __m256i isLf = _mm256_cmpeq_epi8(here, _mm256_set1_epi8('\n'));
        const __m256i lineStart = _mm256_cmpeq_epi8(before, _mm256_set1_epi8('\n'));
        const __m256i beforeCr = _mm256_cmpeq_epi8(after, _mm256_set1_epi8('\r'));
        const __m256i badLf =
            _mm256_xor_si256(isLf, _mm256_cmpeq_epi8(before, _mm256_set1_epi8('\r')));
        const __m256i badQuote = _mm256_xor_si256(_mm256_cmpeq_epi8(here, _mm256_set1_epi8('"')),
                                                  _mm256_or_si256(lineStart, beforeCr));
        const __m256i oneQuote = _mm256_and_si256(lineStart, beforeCr);
        const __m256i hash = _mm256_cmpeq_epi8(here, _mm256_set1_epi8('#'));
        odd = _mm256_or_si256(odd, _mm256_or_si256(_mm256_or_si256(badLf, badQuote),
                                                   _mm256_or_si256(oneQuote, hash)));
        return quint64(unsigned(_mm256_movemask_epi8(isLf)));
    }
    __attribute__((target("avx2"))) static inline quint64 bits(__m256i low, __m256i high, char c)
    {
        const __m256i wanted = _mm256_set1_epi8(c);
        return quint64(unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, wanted)))) |
               quint64(unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, wanted)))) << 32;
    }
};
#endif

// 64 bytes in the written form, as WrittenFormBlocks finds them.
struct WrittenBlock
{
    qsizetype at;      // where they start in the bytes walked
    quint64 lineFeeds; // one bit for each LF
    quint64 hashes;    // one bit for each "#"
};

// The test of isWrittenForm, 64 bytes at a time, with the line feeds and the
// "#" it finds: for walking the lines of bytes in the written form, each far
// shorter than a search for its end is worth. The classes of each block's
// bytes come from Classes::of.
template <typename Classes = BaselineClasses> class WrittenFormBlocks
{
public:
    explicit WrittenFormBlocks(QByteArrayView walked)
        : bytes(walked), lastLineWritten(walked.isEmpty() || walked.endsWith("\r\n"))
    {
    }

    // The next 64 bytes, once they are known to be in the written form;
    // false at the end and where the form breaks, and from then on. Inline,
    // as it runs for every 64 bytes of a file.
    Q_ALWAYS_INLINE bool next(WrittenBlock &block)
    {
        if (brokenAt || at >= bytes.size())
            return false;
        if (bytes.size() - at < 64)
            return checkLast(block);
        const bool crNext = at + 64 < bytes.size() && bytes.data()[at + 64] == '\r';
        return check(bytes.data() + at, ~quint64(0), crNext, block);
    }
    // Passes over the plain blocks from here on (see Classes::plainBlock)
    // for as long as take(block, lineFeeds) takes them; next() goes on from
    // the first one not taken. Each is tested with the bytes around it, so
    // nothing is carried through the loop but where it stands.
    template <typename Take> Q_ALWAYS_INLINE void passPlain(Take take)
    {
        // The first block has no byte of the walk before it.
        if (at == 0)
            return;
        const char *const walked = bytes.data();
        const qsizetype lastWithByteAfter = bytes.size() - 65;
        qsizetype blockAt = at;
        quint64 lineFeeds;
        while (blockAt <= lastWithByteAfter && Classes::plainBlock(walked + blockAt, lineFeeds) &&
               take(walked + blockAt, lineFeeds))
            blockAt += 64;
        if (blockAt == at)
            return;
        lineStartCarry = walked[blockAt - 1] == '\n';
        crCarry = walked[blockAt - 1] == '\r';
        at = blockAt;
    }
    // True once next() has found bytes not in the written form; a last line
    // without its CR LF is one.
    bool broken() const { return brokenAt || !lastLineWritten; }

private:
    // The written form's rule, one bit for each byte (see inWrittenForm).
    Q_ALWAYS_INLINE bool check(const char *block, quint64 inBytes, bool crNext,
                               WrittenBlock &written)
    {
        const ByteClasses classes = Classes::of(block);
        if (!inWrittenForm(classes, inBytes, lineStartCarry, crCarry, crNext)) {
            brokenAt = true;
            return false;
        }
        lineStartCarry = classes.lf >> 63;
        crCarry = classes.cr >> 63;
        written = {at, classes.lf, classes.hash};
        at += 64;
        return true;
    }
    // Inline like the rest, so that nothing takes the walk's address and its
    // state can stay in registers.
    Q_ALWAYS_INLINE bool checkLast(WrittenBlock &written)
    {
        // The last bytes, fewer than 64, classed from a copy filled up with
        // zero bytes, which are of none of the kinds.
        char padded[64];
        const qsizetype length = bytes.size() - at;
        std::memset(padded, 0, sizeof padded);
        std::memcpy(padded, bytes.data() + at, std::size_t(length));
        return check(padded, (quint64(1) << length) - 1, false, written);
    }

    QByteArrayView bytes;
    bool lastLineWritten;
    qsizetype at = 0;
    bool lineStartCarry = true;
    bool crCarry = false;
    bool brokenAt = false;
};

// Where the needle first stands in the haystack, or -1: a search that checks
// 16 places at once for the needle's second and last bytes, so it goes fast
// through a word file even for a needle whose bytes are all common there.
qsizetype findBytes(QByteArrayView haystack, QByteArrayView needle);

struct FileError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Logs why an operation on the word file failed, with the path and the
// system's own text for the cause, and throws FileError. The game's messages
// stay as they are; this is what tells a full disk from a read-only folder.
[[noreturn]] void fail(const QString &path, const char *what, const QString &cause);
// The same with the system's text for an errno value.
[[noreturn]] void failWithErrno(const QString &path, const char *what, int error);

} // namespace worddb
