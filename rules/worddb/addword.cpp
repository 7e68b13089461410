#include "rules/worddb/addword.h"

#include "rules/worddb/wordfile.h"

#include <QDir>
#include <QFileInfo>

namespace worddb {

namespace {
constexpr qsizetype shortestWord = 3;
constexpr qsizetype longestWord = 25;

// The word's bytes when its written item reads back as the word itself.
std::optional<QByteArray> writableBytes(const QString &word)
{
    std::optional<QByteArray> bytes = encode(word);
    if (bytes && (bytes->contains('"') || bytes->contains('\r') || bytes->contains('\n')))
        return std::nullopt;
    return bytes;
}
} // namespace

QString preparedWord(const QString &typed)
{
    qsizetype first = 0;
    qsizetype last = typed.size();
    while (first < last && typed[first] == u' ')
        ++first;
    while (last > first && typed[last - 1] == u' ')
        --last;
    return typed.sliced(first, last - first).toUpper();
}

std::optional<AddWordOutcome> refusalBeforeReading(const QString &word, const QString &category)
{
    if (category.isEmpty() || word.isEmpty())
        return AddWordOutcome::FieldsMissing;
    if (word.size() < shortestWord || word.size() > longestWord)
        return AddWordOutcome::WrongLength;
    if (!writableBytes(word))
        return AddWordOutcome::NoWrittenForm;
    return std::nullopt;
}

namespace {
// The save's rule for a file all in the written form, where each line is an
// item: the word's own line found anywhere is the word present, and the first
// header line of the category is the first such header. Only these lines need
// to be looked for, not every item read.
AddWordOutcome addToWrittenForm(WrittenItems &written, QByteArrayView wordFile,
                                const QByteArray &wordBytes,
                                const std::optional<QByteArray> &categoryBytes)
{
    const auto writtenLine = [](QByteArrayView item) {
        QByteArray line;
        appendWrittenItem(line, item);
        return line;
    };
    if (findBytes(wordFile, writtenLine(wordBytes)) >= 0)
        return AddWordOutcome::AlreadyPresent;
    // A category that the written form cannot hold names no header line.
    if (!categoryBytes || categoryBytes->contains('"') || categoryBytes->contains('\r') ||
        categoryBytes->contains('\n'))
        return AddWordOutcome::CategoryNotFound;
    const QByteArray headerLine = writtenLine("####" + *categoryBytes);
    const qsizetype header = findBytes(wordFile, headerLine);
    if (header < 0)
        return AddWordOutcome::CategoryNotFound;
    const qsizetype afterHeader = header + headerLine.size();
    written.appendAsWritten(wordFile.first(afterHeader));
    written.append(wordBytes);
    written.appendAsWritten(wordFile.sliced(afterHeader));
    return AddWordOutcome::Added;
}

// The save's rule over the file's items; the written form of the new file
// goes into `written`.
AddWordOutcome addInto(WrittenItems &written, QByteArrayView wordFile, const QString &word,
                       const QString &category)
{
    if (const std::optional<AddWordOutcome> refusal = refusalBeforeReading(word, category))
        return *refusal;
    const QByteArray wordBytes = *writableBytes(word);
    // A category that Windows-1252 cannot hold names no header of the file.
    const std::optional<QByteArray> categoryBytes = encode(category);

    if (isWrittenForm(wordFile))
        return addToWrittenForm(written, wordFile, wordBytes, categoryBytes);
    bool inserted = false;
    ItemReader reader(wordFile);
    while (!reader.atEnd()) {
        const QByteArrayView item = reader.next();
        if (item == wordBytes)
            return AddWordOutcome::AlreadyPresent;
        written.append(item);
        if (!inserted && categoryBytes && isHeader(item) && headerName(item) == *categoryBytes) {
            written.append(wordBytes);
            inserted = true;
        }
    }
    return inserted ? AddWordOutcome::Added : AddWordOutcome::CategoryNotFound;
}
} // namespace

AddWordResult addWord(QByteArrayView wordFile, const QString &word, const QString &category)
{
    // Every item but the new one usually comes back as it stood, quoted.
    WrittenItems written(wordFile);
    const AddWordOutcome outcome = addInto(written, wordFile, word, category);
    return {outcome, outcome == AddWordOutcome::Added ? written.joined() : QByteArray()};
}

AddWordOutcome saveWord(const QString &sourcePath, const QString &targetPath, const QString &word,
                        const QString &category)
{
    if (const std::optional<AddWordOutcome> refusal = refusalBeforeReading(word, category))
        return *refusal;
    // The new file is written from slices of the old one, mapped, as it stands
    // until the new one takes its place.
    const WordFileBytes wordFile(sourcePath);
    WrittenItems written(wordFile.bytes());
    const AddWordOutcome outcome = addInto(written, wordFile.bytes(), word, category);
    if (outcome == AddWordOutcome::Added) {
        if (!QDir().mkpath(QFileInfo(targetPath).absolutePath()))
            throw FileError("cannot make the word file's folder");
        replaceWordFile(targetPath, written.pieces());
    }
    return outcome;
}

} // namespace worddb
