// Bytes walked 64 at a time, for the kernels (see dispatch.h): whole blocks
// loaded straight from the bytes, and the last one, of fewer than 64, from a
// copy filled up with zero bytes.
#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <cstring>

namespace scan {

inline constexpr qsizetype blockSize = 64;

// The block of the bytes that starts at `at` (before their end), loaded into
// `block`. Returns a bit for each of its bytes that is in the bytes; the
// others are zero bytes.
template <typename K>
Q_ALWAYS_INLINE quint64 loadBlock(QByteArrayView bytes, qsizetype at, typename K::Bytes &block)
{
    const qsizetype left = bytes.size() - at;
    if (left >= blockSize) {
        block = K::Bytes::load(bytes.data() + at);
        return ~quint64(0);
    }
    char padded[blockSize] = {};
    std::memcpy(padded, bytes.data() + at, std::size_t(left));
    block = K::Bytes::load(padded);
    return (quint64(1) << left) - 1;
}

// The bytes' blocks in order, from the first on.
template <typename K> class Blocks
{
public:
    explicit Blocks(QByteArrayView walked) : bytes(walked) {}

    // The next block: its bytes, where it starts and which of its bytes are
    // in the walk (see loadBlock). False at the end.
    Q_ALWAYS_INLINE bool next(typename K::Bytes &block, qsizetype &start, quint64 &present)
    {
        if (at >= bytes.size())
            return false;
        start = at;
        present = loadBlock<K>(bytes, at, block);
        at += blockSize;
        return true;
    }
    // Where the next block starts.
    qsizetype position() const { return at; }
    // Goes on with the block at `to`, a multiple of blockSize.
    void moveTo(qsizetype to) { at = to; }
    QByteArrayView walked() const { return bytes; }

private:
    QByteArrayView bytes;
    qsizetype at = 0;
};

} // namespace scan
