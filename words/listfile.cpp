/*
 * Opens a list of words by path, or from standard input for "-", and feeds it to
 * worddb::readImportList. Refused lines, and repeated ones when asked, go to a RefusalReport and
 * are printed while the reading goes on. A list that cannot be opened, or whose read ends in a
 * fault, gives one error line and nothing; otherwise the words and the report go back together, so
 * that the caller can still tell what the report counted but did not print.
 */
#include "words/listfile.h"

#include "words/output.h"

#include <QCoreApplication>
#include <QFile>

namespace words {

namespace {

// A list of words to read: a file, or standard input for "-".
struct ListFile
{
    // A standard input that was closed at the start is never opened here: its descriptor is on
    // /dev/null by then, and would read as an empty list instead of an error.
    explicit ListFile(const QString &path)
        : standardInput(path == u"-"),
          shownName(standardInput ? QCoreApplication::translate("tamvory-words", "(standard input)")
                                  : path),
          file(standardInput ? QString() : path)
    {
        // Read through the list's own buffer, not Qt's as well.
        opened = standardInput ? !standardInputWasClosed() &&
                                     file.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered)
                               : file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    // Why the list cannot be read, in the tool's words.
    QString readError(const QString &cause) const
    {
        if (standardInput)
            return QCoreApplication::translate("tamvory-words", "cannot read standard input: %1")
                .arg(cause);
        // Both go in with one arg() call, so that a "%2" within a file's name is not taken for the
        // place of the cause.
        return QStringLiteral("%1: %2").arg(shownName, cause);
    }
    QString openError() const
    {
        // Nothing tried to open the file in this case, so its errorString() would hold no cause.
        if (standardInput && standardInputWasClosed())
            return readError(QCoreApplication::translate("tamvory-words", "it is closed"));
        return readError(file.errorString());
    }

    // Declared first because members are initialised in the order of declaration, and shownName
    // and file are both chosen by it.
    bool standardInput;
    QString shownName;
    QFile file;
    bool opened;
};

// Why a list was refused as a whole, and how to mend it.
QString faultMessage(const ListFile &listFile, const worddb::ImportList &words)
{
    const QString &list = listFile.shownName;
    switch (words.fault) {
    case worddb::ListFault::Utf16:
        return QCoreApplication::translate(
                   "tamvory-words",
                   "%1: UTF-16 text (it starts with a UTF-16 byte-order mark), not "
                   "UTF-8; nothing was taken from it: convert it with iconv -f UTF-16 -t UTF-8")
            .arg(list);
    case worddb::ListFault::Binary:
        return QCoreApplication::translate(
                   "tamvory-words",
                   "%1:%2: a NUL byte: a binary file or UTF-16 text, not a UTF-8 word "
                   "list; nothing was taken from it (iconv -f UTF-16 -t UTF-8 converts a UTF-16 "
                   "list)")
            .arg(list)
            .arg(words.faultLine);
    case worddb::ListFault::ReadError:
        return listFile.readError(words.faultText);
    // Callers must pass a list with a fault: None leads to Q_UNREACHABLE, which is undefined
    // behaviour when reached.
    case worddb::ListFault::None:
        break;
    }
    Q_UNREACHABLE();
}

// The list's words, each refused line told as it is read, and each repeated
// one when asked.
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

} // namespace

std::optional<ListRead> readListFile(const QString &path, const QString &category, bool everyLine,
                                     Repeats repeats)
{
    ListFile list(path);
    if (!list.opened) {
        printError(list.openError());
        return std::nullopt;
    }
    // The report must exist before the reading starts, as the sinks write into it line by line.
    ListRead read{{}, RefusalReport(list.shownName, everyLine)};
    read.words = readList(list, category, read.report, repeats);
    // Lines refused before the fault may be printed already; their counts are dropped with the
    // report.
    if (read.words.fault != worddb::ListFault::None) {
        printError(faultMessage(list, read.words));
        return std::nullopt;
    }
    return read;
}

} // namespace words
