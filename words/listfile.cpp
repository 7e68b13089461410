#include "words/listfile.h"

namespace words {

ListFile::ListFile(const QString &listPath)
    : path(listPath), shownName(listPath == u"-" ? QStringLiteral("(standard input)") : listPath),
      file(listPath == u"-" ? QString() : listPath)
{
    // Read through the list's own buffer, not Qt's as well.
    opened = listPath == u"-" ? file.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered)
                              : file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

QString ListFile::whyNotOpened() const
{
    return QStringLiteral("%1: %2").arg(path, file.errorString());
}

worddb::ImportList readList(ListFile &list, const QString &category, RefusalReport &report,
                            Repeats repeats)
{
    const worddb::RefusalSink refused = [&](const worddb::ImportRefusal &refusal) {
        report.refused(refusal);
    };
    if (repeats == Repeats::Ignored)
        return worddb::readImportList(list.file, category, refused);
    return worddb::readImportList(
        list.file, category, refused,
        [&](const worddb::ListRepeat &repeat) { report.repeated(repeat); });
}

QString faultMessage(const QString &list, const worddb::ImportList &words)
{
    switch (words.fault) {
    case worddb::ListFault::Utf16:
        return QStringLiteral("%1: UTF-16 text (it starts with a UTF-16 byte-order mark), not "
                              "UTF-8; nothing was taken from it: convert it with iconv -f "
                              "UTF-16 -t UTF-8")
            .arg(list);
    case worddb::ListFault::Binary:
        return QStringLiteral("%1:%2: a NUL byte: a binary file or UTF-16 text, not a UTF-8 "
                              "word list; nothing was taken from it (iconv -f UTF-16 -t UTF-8 "
                              "converts a UTF-16 list)")
            .arg(list)
            .arg(words.faultLine);
    case worddb::ListFault::ReadError:
        return QStringLiteral("%1: %2").arg(list, words.faultText);
    case worddb::ListFault::None:
        break;
    }
    Q_UNREACHABLE();
}

} // namespace words
