// The lists of words that tamvory-words reads: for import, for remove
// --from-file and for a sheet of a list's words.
#pragma once

#include "rules/worddb/importlist.h"
#include "words/refusals.h"

#include <QFile>
#include <QString>

namespace words {

// A list of words to read: a file, or standard input for "-".
struct ListFile
{
    explicit ListFile(const QString &path);
    // "path: reason" for a list that could not be opened.
    QString whyNotOpened() const;

    QString path;
    QString shownName;
    QFile file;
    bool opened;
};

// Whether the lines that repeat an earlier one are told as they are read.
enum class Repeats { Told, Ignored };

// The list's words, read by import's rules, each refused line told as it is
// read.
worddb::ImportList readList(ListFile &list, const QString &category, RefusalReport &report,
                            Repeats repeats = Repeats::Ignored);

// Why a list was refused as a whole, and how to mend it.
QString faultMessage(const QString &list, const worddb::ImportList &words);

} // namespace words
