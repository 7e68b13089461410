#include "addword.h"

#include "wordfile.h"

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

AddWordResult addWord(QByteArrayView wordFile, const QString &word, const QString &category)
{
    if (const std::optional<AddWordOutcome> refusal = refusalBeforeReading(word, category))
        return {*refusal, {}};
    const QByteArray wordBytes = *writableBytes(word);
    // A category that Windows-1252 cannot hold names no header of the file.
    const std::optional<QByteArray> categoryBytes = encode(category);

    // Every item but the new one usually comes back as it stood, quoted.
    WrittenItems written(wordFile);
    bool inserted = false;
    ItemReader reader(wordFile);
    while (!reader.atEnd()) {
        const QByteArrayView item = reader.next();
        if (item == wordBytes)
            return {AddWordOutcome::AlreadyPresent, {}};
        written.append(item);
        if (!inserted && categoryBytes && isHeader(item) && headerName(item) == *categoryBytes) {
            written.append(wordBytes);
            inserted = true;
        }
    }
    if (!inserted)
        return {AddWordOutcome::CategoryNotFound, {}};
    return {AddWordOutcome::Added, written.take()};
}

AddWordOutcome saveWord(const QString &wordFilePath, const QString &word, const QString &category)
{
    if (const std::optional<AddWordOutcome> refusal = refusalBeforeReading(word, category))
        return *refusal;
    // The file is mapped rather than copied, and let go before it is replaced.
    const AddWordResult result = addWord(WordFileBytes(wordFilePath).bytes(), word, category);
    if (result.outcome == AddWordOutcome::Added)
        replaceWordFile(wordFilePath, result.wordFile);
    return result.outcome;
}

} // namespace worddb
