/*
 * Packs byte strings end to end into the newest block.
 */
#include "rules/worddb/keptbytes.h"

#include <cstring>

namespace worddb {

QByteArrayView KeptBytes::keep(QByteArrayView bytes)
{
    constexpr qsizetype blockSize = 1 << 16;
    // With 10 bytes free, a 12-byte string opens a new block; the 10 stay unused.
    if (blocks.empty() || blockFree < bytes.size()) {
        blocks.push_back(std::make_unique_for_overwrite<char[]>(blockSize));
        blockFree = blockSize;
    }
    char *at = blocks.back().get() + (blockSize - blockFree);
    // An empty view may point to null, which memcpy forbids.
    if (!bytes.isEmpty())
        std::memcpy(at, bytes.data(), std::size_t(bytes.size()));
    blockFree -= bytes.size();
    return QByteArrayView(at, bytes.size());
}

} // namespace worddb
