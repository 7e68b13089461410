// A printable sheet of words, for a teacher to hand out: a PDF page, or more,
// with the category as its title and the words in columns.
#pragma once

#include "rules/worddb/wordlengths.h"

#include <QIODevice>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace words {

// The words of a length class, as a sheet's title says it: "words of 3 or 4
// letters".
QString lengthsShown(LengthClass length);

// Letter where the system's locale measures in the US way, else A4.
QPageSize::PageSizeId pageSizeForLocale();

// Writes the sheet as a PDF into the device with Qt's PDF writer; it needs a
// QGuiApplication. Empty when written, else why not.
std::optional<QString> writeWordSheet(QIODevice &device, const QString &category,
                                      std::optional<LengthClass> length, const QStringList &words);

} // namespace words
