// The rules target: word files made of any bytes, against the rules written
// the plainest way over the items read one by one:
//  - the streaming reader, with a buffer that holds the whole file, yields
//    the items the in-memory reader yields;
//  - New Game's draw from a file is the draw among its candidates listed;
//  - New Game's candidates, found while skipping the lines of other
//    categories, are those that reading every item finds, whatever the letter
//    case the category is asked in;
//  - Add Word's save, run through the streaming rewrite with a small and a
//    full buffer (so files wholly in the written form take the line search and
//    others the item-by-item path), gives what its rule gives, for a word and
//    a category of the file's own in several letter cases;
//  - tamvory-words check, reading plain lines 64 bytes at a time, finds what
//    it finds reading every line and item one by one (referencecheck.h),
//    with a small buffer and a whole-file one, in one reading and in two;
//  - a file is taken for the written form exactly when it is that, the fast
//    search finds what a plain one finds, and every item holding no double
//    quote, CR or LF reads back from its written form as it was.
// Every input is tried in each build of the byte kernels this processor runs.
#include "fuzzcheck.h"
#include "referencecheck.h"
#include "support/listedrules.h"

#include "rules/check/checkwordfile.h"
#include "rules/game/newgame.h"
#include "rules/scan/builds.h"
#include "rules/worddb/addword.h"
#include "rules/worddb/filecommands.h"
#include "rules/worddb/wordstream.h"

#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace {

// New Game's rule applied to every item in turn.
std::vector<QByteArrayView> candidatesOf(const std::vector<QByteArrayView> &items,
                                         const QString &category, LengthClass lengthClass)
{
    std::vector<QByteArrayView> candidates;
    QString currentCategory;
    bool headerTooLong = false;
    for (QByteArrayView item : items) {
        if (worddb::isHeader(item)) {
            currentCategory = worddb::decode(worddb::headerName(item));
            headerTooLong = item.size() > worddb::longestItem;
        } else if (!headerTooLong && currentCategory.toLower() == category.toLower() &&
                   item.size() <= worddb::longestItem && admitsLength(lengthClass, item.size())) {
            candidates.push_back(item);
        }
    }
    return candidates;
}

bool sameSlices(const std::vector<QByteArrayView> &a, const std::vector<QByteArrayView> &b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](QByteArrayView x, QByteArrayView y) {
               return x.data() == y.data() && x.size() == y.size();
           });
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
        // A header too long to hold names no category.
        if (!inserted && header && item == *header && item.size() <= worddb::longestItem) {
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

// The text in other letter cases: as it is, in capitals, in small letters,
// and with the case of its first letter turned.
QStringList inOtherCases(const QString &text)
{
    QString turned = text;
    if (!turned.isEmpty())
        turned[0] = turned[0].isUpper() ? turned[0].toLower() : turned[0].toUpper();
    return {text, text.toUpper(), text.toLower(), turned};
}

void checkRules(QByteArrayView bytes)
{
    const std::size_t size = std::size_t(bytes.size());
    const std::vector<QByteArrayView> items = itemsOf<worddb::ItemReader>(bytes);

    // The streaming reader with a buffer that holds the whole file.
    {
        const MemoryFile memory(bytes);
        const worddb::OpenWordFile file(memory.fd, QStringLiteral("fuzz"));
        worddb::WordFileReader reader(file, worddb::WordFileReader::LineNumbers::Skip,
                                      bytes.size() + 9);
        std::size_t count = 0;
        for (worddb::Item item; reader.next(item); ++count)
            require(count < items.size() && item.offset == items[count].data() - bytes.data() &&
                        item.size == items[count].size(),
                    "the stream yields other items");
        require(count == items.size(), "the stream yields fewer items");
    }

    // The category of the file's first header, so that some items are wanted.
    QString category = QStringLiteral("Science");
    for (QByteArrayView item : items) {
        if (worddb::isHeader(item)) {
            category = worddb::decode(worddb::headerName(item));
            break;
        }
    }
    for (const QString &asked : inOtherCases(category)) {
        for (const char *length : {"Random", "Small", "Medium", "Long"}) {
            const QString setting = QString::fromLatin1(length);
            require(sameSlices(collectCandidates(bytes, asked, *lengthClassNamed(setting)),
                               candidatesOf(items, asked, *lengthClassNamed(setting))),
                    "New Game's candidates differ");
        }
    }

    // New Game's draw, from the file, walking lines in the written form from
    // their line ends and counting whole blocks of them: the very draw that
    // offering each candidate in turn makes, with the generator in the same state.
    {
        const MemoryFile memory(bytes);
        const QString path = QStringLiteral("/proc/self/fd/%1").arg(memory.fd);
        // Every letter case under "Random", where whole blocks are counted,
        // and the other classes in one.
        for (const QString &asked : inOtherCases(category)) {
            for (const char *length : {"Random", "Small", "Medium", "Long"}) {
                const QString setting = QString::fromLatin1(length);
                if (asked != category && setting != u"Random")
                    continue;
                QRandomGenerator fromList{quint32(size)};
                const std::optional<QString> listed = drawAmong(
                    collectCandidates(bytes, asked, *lengthClassNamed(setting)), fromList);
                QRandomGenerator fromFile{quint32(size)};
                require(drawWord(path, asked, *lengthClassNamed(setting), fromFile) == listed,
                        "New Game draws otherwise than from its candidates");
            }
        }
    }

    // The check, with the file's first category and one of the game's, in
    // one reading and in two, through a small buffer and a whole-file one.
    {
        const MemoryFile memory(bytes);
        const QString path = QStringLiteral("/proc/self/fd/%1").arg(memory.fd);
        const std::array<QString, 2> categories = {category, QStringLiteral("Science")};
        for (const qsizetype bufferSize : {8 + qsizetype(size % 128), bytes.size() + 9}) {
            for (const bool onePart : {true, false}) {
                QStringList found;
                check::checkWordFile(
                    path, categories,
                    [&](const check::Finding &finding) {
                        found << QString::number(finding.line) + QStringLiteral(": ") +
                                     finding.message;
                    },
                    {bufferSize, onePart ? std::numeric_limits<qint64>::max() : -1});
                require(found == referenceCheck(path, categories, bufferSize, onePart),
                        "the check finds otherwise than reading line by line");
            }
        }
    }

    QByteArray oneByOne;
    for (QByteArrayView item : items)
        worddb::appendWrittenItem(oneByOne, item);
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

    // Add Word's save against the plain rule, for words and categories of the
    // file's own, the category also in other letter cases; with a small buffer
    // and with one that holds the whole file.
    const qsizetype small = 8 + qsizetype(size % 128);
    const QString lastCategory =
        worddb::decode(items.empty()                    ? QByteArrayView()
                       : worddb::isHeader(items.back()) ? worddb::headerName(items.back())
                                                        : items.back());
    for (std::size_t i = 0; i < items.size() && i < 3; ++i) {
        const QString word = worddb::decode(items[i]).toUpper();
        for (const QString &asked : inOtherCases(lastCategory)) {
            const PlainSave plain = plainAddWord(items, word, asked);
            for (const qsizetype bufferSize : {small, bytes.size() + 9}) {
                const worddb::AddWordResult result =
                    worddb::addWord(bytes, word, asked, bufferSize);
                require(result.outcome == plain.outcome, "Add Word's outcome differs");
                require(result.wordFile == plain.written, "Add Word writes a different file");
            }
        }
    }

    QByteArray written;
    std::vector<QByteArrayView> writableItems;
    for (QByteArrayView item : items) {
        if (writable(item)) {
            worddb::appendWrittenItem(written, item);
            writableItems.push_back(item);
        }
    }
    const std::vector<QByteArrayView> readBack = itemsOf<worddb::ItemReader>(written);
    require(readBack.size() == writableItems.size(), "the written form reads back more or less");
    for (std::size_t i = 0; i < readBack.size(); ++i)
        require(readBack[i] == writableItems[i], "an item reads back changed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const scan::Build build : scan::buildsHere()) {
        const scan::UseBuild inBuild(build);
        checkRules(bytes);
    }
    return 0;
}
