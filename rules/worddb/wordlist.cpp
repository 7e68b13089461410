#include "rules/worddb/wordlist.h"

#include "rules/worddb/addword.h"
#include "rules/worddb/addwordmessages.h"
#include "rules/worddb/rewrite.h"
#include "rules/worddb/wordfile.h"
#include "rules/worddb/wordstream.h"

#include <QSet>
#include <QStringDecoder>
#include <cstring>

namespace worddb {

namespace {

constexpr qsizetype shortestWord = 3;
constexpr qsizetype longestWord = 25;

// An item as a finding shows it: in double quotes, and cut short when it is
// long, so that one huge item does not fill the screen.
QString shown(const Item &item)
{
    constexpr qsizetype longestShown = 40;
    if (item.size <= longestShown)
        return u'"' + decode(item.head) + u'"';
    return u'"' + decode(item.head.first(longestShown - 3)) + QStringLiteral("...\"");
}

// Why a line is not in the written form, or nothing when it is.
std::optional<QString> notWrittenForm(const Line &line)
{
    if (line.writtenForm)
        return std::nullopt;
    if (line.size == 0 && !line.end.isEmpty())
        return QStringLiteral("blank line");
    if (line.end == "\n")
        return QStringLiteral("line ends with LF alone, not CR LF");
    if (line.end == "\r")
        return QStringLiteral("line ends with CR alone, not CR LF");
    if (line.end.isEmpty())
        return QStringLiteral("last line has no CR LF at its end");
    return QStringLiteral("not one item in double quotes alone on its line");
}

// The bytes of the line that Windows-1252 leaves undefined, each once, as far
// as the line was held.
QString undefinedBytes(const Line &line)
{
    QString found;
    for (const char byte : undefinedInWindows1252) {
        if (line.bytes.contains(byte))
            found += (found.isEmpty() ? QStringLiteral(": 0x") : QStringLiteral(", 0x")) +
                     QString::number(quint8(byte), 16).toUpper();
    }
    // A line too long to hold has its first one found beyond what was held.
    return found.isEmpty()
               ? QStringLiteral(", the first at character %1").arg(line.firstUndefinedByte + 1)
               : found;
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

WordFileCheck::WordFileCheck(std::span<const QString> gameCategories, FindingSink sink)
    : categories(gameCategories), report(std::move(sink)), headed(gameCategories.size(), false)
{
}

void WordFileCheck::line(const Line &line)
{
    if (const std::optional<QString> reason = notWrittenForm(line))
        report({line.number, QStringLiteral("not in the written form: ") + *reason});
    if (line.firstUndefinedByte >= 0)
        report({line.number,
                QStringLiteral("bytes that Windows-1252 leaves undefined") + undefinedBytes(line)});
}

void WordFileCheck::item(const Item &item)
{
    if (isHeader(item.head))
        header(item);
    else
        word(item);
}

void WordFileCheck::header(const Item &item)
{
    headerSeen = true;
    // No category's name is long enough to fill a header too long to hold.
    const QString name = item.whole() ? decode(headerName(item.head)) : QString();
    for (std::size_t i = 0; i < categories.size(); ++i) {
        if (name == categories[i]) {
            headed[i] = true;
            return;
        }
    }
    for (const QString &category : categories) {
        if (name.compare(category, Qt::CaseInsensitive) == 0) {
            report({item.line, QStringLiteral("header %1 differs from \"%2\" in letter case, so "
                                              "Add Word does not find it")
                                   .arg(shown(item), category)});
            return;
        }
    }
    report({item.line,
            QStringLiteral("header %1 names none of the game's categories").arg(shown(item))});
}

void WordFileCheck::word(const Item &item)
{
    if (!headerSeen)
        report(
            {item.line,
             QStringLiteral("%1 stands before the first header, in no category").arg(shown(item))});
    if (item.size == 0)
        report({item.line, QStringLiteral("empty item")});
    else if (item.size < shortestWord)
        report({item.line, QStringLiteral("%1 is shorter than %2 characters")
                               .arg(shown(item))
                               .arg(shortestWord)});
    else if (item.size > longestWord)
        report({item.line, QStringLiteral("%1 is longer than %2 characters (%3)")
                               .arg(shown(item))
                               .arg(longestWord)
                               .arg(item.size)});
}

void WordFileCheck::finish()
{
    for (std::size_t i = 0; i < categories.size(); ++i) {
        if (!headed[i])
            report({0, QStringLiteral("no header for the category \"%1\"").arg(categories[i])});
    }
}

RepeatedWords::RepeatedWords(quint32 thisPart, quint32 partCount, FindingSink sink)
    : part(thisPart), parts(partCount), report(std::move(sink))
{
}

namespace {
constexpr qsizetype wordBlockSize = 1 << 16;
} // namespace

void RepeatedWords::item(const Item &item)
{
    // Empty items and headers have findings of their own, or none.
    if (repeatedWordCost(item) == 0 || (parts > 1 && qHash(item.head) % parts != part))
        return;
    if (const auto first = firstLine.constFind(item.head); first != firstLine.cend())
        report({item.line, QStringLiteral("%1 is there already, at line %2")
                               .arg(shown(item))
                               .arg(first.value())});
    else
        firstLine.insert(kept(item.head), item.line);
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

namespace {
constexpr qint64 repeatedWordsMemory = qint64(32) << 20;
// A table entry, with its share of the table's free places.
constexpr qint64 repeatedWordEntry = 40;
} // namespace

qint64 repeatedWordCost(const Item &item)
{
    if (item.size == 0 || !item.whole() || isHeader(item.head))
        return 0;
    return repeatedWordEntry + item.size;
}

quint32 repeatedWordParts(qint64 totalCost)
{
    return quint32(
        std::max<qint64>(1, (totalCost + repeatedWordsMemory - 1) / repeatedWordsMemory));
}

qint64 largestFileForOnePart()
{
    return repeatedWordsMemory * 2 / (repeatedWordEntry + 1);
}

// ---- reading and rewriting the word file ----

namespace {

// Each item of the file, in file order; the file is open only during the call.
template <typename Found>
void forEachItem(const QString &path, Found found,
                 WordFileReader::LineNumbers lines = WordFileReader::LineNumbers::Skip)
{
    const OpenWordFile file(path);
    WordFileReader reader(file, lines);
    Item item;
    while (reader.next(item))
        found(item);
}

// An item as a text: one too long to hold is shown by its start.
QString itemText(const Item &item)
{
    return item.whole() ? decode(item.head) : decode(item.head) + QStringLiteral("...");
}

} // namespace

void forEachHeader(const QString &wordFilePath,
                   const std::function<void(const QString &name, qint64 words)> &found)
{
    std::optional<QString> header;
    qint64 words = 0;
    forEachItem(wordFilePath, [&](const Item &item) {
        if (!isHeader(item.head)) {
            ++words;
            return;
        }
        if (header)
            found(*header, words);
        header = itemText(item).sliced(4);
        words = 0;
    });
    if (header)
        found(*header, words);
}

bool forEachWordIn(const QString &wordFilePath, const QString &category,
                   const std::function<void(const QString &word)> &found)
{
    const QString wanted = category.toLower();
    bool inCategory = false;
    bool headerFound = false;
    forEachItem(wordFilePath, [&](const Item &item) {
        if (isHeader(item.head)) {
            inCategory = item.whole() && decode(headerName(item.head)).toLower() == wanted;
            headerFound = headerFound || inCategory;
        } else if (inCategory) {
            found(itemText(item));
        }
    });
    return headerFound;
}

namespace {

// Import's save: the new words right after the first header named exactly
// so. Which of the list's words the file holds already was found by a
// reading before; a file that changed since is refused, to be read again.
class ImportEdit final : public WordFileEdit
{
public:
    ImportEdit(const QString &path, const FileStamp &stamp, const QByteArray &headerItem,
               const std::vector<QByteArray> &newWords)
        : readPath(path), readAs(stamp), header(headerItem), headerLine(writtenLine(headerItem)),
          words(newWords.begin(), newWords.end())
    {
    }

    void start() override
    {
        // The rewrite holds the lock of every save here, so no other save
        // changes the file between this look and its own reading.
        changed = stampOf(readPath) != readAs;
        inserted = false;
    }

    ItemAction item(const Item &item, QByteArrayList &after) override
    {
        if (changed)
            return ItemAction::Refuse;
        if (!inserted && item.whole() && item.head == header) {
            after = words;
            inserted = true;
        }
        return ItemAction::Keep;
    }

    LinesAction writtenLines(QByteArrayView lines, RewriteOutput &out) override
    {
        if (changed)
            return LinesAction::Refuse;
        if (!inserted && copyWithItemsAfterLine(lines, headerLine, words, out))
            inserted = true;
        else
            out.copyLines(lines);
        return LinesAction::Done;
    }

    bool finish(QByteArrayList &) override { return !changed && inserted; }

private:
    bool changed = false;
    QString readPath;
    FileStamp readAs;
    QByteArray header;
    QByteArray headerLine;
    QByteArrayList words;
    bool inserted = false;
};

// How many times import reads the file again when it changed between its
// reading and its save.
constexpr int importAttempts = 5;

} // namespace

ImportResult importWords(const QString &sourcePath, const QString &targetPath,
                         const ImportList &list, const QString &category)
{
    const std::optional<QByteArray> header = encode(QStringLiteral("####") + category);
    const QSet<QByteArray> listed(list.words.begin(), list.words.end());
    for (int attempt = 1;; ++attempt) {
        // The words the file holds already, and whether it has the header.
        const QString readPath = fileToRead(sourcePath, targetPath);
        const OpenWordFile file(readPath);
        WordFileReader reader(file);
        QSet<QByteArray> present;
        ImportResult result;
        Item item;
        while (reader.next(item)) {
            if (!item.whole())
                continue;
            // Looked up in place: most items are not in the list.
            if (listed.contains(QByteArray::fromRawData(item.head.data(), item.head.size())))
                present.insert(item.head.toByteArray());
            result.categoryFound = result.categoryFound || (header && item.head == *header);
        }
        result.alreadyPresent = list.repeated + present.size();
        std::vector<QByteArray> added;
        std::copy_if(list.words.begin(), list.words.end(), std::back_inserter(added),
                     [&](const QByteArray &word) { return !present.contains(word); });
        if (!result.categoryFound || added.empty())
            return result;

        ImportEdit edit(readPath, file.stamp(), *header, added);
        if (rewriteWordFile(sourcePath, targetPath, edit) == RewriteOutcome::Replaced) {
            result.added = qint64(added.size());
            return result;
        }
        // Refused: the file changed since it was read, and is read again.
        if (attempt == importAttempts)
            fail(targetPath, "the word file kept changing while words were imported",
                 QStringLiteral("read %1 times").arg(attempt));
    }
}

namespace {

// Remove's save: every item equal to the word goes, under the category's
// headers only when there is one.
class RemoveEdit final : public WordFileEdit
{
public:
    RemoveEdit(const QByteArray &wordItem, const std::optional<QByteArray> &categoryHeader)
        : word(wordItem), wordLine(writtenLine(wordItem)), header(categoryHeader)
    {
    }

    void start() override
    {
        removed = 0;
        inCategory = !header;
    }

    ItemAction item(const Item &item, QByteArrayList &) override
    {
        if (header && isHeader(item.head))
            inCategory = item.whole() && item.head == *header;
        if (inCategory && item.whole() && item.head == word) {
            ++removed;
            return ItemAction::Drop;
        }
        return ItemAction::Keep;
    }

    // Lines without the word's own line lose nothing; without a header they
    // leave the category as it was.
    LinesAction writtenLines(QByteArrayView lines, RewriteOutput &out) override
    {
        if (findBytes(lines, wordLine) >= 0 || (header && lines.contains('#')))
            return LinesAction::ItemByItem;
        out.copyLines(lines);
        return LinesAction::Done;
    }

    // Nothing is written when nothing went.
    bool finish(QByteArrayList &) override { return removed > 0; }

    qint64 removed = 0;

private:
    QByteArray word;
    QByteArray wordLine;
    std::optional<QByteArray> header;
    bool inCategory = true;
};

} // namespace

qint64 removeWord(const QString &sourcePath, const QString &targetPath, const QString &word,
                  const std::optional<QString> &category)
{
    const std::optional<QByteArray> wordBytes = encode(word);
    const std::optional<QByteArray> header =
        category ? encode(QStringLiteral("####") + *category) : std::optional<QByteArray>();
    // What Windows-1252 cannot hold stands nowhere in the file; the file must
    // still be there.
    if (!wordBytes || (category && !header)) {
        const OpenWordFile file(fileToRead(sourcePath, targetPath));
        return 0;
    }
    RemoveEdit edit(*wordBytes, header);
    if (rewriteWordFile(sourcePath, targetPath, edit) == RewriteOutcome::Refused)
        return 0;
    return edit.removed;
}

qint64 checkWordFile(const QString &wordFilePath, std::span<const QString> categories,
                     const FindingSink &report)
{
    qint64 found = 0;
    const FindingSink counted = [&](const Finding &finding) {
        ++found;
        report(finding);
    };
    WordFileCheck check(categories, counted);
    // The lines and the items are read side by side, so that the findings
    // of both come in line order.
    const OpenWordFile linesFile(wordFilePath);
    const OpenWordFile itemsFile(wordFilePath);
    WordFileReader items(itemsFile, WordFileReader::LineNumbers::Count);
    // A small file is looked at for words found twice in the same reading;
    // for a larger one, the reading tells how many parts it needs.
    const bool onePart = linesFile.stamp().size <= largestFileForOnePart();
    qint64 cost = 0;
    {
        RepeatedWords repeated(0, 1, counted);
        Item item;
        bool itemAhead = items.next(item);
        const auto itemsUpTo = [&](qint64 line) {
            for (; itemAhead && item.line <= line; itemAhead = items.next(item)) {
                check.item(item);
                if (onePart)
                    repeated.item(item);
                else
                    cost += repeatedWordCost(item);
            }
        };
        forEachLine(linesFile, [&](const Line &line) {
            check.line(line);
            itemsUpTo(line.number);
            return true;
        });
        // Items the lines did not reach, in a file that grew meanwhile.
        itemsUpTo(std::numeric_limits<qint64>::max());
    }
    const quint32 parts = onePart ? 0 : repeatedWordParts(cost);
    for (quint32 part = 0; part < parts; ++part) {
        RepeatedWords repeated(part, parts, counted);
        forEachItem(
            wordFilePath, [&](const Item &item) { repeated.item(item); },
            WordFileReader::LineNumbers::Count);
    }
    check.finish();
    return found;
}

} // namespace worddb
