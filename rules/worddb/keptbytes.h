// An arena of byte strings, for what keeps many words: import's list and the
// check's search for words found twice.
#pragma once

#include <QByteArrayView>
#include <memory>
#include <vector>

namespace worddb {

// Copies of byte strings in blocks of 64 KiB, an arena: the copies never
// move, so that views of them stay valid while more are kept.
class KeptBytes
{
public:
    QByteArrayView keep(QByteArrayView bytes);

private:
    std::vector<std::unique_ptr<char[]>> blocks;
    qsizetype blockFree = 0;
};

} // namespace worddb
