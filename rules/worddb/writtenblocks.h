// Bytes in the written form (see isWrittenForm) walked 64 at a time, for the
// readings that take a line at each line feed rather than item by item: New
// Game's walk and the check's. Written once on the byte kernels (see
// rules/scan/dispatch.h) and run in the build dispatch() chooses.
#pragma once

#include "rules/scan/blocks.h"

#include <QByteArrayView>

namespace worddb {

// Where the double quotes, CRs, LFs and "#" of 64 bytes stand, one bit for
// each byte.
struct ByteClasses
{
    quint64 quote;
    quint64 cr;
    quint64 lf;
    quint64 hash;

    template <typename K> static Q_ALWAYS_INLINE ByteClasses of(const typename K::Bytes &bytes)
    {
        return {bytes.eq('"').bits(), bytes.eq('\r').bits(), bytes.eq('\n').bits(),
                bytes.eq('#').bits()};
    }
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

// True when the 64 bytes, with the byte before them and the one after, are
// in the written form and hold no "#"; lineFeeds then has a bit for each LF,
// which tell the lines' lengths. The rule of inWrittenForm with the bytes
// around the block in hand, so that a run of such blocks needs nothing carried
// from one to the next, and told in the kernels' masks up to one test at the end.
template <typename K> Q_ALWAYS_INLINE bool plainBlock(const char *block, quint64 &lineFeeds)
{
    const auto here = K::Bytes::load(block);
    const auto before = K::Bytes::load(block - 1);
    const auto after = K::Bytes::load(block + 1);
    const auto lineFeed = here.eq('\n');
    const auto lineStart = before.eq('\n');
    const auto beforeCr = after.eq('\r');
    const auto odd = (lineFeed ^ before.eq('\r')) | (here.eq('"') ^ (lineStart | beforeCr)) |
                     (lineStart & beforeCr) | here.eq('#');
    lineFeeds = lineFeed.bits();
    return odd.none();
}

// 64 bytes in the written form, as WrittenFormBlocks finds them.
template <typename K> struct WrittenBlock
{
    typename K::Bytes bytes; // the block's bytes, loaded
    qsizetype at;            // where they start in the bytes walked
    quint64 present;         // one bit for each byte there (see scan::loadBlock)
    quint64 lineFeeds;       // one bit for each LF
    quint64 hashes;          // one bit for each "#"
};

// The test of isWrittenForm, 64 bytes at a time, with the line feeds and the
// "#" it finds: for walking the lines of bytes in the written form, each far
// shorter than a search for its end is worth.
template <typename K> class WrittenFormBlocks
{
public:
    explicit WrittenFormBlocks(QByteArrayView walked)
        : blocks(walked), lastLineWritten(walked.isEmpty() || walked.endsWith("\r\n"))
    {
    }

    // The next 64 bytes, once they are known to be in the written form;
    // false at the end and where the form breaks, and from then on. Inline,
    // as it runs for every 64 bytes of a file, and so that nothing takes the
    // walk's address and its state can stay in registers.
    Q_ALWAYS_INLINE bool next(WrittenBlock<K> &written)
    {
        if (broke || !blocks.next(written.bytes, written.at, written.present))
            return false;
        const QByteArrayView bytes = blocks.walked();
        const qsizetype after = written.at + scan::blockSize;
        const bool crNext = after < bytes.size() && bytes.data()[after] == '\r';
        const ByteClasses classes = ByteClasses::of<K>(written.bytes);
        if (!inWrittenForm(classes, written.present, lineStartCarry, crCarry, crNext)) {
            broke = true;
            return false;
        }
        lineStartCarry = classes.lf >> 63;
        crCarry = classes.cr >> 63;
        written.lineFeeds = classes.lf;
        written.hashes = classes.hash;
        return true;
    }
    // Passes over the plain blocks from here on (see plainBlock) for as long
    // as take(block, lineFeeds) takes them; next() goes on from the first one
    // not taken. Each is tested with the bytes around it, so nothing is
    // carried through the loop but where it stands.
    template <typename Take> Q_ALWAYS_INLINE void passPlain(Take take)
    {
        const qsizetype from = blocks.position();
        // The first block has no byte of the walk before it.
        if (from == 0)
            return;
        const char *const walked = blocks.walked().data();
        const qsizetype lastWithByteAfter = blocks.walked().size() - scan::blockSize - 1;
        qsizetype blockAt = from;
        quint64 lineFeeds;
        while (blockAt <= lastWithByteAfter && plainBlock<K>(walked + blockAt, lineFeeds) &&
               take(walked + blockAt, lineFeeds))
            blockAt += scan::blockSize;
        if (blockAt == from)
            return;
        lineStartCarry = walked[blockAt - 1] == '\n';
        crCarry = walked[blockAt - 1] == '\r';
        blocks.moveTo(blockAt);
    }
    // True once next() has found bytes not in the written form; a last line
    // without its CR LF is one.
    bool broken() const { return broke || !lastLineWritten; }

private:
    scan::Blocks<K> blocks;
    bool lastLineWritten;
    bool lineStartCarry = true;
    bool crCarry = false;
    bool broke = false;
};

} // namespace worddb
