// Where tamvory-words writes a word sheet: as a save of the word file is
// written, into a new file beside the one named, synced and renamed over it
// once whole, so that a failure leaves the earlier file as it was; or to
// standard output.
#pragma once

#include "words/request.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>

namespace words {

// The path "-", which names standard output.
inline bool isStandardOutput(const QString &path)
{
    return path == u"-";
}

// The output as messages name it: its path, or "(standard output)".
inline QString outputShown(const QString &path)
{
    return isStandardOutput(path)
               ? QCoreApplication::translate("tamvory-words", "(standard output)")
               : path;
}

// Why no sheet may be written at the path, or nothing: it is the word file or
// the word file's lock, through any path or link, a folder, or an existing
// file that is neither empty nor a PDF, which a sheet would destroy.
std::optional<QString> sheetFileRefusal(const QString &path, const WordFiles &wordFiles);

// Has `draw` write the sheet, then writes it to standard output, or into a
// new file beside the path that it syncs and renames over the path. A new
// file that earlier sheets to the path, cut short, left beside it is removed
// first. Empty when done; else why not, with the file at the path as it was
// and nothing left beside it.
std::optional<QString>
writeSheetFile(const QString &path, const std::function<std::optional<QString>(QIODevice &)> &draw);

} // namespace words
