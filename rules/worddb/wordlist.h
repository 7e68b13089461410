// The rules of tamvory-words, the word list's tool for the shell: listing the
// categories and their words, importing a list of words in one save, removing
// a word, and checking what is odd in the word file.
//
// Every command streams the word file as New Game does: none holds a copy of
// the file or a list of its items. Only check's search for words found twice
// keeps words, a bounded share of them at a time.
#pragma once

#include "rules/worddb/wordstream.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace worddb {

// ---- list ----

// Each header of the file in file order, decoded, with the number of word
// items under it (up to the next header). Throws FileError.
void forEachHeader(const QString &wordFilePath,
                   const std::function<void(const QString &name, qint64 words)> &found);

// Each word item, decoded, under every header whose name equals the category
// ignoring letter case, as New Game matches it. False when no header names
// it. Throws FileError.
bool forEachWordIn(const QString &wordFilePath, const QString &category,
                   const std::function<void(const QString &word)> &found);

// ---- import ----

struct ImportRefusal
{
    qint64 line; // in the imported list, from 1
    QString reason;
};

// The words of an imported list, taken through Add Word's checks one line at a
// time; blank lines are passed over.
struct ImportList
{
    // The accepted words' bytes in the word file, in list order, each once.
    std::vector<QByteArray> words;
    // Lines whose word an earlier line of the list holds already.
    qint64 repeated = 0;
    std::vector<ImportRefusal> refused;
};
// The list is UTF-8 text, one word a line; a line that is not UTF-8 is refused.
ImportList importList(QByteArrayView listBytes, const QString &category);

struct ImportResult
{
    bool categoryFound = false;
    qint64 added = 0;
    qint64 alreadyPresent = 0; // in the word file, or earlier in the list
};
// Puts every word of the list that the word file does not hold yet right after
// the first header whose name equals the category exactly, in list order, in
// one save from sourcePath to targetPath. Nothing is written when the header
// is missing or no word is new. Throws FileError.
ImportResult importWords(const QString &sourcePath, const QString &targetPath,
                         const ImportList &list, const QString &category);

// ---- remove ----

// Takes out every item equal to the word (under headers named exactly the
// category only, when one is given) and writes the rest as Add Word's save
// does, from sourcePath to targetPath. Returns how many items went; nothing is
// written when none did. Throws FileError.
qint64 removeWord(const QString &sourcePath, const QString &targetPath, const QString &word,
                  const std::optional<QString> &category);

// ---- check ----

// One thing that is odd in the word file, at one of its lines, numbered from
// 1; line 0 stands for the file as a whole, such as a category it lacks.
struct Finding
{
    qint64 line;
    QString message;
};
using FindingSink = std::function<void(const Finding &)>;

// The check's rule over the file's lines and items, fed in file order, each
// line before the items it holds.
class WordFileCheck
{
public:
    WordFileCheck(std::span<const QString> gameCategories, FindingSink sink);

    void line(const Line &line);
    // The items must carry their line numbers.
    void item(const Item &item);
    // After the last item: the categories that have no header.
    void finish();

private:
    void header(const Item &item);
    void word(const Item &item);

    std::span<const QString> categories;
    FindingSink report;
    bool headerSeen = false;
    std::vector<bool> headed;
};

// The word items that stand in the file twice, exactly alike, found at their
// second and later lines. Only items the reader holds whole (see Item::whole)
// are compared; a longer one has a finding of its own. So that
// its memory stays bounded on any file, the items are split by a hash of their
// bytes into `partCount` parts, and one finder looks at one part: a file is read
// once for each part.
class RepeatedWords
{
public:
    RepeatedWords(quint32 thisPart, quint32 partCount, FindingSink sink);
    void item(const Item &item);

private:
    QByteArrayView kept(QByteArrayView item);

    quint32 part;
    quint32 parts;
    FindingSink report;
    // The words seen, copied into blocks that never move, and the line of each.
    std::vector<std::unique_ptr<char[]>> blocks;
    qsizetype blockFree = 0;
    QHash<QByteArrayView, qint64> firstLine;
};

// What keeping an item costs RepeatedWords, in bytes of memory: its copy and
// its table entry; nothing for one it does not keep.
qint64 repeatedWordCost(const Item &item);
// How many parts keep each RepeatedWords within 32 MiB, for items that cost
// this much in all.
quint32 repeatedWordParts(qint64 totalCost);
// The largest file whose items fit in one part, whatever they are: the items
// cost the most for their bytes in the file when each is one byte followed by
// a comma.
qint64 largestFileForOnePart();

// Runs the whole check over the word file and reports its findings: those of
// the lines and items in line order, and last those of the file as a whole. A
// file larger than largestFileForOnePart() is read again for the words found
// twice, once for each part, and those findings come before the last ones.
// Returns how many there were. Throws FileError.
qint64 checkWordFile(const QString &wordFilePath, std::span<const QString> categories,
                     const FindingSink &report);

} // namespace worddb
