// Reads word files made of any bytes and checks that nothing goes wrong:
//  - the fast reader yields exactly the items of the plain reference reader,
//    and the same items every time;
//  - New Game's candidates, found while skipping the lines of other
//    categories, are those that reading every item finds;
//  - Add Word's save, with its search of files in the written form, gives
//    what its rule gives over the items read one by one;
//  - a rewrite's written form is the same whether it is cut from slices of the
//    file or written item by item, and every item holding no double quote, CR
//    or LF reads back from it as it was, spaces and tabs at either end
//    included;
//  - a file is taken for the written form exactly when it is that, and the
//    fast search finds what a plain one finds.
#include "referencereader.h"

#include "rules/game/newgame.h"
#include "rules/worddb/addword.h"
#include "rules/worddb/wordfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

template <typename Reader> std::vector<QByteArrayView> itemsOf(QByteArrayView bytes)
{
    std::vector<QByteArrayView> items;
    Reader reader(bytes);
    while (!reader.atEnd())
        items.push_back(reader.next());
    return items;
}

// New Game's rule applied to every item in turn.
std::vector<QByteArrayView> candidatesOf(const std::vector<QByteArrayView> &items,
                                         const QString &category, LengthClass lengthClass)
{
    std::vector<QByteArrayView> candidates;
    QString currentCategory;
    for (QByteArrayView item : items) {
        if (worddb::isHeader(item))
            currentCategory = worddb::decode(worddb::headerName(item));
        else if (currentCategory.toLower() == category.toLower() &&
                 admitsLength(lengthClass, item.size()))
            candidates.push_back(item);
    }
    return candidates;
}

bool sameSlices(const std::vector<QByteArrayView> &a, const std::vector<QByteArrayView> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].data() != b[i].data() || a[i].size() != b[i].size())
            return false;
    }
    return true;
}

struct PlainSave
{
    worddb::AddWordOutcome outcome;
    QByteArray written;
};

// Add Word's save as its rule says it, over the items read one by one.
PlainSave plainAddWord(const std::vector<QByteArrayView> &items, const QString &word,
                       const QString &category)
{
    using worddb::AddWordOutcome;
    if (const std::optional<AddWordOutcome> refusal = worddb::refusalBeforeReading(word, category))
        return {*refusal, {}};
    const QByteArray wordBytes = *worddb::encode(word);
    const std::optional<QByteArray> header = worddb::encode(QStringLiteral("####") + category);
    QByteArray written;
    bool inserted = false;
    for (QByteArrayView item : items) {
        if (item == wordBytes)
            return {AddWordOutcome::AlreadyPresent, {}};
        worddb::appendWrittenItem(written, item);
        if (!inserted && header && item == *header) {
            worddb::appendWrittenItem(written, wordBytes);
            inserted = true;
        }
    }
    if (!inserted)
        return {AddWordOutcome::CategoryNotFound, {}};
    return {AddWordOutcome::Added, written};
}

bool writable(QByteArrayView item)
{
    return !item.contains('"') && !item.contains('\r') && !item.contains('\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::vector<QByteArrayView> items = itemsOf<worddb::ItemReader>(bytes);
    require(sameSlices(items, itemsOf<ReferenceReader>(bytes)), "the reference reader differs");
    require(sameSlices(items, itemsOf<worddb::ItemReader>(bytes)), "reading is not deterministic");

    // The category of the file's first header, so that some items are wanted.
    QString category = QStringLiteral("Science");
    for (QByteArrayView item : items) {
        if (worddb::isHeader(item)) {
            category = worddb::decode(worddb::headerName(item)).toUpper();
            break;
        }
    }
    for (const char *length : {"Random", "Small", "Medium", "Long"}) {
        const QString setting = QString::fromLatin1(length);
        require(sameSlices(collectCandidates(bytes, category, setting),
                           candidatesOf(items, category, lengthClassNamed(setting))),
                "New Game's candidates differ");
    }

    QByteArray oneByOne;
    worddb::WrittenItems inRuns(bytes);
    std::vector<QByteArrayView> writableItems;
    for (QByteArrayView item : items) {
        worddb::appendWrittenItem(oneByOne, item);
        inRuns.append(item);
        if (writable(item))
            writableItems.push_back(item);
    }
    require(inRuns.joined() == oneByOne, "writing slices of the file changes the written form");
    require(worddb::isWrittenForm(bytes) == (oneByOne == bytes),
            "the written form is told wrongly");

    // Searching: for the written lines of the file's items, and for pieces of it.
    std::vector<QByteArray> needles;
    for (std::size_t i = 0; i < items.size() && i < 8; ++i) {
        needles.emplace_back();
        worddb::appendWrittenItem(needles.back(), items[i]);
    }
    for (qsizetype at = 0; at + 2 < bytes.size() && needles.size() < 16; at += 1 + at / 2)
        needles.push_back(
            bytes.sliced(at, std::min<qsizetype>(2 + at % 30, bytes.size() - at)).toByteArray());
    for (const QByteArray &needle : needles)
        require(worddb::findBytes(bytes, needle) == bytes.indexOf(needle), "a search differs");

    // Add Word's save rule against the plain one, for a word and a category of the file's own.
    for (std::size_t i = 0; i < items.size() && i < 4; ++i) {
        const QString word = worddb::decode(items[i]).toUpper();
        const QString category = worddb::decode(
            worddb::isHeader(items.back()) ? worddb::headerName(items.back()) : items.back());
        const worddb::AddWordResult result = worddb::addWord(bytes, word, category);
        const PlainSave plain = plainAddWord(items, word, category);
        require(result.outcome == plain.outcome, "Add Word's outcome differs");
        require(result.wordFile == plain.written, "Add Word writes a different file");
    }

    QByteArray written;
    for (QByteArrayView item : writableItems)
        worddb::appendWrittenItem(written, item);
    const std::vector<QByteArrayView> readBack = itemsOf<worddb::ItemReader>(written);
    require(readBack.size() == writableItems.size(), "the written form reads back more or less");
    for (std::size_t i = 0; i < readBack.size(); ++i)
        require(readBack[i] == writableItems[i], "an item reads back changed");
    return 0;
}
