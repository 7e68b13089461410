#include "rules/worddb/wordlist.h"

#include "rules/worddb/addword.h"
#include "rules/worddb/addwordmessages.h"
#include "rules/worddb/wordfile.h"

#include <QSet>
#include <QStringDecoder>
#include <cstring>

namespace worddb {

namespace {

constexpr qsizetype shortestWord = 3;
constexpr qsizetype longestWord = 25;

// An item as a finding shows it: in double quotes, and cut short when it is
// long, so that one huge item does not fill the screen.
QString shown(QByteArrayView item)
{
    constexpr qsizetype longestShown = 40;
    if (item.size() <= longestShown)
        return u'"' + decode(item) + u'"';
    return u'"' + decode(item.first(longestShown - 3)) + QStringLiteral("...\"");
}

// Why a line is not in the written form, or nothing when it is.
std::optional<QString> notWrittenForm(QByteArrayView bytes, QByteArrayView lineEnd)
{
    if (bytes.isEmpty() && !lineEnd.isEmpty())
        return QStringLiteral("blank line");
    if (lineEnd == "\n")
        return QStringLiteral("line ends with LF alone, not CR LF");
    if (lineEnd == "\r")
        return QStringLiteral("line ends with CR alone, not CR LF");
    if (lineEnd.isEmpty())
        return QStringLiteral("last line has no CR LF at its end");
    if (bytes.size() < 2 || bytes.front() != '"' || bytes.back() != '"' ||
        bytes.sliced(1, bytes.size() - 2).contains('"'))
        return QStringLiteral("not one item in double quotes alone on its line");
    return std::nullopt;
}

// The bytes of the line that Windows-1252 leaves undefined, each once.
QString undefinedBytes(QByteArrayView bytes)
{
    QString found;
    for (const char byte : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
        if (bytes.contains(byte))
            found += (found.isEmpty() ? QStringLiteral("0x") : QStringLiteral(", 0x")) +
                     QString::number(quint8(byte), 16).toUpper();
    }
    return found;
}

} // namespace

// ---- import ----

ImportList importList(QByteArrayView listBytes, const QString &category)
{
    ImportList list;
    QSet<QByteArray> taken;
    if (listBytes.startsWith("\xEF\xBB\xBF"))
        listBytes = listBytes.sliced(3);
    qint64 lineNumber = 0;
    while (!listBytes.isEmpty()) {
        ++lineNumber;
        const qsizetype lineFeed = listBytes.indexOf('\n');
        QByteArrayView line = lineFeed < 0 ? listBytes : listBytes.first(lineFeed);
        listBytes = lineFeed < 0 ? QByteArrayView() : listBytes.sliced(lineFeed + 1);
        if (line.endsWith('\r'))
            line.chop(1);

        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(line);
        if (utf8.hasError()) {
            list.refused.push_back({lineNumber, QStringLiteral("not UTF-8 text")});
            continue;
        }
        if (text.trimmed().isEmpty())
            continue;
        const QString word = preparedWord(text);
        if (const std::optional<AddWordOutcome> refusal = refusalBeforeReading(word, category)) {
            list.refused.push_back({lineNumber, outcomeMessage(*refusal)});
            continue;
        }
        // The checks let through only words that Windows-1252 holds.
        QByteArray bytes = *encode(word);
        if (taken.contains(bytes)) {
            ++list.repeated;
            continue;
        }
        taken.insert(bytes);
        list.words.push_back(std::move(bytes));
    }
    return list;
}

// ---- check ----

WordFileCheck::WordFileCheck(std::span<const QString> categories, FindingSink report)
    : categories(categories), report(std::move(report)), headed(categories.size(), false)
{
}

void WordFileCheck::line(qint64 number, QByteArrayView bytes, QByteArrayView lineEnd)
{
    if (const std::optional<QString> reason = notWrittenForm(bytes, lineEnd))
        report({number, QStringLiteral("not in the written form: ") + *reason});
    if (const QString undefined = undefinedBytes(bytes); !undefined.isEmpty())
        report({number, QStringLiteral("bytes that Windows-1252 leaves undefined: ") + undefined});
}

void WordFileCheck::item(qint64 line, QByteArrayView item)
{
    if (isHeader(item))
        header(line, item);
    else
        word(line, item);
}

void WordFileCheck::header(qint64 line, QByteArrayView item)
{
    headerSeen = true;
    const QString name = decode(headerName(item));
    for (std::size_t i = 0; i < categories.size(); ++i) {
        if (name == categories[i]) {
            headed[i] = true;
            return;
        }
    }
    for (const QString &category : categories) {
        if (name.compare(category, Qt::CaseInsensitive) == 0) {
            report({line, QStringLiteral("header %1 differs from \"%2\" in letter case, so Add "
                                         "Word does not find it")
                              .arg(shown(item), category)});
            return;
        }
    }
    report(
        {line, QStringLiteral("header %1 names none of the game's categories").arg(shown(item))});
}

void WordFileCheck::word(qint64 line, QByteArrayView item)
{
    if (!headerSeen)
        report(
            {line,
             QStringLiteral("%1 stands before the first header, in no category").arg(shown(item))});
    if (item.isEmpty())
        report({line, QStringLiteral("empty item")});
    else if (item.size() < shortestWord)
        report({line, QStringLiteral("%1 is shorter than %2 characters")
                          .arg(shown(item))
                          .arg(shortestWord)});
    else if (item.size() > longestWord)
        report({line, QStringLiteral("%1 is longer than %2 characters (%3)")
                          .arg(shown(item))
                          .arg(longestWord)
                          .arg(item.size())});
}

void WordFileCheck::finish()
{
    for (std::size_t i = 0; i < categories.size(); ++i) {
        if (!headed[i])
            report({0, QStringLiteral("no header for the category \"%1\"").arg(categories[i])});
    }
}

RepeatedWords::RepeatedWords(quint32 part, quint32 parts, FindingSink report)
    : part(part), parts(parts), report(std::move(report))
{
}

namespace {
constexpr qsizetype longestComparedWord = 64;
constexpr qsizetype wordBlockSize = 1 << 16;
} // namespace

void RepeatedWords::item(qint64 line, QByteArrayView item)
{
    // Empty items and headers have findings of their own, or none.
    if (item.isEmpty() || item.size() > longestComparedWord || isHeader(item) ||
        (parts > 1 && qHash(item) % parts != part))
        return;
    if (const auto first = firstLine.constFind(item); first != firstLine.cend())
        report({line, QStringLiteral("%1 is there already, at line %2")
                          .arg(shown(item))
                          .arg(first.value())});
    else
        firstLine.insert(kept(item), line);
}

QByteArrayView RepeatedWords::kept(QByteArrayView item)
{
    if (blocks.empty() || blockFree < item.size()) {
        blocks.push_back(std::make_unique<char[]>(wordBlockSize));
        blockFree = wordBlockSize;
    }
    char *at = blocks.back().get() + (wordBlockSize - blockFree);
    std::memcpy(at, item.data(), std::size_t(item.size()));
    blockFree -= item.size();
    return QByteArrayView(at, item.size());
}

quint32 repeatedWordParts(qint64 fileSize)
{
    // A word costs its copy and its table entry about two and a half times the
    // bytes of its line: 16 MB of the file take some 40 MB.
    constexpr qint64 bytesPerPart = 16 << 20;
    return quint32(std::max<qint64>(1, (fileSize + bytesPerPart - 1) / bytesPerPart));
}

} // namespace worddb

// ---- reading and rewriting the word file ----

namespace worddb {

namespace {

// Each line of the bytes with its number, from 1, and its line end.
template <typename Found> void forEachLineOf(QByteArrayView bytes, Found found)
{
    qint64 number = 0;
    while (!bytes.isEmpty()) {
        qsizetype end = 0;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        qsizetype next = end;
        if (next < bytes.size())
            next += bytes.sliced(next).startsWith("\r\n") ? 2 : 1;
        found(++number, bytes.first(end), bytes.sliced(end, next - end));
        bytes = bytes.sliced(next);
    }
}

// Each item of the bytes with the number of its line; no item spans a line end.
template <typename Found> void forEachItemOf(QByteArrayView bytes, Found found)
{
    forEachLineOf(bytes, [&](qint64 line, QByteArrayView lineBytes, QByteArrayView) {
        ItemReader reader(lineBytes);
        while (!reader.atEnd())
            found(line, reader.next());
    });
}

} // namespace

void forEachHeader(const QString &wordFilePath,
                   const std::function<void(const QString &name, qint64 words)> &found)
{
    const WordFileBytes file(wordFilePath);
    std::optional<QByteArrayView> header;
    qint64 words = 0;
    forEachItemOf(file.bytes(), [&](qint64, QByteArrayView item) {
        if (!isHeader(item)) {
            ++words;
            return;
        }
        if (header)
            found(decode(headerName(*header)), words);
        header = item;
        words = 0;
    });
    if (header)
        found(decode(headerName(*header)), words);
}

bool forEachWordIn(const QString &wordFilePath, const QString &category,
                   const std::function<void(const QString &word)> &found)
{
    const WordFileBytes file(wordFilePath);
    const QString wanted = category.toLower();
    bool inCategory = false;
    bool headerFound = false;
    forEachItemOf(file.bytes(), [&](qint64, QByteArrayView item) {
        if (isHeader(item)) {
            inCategory = decode(headerName(item)).toLower() == wanted;
            headerFound = headerFound || inCategory;
        } else if (inCategory) {
            found(decode(item));
        }
    });
    return headerFound;
}

ImportResult importWords(const QString &sourcePath, const QString &targetPath,
                         const ImportList &list, const QString &category)
{
    const WordFileBytes file(sourcePath);
    const std::optional<QByteArray> headerItem = encode(QStringLiteral("####") + category);
    const QSet<QByteArray> listed(list.words.begin(), list.words.end());
    QSet<QByteArray> present;
    ImportResult result;
    forEachItemOf(file.bytes(), [&](qint64, QByteArrayView item) {
        // Looked up in place: most items are not in the list.
        if (const QByteArray inPlace = QByteArray::fromRawData(item.data(), item.size());
            listed.contains(inPlace))
            present.insert(item.toByteArray());
        result.categoryFound = result.categoryFound || (headerItem && item == *headerItem);
    });
    result.alreadyPresent = list.repeated + present.size();
    if (!result.categoryFound)
        return result;
    std::vector<QByteArrayView> added;
    for (const QByteArray &word : list.words) {
        if (!present.contains(word))
            added.push_back(word);
    }
    if (added.empty())
        return result;

    WrittenItems written(file.bytes());
    bool inserted = false;
    forEachItemOf(file.bytes(), [&](qint64, QByteArrayView item) {
        written.append(item);
        if (!inserted && item == *headerItem) {
            for (QByteArrayView word : added)
                written.append(word);
            inserted = true;
        }
    });
    replaceWordFile(targetPath, written.pieces());
    result.added = qint64(added.size());
    return result;
}

qint64 removeWord(const QString &sourcePath, const QString &targetPath, const QString &word,
                  const std::optional<QString> &category)
{
    const std::optional<QByteArray> wordBytes = encode(word);
    if (!wordBytes)
        return 0;
    const std::optional<QByteArray> categoryBytes =
        category ? encode(*category) : std::optional<QByteArray>();
    if (category && !categoryBytes)
        return 0;
    const WordFileBytes file(sourcePath);
    WrittenItems written(file.bytes());
    bool inCategory = !category;
    qint64 removed = 0;
    forEachItemOf(file.bytes(), [&](qint64, QByteArrayView item) {
        if (category && isHeader(item))
            inCategory = headerName(item) == *categoryBytes;
        if (inCategory && item == *wordBytes)
            ++removed;
        else
            written.append(item);
    });
    if (removed > 0)
        replaceWordFile(targetPath, written.pieces());
    return removed;
}

qint64 checkWordFile(const QString &wordFilePath, std::span<const QString> categories,
                     const FindingSink &report)
{
    qint64 found = 0;
    const FindingSink counted = [&](const Finding &finding) {
        ++found;
        report(finding);
    };
    const WordFileBytes file(wordFilePath);
    WordFileCheck check(categories, counted);
    const quint32 parts = repeatedWordParts(file.bytes().size());
    {
        RepeatedWords repeated(0, parts, counted);
        forEachLineOf(file.bytes(), [&](qint64 line, QByteArrayView bytes, QByteArrayView lineEnd) {
            check.line(line, bytes, lineEnd);
            ItemReader reader(bytes);
            while (!reader.atEnd()) {
                const QByteArrayView item = reader.next();
                check.item(line, item);
                repeated.item(line, item);
            }
        });
    }
    for (quint32 part = 1; part < parts; ++part) {
        RepeatedWords repeated(part, parts, counted);
        forEachItemOf(file.bytes(),
                      [&](qint64 line, QByteArrayView item) { repeated.item(line, item); });
    }
    check.finish();
    return found;
}

} // namespace worddb
