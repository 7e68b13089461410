// Where tamvory-words writes a word sheet: as a save of the word file is
// written, into a new file beside the one named, synced and renamed over it
// once whole, so that a failure leaves the earlier file as it was.
#pragma once

#include "words/request.h"

#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>

namespace words {

// Why no sheet may be written at the path, or nothing: it is the word file or
// the word file's lock, through any path or link, or an existing file that is
// neither empty nor a PDF, which a sheet would destroy.
std::optional<QString> sheetFileRefusal(const QString &path, const WordFiles &wordFiles);

// Has `draw` write the sheet into a new file beside the path, then syncs it
// and renames it over the path. Empty when done; else why not, with the file
// at the path as it was and nothing left beside it.
std::optional<QString>
writeSheetFile(const QString &path, const std::function<std::optional<QString>(QIODevice &)> &draw);

} // namespace words
