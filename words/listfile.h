// The lists of words that tamvory-words reads: for import, for remove
// --from-file and for a sheet of a list's words.
#pragma once

#include "rules/worddb/importlist.h"
#include "words/refusals.h"

#include <QString>
#include <optional>

namespace words {

// Whether the lines that repeat an earlier one are told as they are read.
enum class Repeats { Told, Ignored };

// A list read by import's rules, and the report of its lines.
struct ListRead
{
    worddb::ImportList words;
    RefusalReport report;
};

// Reads the list in the file (- for standard input): each refused line is
// told as it is read, and each repeated one when asked. Nothing, with the
// reason told, when the list cannot be read or is refused as a whole.
std::optional<ListRead> readListFile(const QString &path, const QString &category, bool everyLine,
                                     Repeats repeats);

} // namespace words
