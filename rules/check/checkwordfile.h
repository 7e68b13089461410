// The check of tamvory-words as a whole: the readings of the word file and
// what each looks at, the findings in the order they are told.
#pragma once

#include "rules/check/finding.h"
#include "rules/check/repeatedwords.h"
#include "rules/worddb/wordstream.h"

#include <QString>
#include <span>

namespace check {

// The word file's own pieces that the check reads with.
using worddb::readBufferSize;

// How the check reads the file: through a buffer of this size, and looking
// for the words found twice in the same reading in a file of up to
// onePartUpTo bytes. Tests take small ones, so that a small file is read as
// a large one is.
struct CheckReading
{
    qsizetype bufferSize = readBufferSize;
    qint64 onePartUpTo = largestFileForOnePart();
};

// Runs the whole check over the word file and reports its findings: those of
// the lines and items in line order, and last those of the file as a whole. A
// file larger than how.onePartUpTo (largestFileForOnePart()) is read again for
// the words found twice (see RepeatSuspects), or, when too many words may be,
// twice for each part of their hashes; those findings come before the last
// ones, part after part, so their order follows the hash.
// Returns how many there were. Throws FileError.
qint64 checkWordFile(const QString &wordFilePath, std::span<const QString> categories,
                     const FindingSink &report, const CheckReading &how = {});

} // namespace check
