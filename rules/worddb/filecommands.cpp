#include "rules/worddb/filecommands.h"

#include "rules/worddb/rewrite.h"
#include "rules/worddb/wordfile.h"
#include "rules/worddb/wordstream.h"

namespace worddb {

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

// A header's name as a text.
QString headerText(const Item &header)
{
    return itemText(header).sliced(4);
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
        header = headerText(item);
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
               QByteArrayList newWords)
        : readPath(path), readAs(stamp), header(headerItem), headerLine(writtenLine(headerItem)),
          words(std::move(newWords))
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

constexpr qint32 notPresent = -1;

} // namespace

ImportResult importWords(const QString &sourcePath, const QString &targetPath,
                         const ImportList &list, const QString &category, SaveMode mode)
{
    const std::optional<QByteArray> header = headerFor(category);
    const std::vector<QByteArrayView> &words = list.words();
    for (int attempt = 1;; ++attempt) {
        // Which of the list's words the file holds already, and whether it has the header.
        const QString readPath = fileToRead(sourcePath, targetPath);
        const OpenWordFile file(readPath);
        WordFileReader reader(file);
        // For each word, the place in `names` of the first header it stands
        // under, or none. Only the names of headers words stand under are
        // kept, so that a file of many headers costs no memory; the first is
        // for the words before any header.
        std::vector<qint32> under(words.size(), notPresent);
        std::vector<std::optional<QString>> names{std::nullopt};
        std::optional<QString> current;
        bool currentKept = true;
        ImportResult result;
        Item item;
        while (reader.next(item)) {
            if (isHeader(item.head)) {
                current = headerText(item);
                currentKept = false;
                result.categoryFound =
                    result.categoryFound || (header && item.whole() && item.head == *header);
            } else if (!item.whole()) {
                continue;
            } else if (const qsizetype at = list.indexOf(item.head);
                       at >= 0 && under[std::size_t(at)] == notPresent) {
                if (!currentKept)
                    names.push_back(current);
                currentKept = true;
                under[std::size_t(at)] = qint32(names.size() - 1);
            }
        }
        QByteArrayList added;
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (under[i] == notPresent)
                added << QByteArray::fromRawData(words[i].data(), words[i].size());
            else
                result.present.push_back({qsizetype(i), names[std::size_t(under[i])]});
        }
        result.alreadyPresent = list.repeated + qint64(words.size()) - added.size();
        if (result.categoryFound && !added.isEmpty() && mode == SaveMode::DryRun)
            refuseIfReadOnly(targetPath);
        if (!result.categoryFound || added.isEmpty() || mode == SaveMode::DryRun) {
            result.added = result.categoryFound ? added.size() : 0;
            return result;
        }

        ImportEdit edit(readPath, file.stamp(), *header, added);
        if (rewriteWordFile(sourcePath, targetPath, edit) == RewriteOutcome::Replaced) {
            result.added = added.size();
            return result;
        }
        // Refused: the file changed since it was read, and is read again.
        if (attempt == importAttempts)
            fail(targetPath, "the word file kept changing while words were imported",
                 QStringLiteral("read %1 times").arg(attempt));
    }
}

namespace {

// Remove's save: every item that is one of the words goes, under the
// category's headers only when there is one.
class RemoveEdit final : public WordFileEdit
{
public:
    // The place of an item among the words to remove, or -1.
    using WordIndex = std::function<qsizetype(QByteArrayView)>;

    // For one word, its written line, which lines without it need not be
    // looked at for; empty for a list of words. Where each item taken stood
    // is kept when asked for.
    RemoveEdit(WordIndex wordIndex, const std::optional<QByteArray> &categoryHeader,
               QByteArray onlyWordLine = {}, bool keepPlaces = false)
        : indexOf(std::move(wordIndex)), wordLine(std::move(onlyWordLine)), header(categoryHeader),
          keepsPlaces(keepPlaces)
    {
    }

    void start() override
    {
        removed = 0;
        inCategory = !header;
        places.clear();
        headerName.reset();
    }

    ItemAction item(const Item &item, QByteArrayList &) override
    {
        if (isHeader(item.head)) {
            if (header)
                inCategory = item.whole() && item.head == *header;
            if (keepsPlaces)
                headerName = headerText(item);
        }
        if (!inCategory || !item.whole())
            return ItemAction::Keep;
        const qsizetype word = indexOf(item.head);
        if (word < 0)
            return ItemAction::Keep;
        ++removed;
        if (keepsPlaces)
            places.push_back({word, headerName});
        return ItemAction::Drop;
    }

    // Lines without the word's own line lose nothing; without a header they
    // leave the category as it was.
    LinesAction writtenLines(QByteArrayView lines, RewriteOutput &out) override
    {
        if (wordLine.isEmpty() || findBytes(lines, wordLine) >= 0 ||
            (header && lines.contains('#')))
            return LinesAction::ItemByItem;
        out.copyLines(lines);
        return LinesAction::Done;
    }

    // Nothing is written when nothing went.
    bool finish(QByteArrayList &) override { return removed > 0; }

    qint64 removed = 0;
    std::vector<WordPlace> places; // of the items taken, in file order, when kept

private:
    WordIndex indexOf;
    QByteArray wordLine;
    std::optional<QByteArray> header;
    bool keepsPlaces;
    bool inCategory = true;
    std::optional<QString> headerName; // of the last header read
};

// Runs the edit, or for a dry run only its rule over the items read; when
// there is nothing to remove, only opens the file, which must still be there.
qint64 removeIn(const QString &sourcePath, const QString &targetPath, RemoveEdit &edit,
                bool nothingToRemove, SaveMode mode)
{
    const QString readPath = fileToRead(sourcePath, targetPath);
    if (nothingToRemove) {
        const OpenWordFile file(readPath);
        return 0;
    }
    if (mode == SaveMode::DryRun) {
        refuseIfReadOnly(targetPath);
        edit.start();
        QByteArrayList after;
        forEachItem(readPath, [&](const Item &item) { edit.item(item, after); });
        return edit.removed;
    }
    if (rewriteWordFile(sourcePath, targetPath, edit) == RewriteOutcome::Refused)
        return 0;
    return edit.removed;
}

std::optional<QByteArray> categoryHeader(const std::optional<QString> &category)
{
    return category ? headerFor(*category) : std::optional<QByteArray>();
}

} // namespace

qint64 removeWord(const QString &sourcePath, const QString &targetPath, const QString &word,
                  const std::optional<QString> &category, SaveMode mode)
{
    const std::optional<QByteArray> wordBytes = encode(word);
    const std::optional<QByteArray> header = categoryHeader(category);
    const QByteArray wanted = wordBytes.value_or(QByteArray());
    RemoveEdit edit([&](QByteArrayView item) { return item == wanted ? 0 : -1; }, header,
                    writtenLine(wanted));
    // What Windows-1252 cannot hold stands nowhere in the file.
    return removeIn(sourcePath, targetPath, edit, !wordBytes || (category && !header), mode);
}

qint64 removeWords(const QString &sourcePath, const QString &targetPath, const ImportList &list,
                   const std::optional<QString> &category, SaveMode mode,
                   const std::function<void(const WordPlace &)> &taken)
{
    const std::optional<QByteArray> header = categoryHeader(category);
    RemoveEdit edit([&](QByteArrayView item) { return list.indexOf(item); }, header, {},
                    bool(taken));
    const qint64 removed =
        removeIn(sourcePath, targetPath, edit, list.words().empty() || (category && !header), mode);
    if (removed > 0 && taken)
        std::for_each(edit.places.begin(), edit.places.end(), taken);
    return removed;
}

} // namespace worddb
