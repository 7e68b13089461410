// How the check of tamvory-words reads a word file: every line and every
// item, in file order, with the lines that the check of a line has nothing to
// say of taken 64 bytes at a time rather than one by one.
#pragma once

#include "rules/check/linereader.h"
#include "rules/scan/dispatch.h"
#include "rules/worddb/wordfile.h"
#include "rules/worddb/wordstream.h"
#include "rules/worddb/writtenblocks.h"

#include <QByteArrayView>
#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace check {

// The word file's own pieces that the check reads with.
using worddb::Item;
using worddb::ItemReader;
using worddb::OpenWordFile;
using worddb::readBufferSize;
using worddb::undefinedInWindows1252;
using worddb::WordFileReader;
using worddb::WrittenBlock;
using worddb::WrittenFormBlocks;

// What a line's check looks for in its bytes, one bit for each of 64 bytes.
struct ByteKinds
{
    quint64 high; // above 0x7F
    quint64 lead; // above 0xBF: in UTF-8 text, only the first byte of a character
    // Control characters other than CR and LF, and bytes that Windows-1252
    // leaves undefined.
    quint64 odd;

    template <typename K> Q_ALWAYS_INLINE static ByteKinds of(const typename K::Bytes &bytes)
    {
        const quint64 high = bytes.atLeast(0x80).bits();
        const auto control =
            (bytes.below(0x20) | bytes.eq('\x7F')).except(bytes.eq('\r') | bytes.eq('\n'));
        ByteKinds kinds{high, 0, control.bits()};
        // Most blocks of most files are ASCII alone.
        if (high != 0) {
            kinds.lead = bytes.atLeast(0xC0).bits();
            auto undefined = bytes.eq(undefinedInWindows1252[0]);
            for (std::size_t i = 1; i < undefinedInWindows1252.size(); ++i)
                undefined = undefined | bytes.eq(undefinedInWindows1252[i]);
            kinds.odd |= undefined.bits();
        }
        return kinds;
    }
};

// The lines in the written form whose check finds nothing: no control
// character, no byte that Windows-1252 leaves undefined, and either no byte
// above 0x7F or one that shows the line is no UTF-8 text (a first byte of a
// character followed by a plain ASCII one, or a following byte after one).
// Told from the bytes' kinds 64 bytes at a time, a line at each line feed.
class PlainLines
{
public:
    // The line that ends at the line feed (one bit) in the block of the kinds:
    // whether it is plain, as far as its bytes since the last line feed show.
    Q_ALWAYS_INLINE bool endsPlain(quint64 lineFeed)
    {
        const quint64 upTo = lineFeed | (lineFeed - 1);
        const quint64 line = from & upTo;
        const bool plain =
            !odd && (kinds.odd & line) == 0 &&
            (notUtf8 || (notUtf8Proof & line) != 0 || (!high && (kinds.high & line) == 0));
        from = ~upTo;
        odd = high = notUtf8 = false;
        return plain;
    }
    // The next 64 bytes, `inBytes` of them in the walk, after the line ends
    // of the last block were told.
    Q_ALWAYS_INLINE void nextBlock(const ByteKinds &next, quint64 inBytes)
    {
        // What the line that goes on from the last block has shown so far.
        odd = odd || (kinds.odd & from) != 0;
        high = high || (kinds.high & from) != 0;
        notUtf8 = notUtf8 || (notUtf8Proof & from) != 0;
        const quint64 ascii = ~next.high & inBytes;
        const quint64 following = next.high & ~next.lead;
        notUtf8Proof =
            (((next.lead << 1) | leadBefore) & ascii) | (following & ((ascii << 1) | asciiBefore));
        leadBefore = next.lead >> 63;
        asciiBefore = ascii >> 63;
        kinds = next;
        from = ~quint64(0);
    }

private:
    ByteKinds kinds{0, 0, 0};
    quint64 notUtf8Proof = 0;
    quint64 from = 0; // the bytes of the block after its last line feed told
    // The walk starts at a line's opening quote.
    quint64 leadBefore = 0;
    quint64 asciiBefore = 1;
    // What the bytes of the line so far, before the block, have shown.
    bool odd = false;
    bool high = false;
    bool notUtf8 = false;
};

// Walks the lines in the written form from the start of `ahead` on, handing
// the item of each to onItem (whole lines only; the bytes end anywhere), up to
// the first line that is not in the form, or, when onlyPlain, not plain or
// not known to be. Returns where the walk stopped, a line's start, and how
// many lines it passed.
template <bool onlyPlain, typename K, typename OnItem>
Q_ALWAYS_INLINE std::pair<const char *, qint64> walkWrittenLinesWith(const LineReader::Ahead &ahead,
                                                                     OnItem &onItem)
{
    const char *walkStart = ahead.bytes.data();
    const char *lineStart = walkStart;
    qint64 number = ahead.number;
    WrittenFormBlocks<K> blocks(ahead.bytes);
    PlainLines plain;
    WrittenBlock<K> written;
    while (blocks.next(written)) {
        const char *block = walkStart + written.at;
        if constexpr (onlyPlain)
            plain.nextBlock(ByteKinds::of<K>(written.bytes), written.present);
        for (quint64 lineFeeds = written.lineFeeds; lineFeeds; lineFeeds &= lineFeeds - 1) {
            if (onlyPlain && !plain.endsPlain(lineFeeds & -lineFeeds))
                return {lineStart, number - ahead.number};
            const char *lineFeed = block + std::countr_zero(lineFeeds);
            // A double quote, the item, a double quote, CR and LF.
            const qint64 itemSize = lineFeed - lineStart - 3;
            const Item item{QByteArrayView(lineStart + 1, std::min(itemSize, longestItem)),
                            ahead.offset + (lineStart + 1 - walkStart), itemSize, number++};
            onItem(item);
            lineStart = lineFeed + 1;
        }
    }
    return {lineStart, number - ahead.number};
}

// The walk, in the build of the byte kernels chosen for this processor.
template <bool onlyPlain, typename OnItem>
std::pair<const char *, qint64> walkWrittenLines(const LineReader::Ahead &ahead, OnItem &onItem)
{
    return scan::dispatch([&](auto kernels) {
        return walkWrittenLinesWith<onlyPlain, decltype(kernels)>(ahead, onItem);
    });
}

// The items of a line that forEachCheckedLine hands out whole. A line longer
// than the buffer is read again from its start for them.
template <typename OnItem>
void itemsOfLine(const OpenWordFile &file, const Line &line, OnItem &onItem, qsizetype bufferSize)
{
    if (line.size == line.bytes.size()) {
        for (ItemReader items(line.bytes); !items.atEnd();) {
            const QByteArrayView bytes = items.next();
            onItem(Item{bytes.first(std::min(bytes.size(), longestItem)),
                        line.offset + (bytes.data() - line.bytes.data()), bytes.size(),
                        line.number});
        }
        return;
    }
    WordFileReader items(file, WordFileReader::LineNumbers::Count, bufferSize,
                         {line.offset, line.number});
    for (Item item; items.next(item) && item.line == line.number;)
        onItem(item);
}

// Reads the file's lines through one buffer (but for lines longer than it),
// walking those in the written form, or the plain ones when onlyPlain, and
// handing each other line to onLine, which returns false to stop there.
template <bool onlyPlain, typename OnLine, typename OnItem>
void readWalkingLines(const OpenWordFile &file, OnLine &onLine, OnItem &onItem,
                      qsizetype bufferSize)
{
    LineReader lineReader(file, bufferSize);
    for (Line line;;) {
        const auto [stop, passed] = walkWrittenLines<onlyPlain>(lineReader.ahead(), onItem);
        lineReader.pass(stop, passed);
        if (!lineReader.next(line) || !onLine(line))
            return;
        itemsOfLine(file, line, onItem, bufferSize);
    }
}

// Every item of the file in file order, and every line that is not plain
// (see PlainLines) before its items; onLine returns false to stop there.
template <typename OnLine, typename OnItem>
void forEachCheckedLine(const OpenWordFile &file, OnLine onLine, OnItem onItem,
                        qsizetype bufferSize = readBufferSize)
{
    readWalkingLines<true>(file, onLine, onItem, bufferSize);
}

// Every item of the file in file order, for a reading that looks at the
// items alone.
template <typename OnItem>
void forEachItemWalkingLines(const OpenWordFile &file, OnItem onItem,
                             qsizetype bufferSize = readBufferSize)
{
    auto everyLine = [](const Line &) { return true; };
    readWalkingLines<false>(file, everyLine, onItem, bufferSize);
}

} // namespace check
