// The commands of tamvory-words on the word file: listing the categories and
// their words, importing a list of words in one save, and removing a word or a
// list of them. The check is in rules/check/.
//
// Every command streams the word file as New Game does: none holds a copy of
// the file or a list of its items. An imported list is streamed too, and only
// its distinct words are kept.
#pragma once

#include "rules/worddb/importlist.h"

#include <QString>
#include <functional>
#include <optional>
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

// Whether a change is saved, or only counted: a dry run reads the word file
// and writes nothing, not even a lock file.
enum class SaveMode { Save, DryRun };

// Where a word of a list stands in the word file.
struct WordPlace
{
    qsizetype word; // its place in ImportList::words()
    // The name of the header it stands under; none before the first header.
    std::optional<QString> header;
};

// ---- import ----

struct ImportResult
{
    bool categoryFound = false;
    qint64 added = 0;          // or, for a dry run, would be added
    qint64 alreadyPresent = 0; // in the word file, or earlier in the list
    // The list's words the word file holds, in list order, each under the
    // first header it stands under.
    std::vector<WordPlace> present;
};
// Puts every word of the list that the word file does not hold yet right after
// the first header whose name equals the category exactly, in list order, in
// one save from sourcePath to targetPath. Nothing is written when the header
// is missing, no word is new, or for a dry run, which only counts. Throws
// FileError.
ImportResult importWords(const QString &sourcePath, const QString &targetPath,
                         const ImportList &list, const QString &category,
                         SaveMode mode = SaveMode::Save);

// ---- remove ----

// Takes out every item equal to the word (under headers named exactly the
// category only, when one is given) and writes the rest as Add Word's save
// does, from sourcePath to targetPath. Returns how many items went, or for a
// dry run would go; nothing is written when none did. Throws FileError.
qint64 removeWord(const QString &sourcePath, const QString &targetPath, const QString &word,
                  const std::optional<QString> &category, SaveMode mode = SaveMode::Save);
// The same for every word of a list, in one save, or, for a dry run, how many
// would go. Once saved (or counted), each item taken goes to `taken`, in file
// order, with the header it stood under.
qint64 removeWords(const QString &sourcePath, const QString &targetPath, const ImportList &list,
                   const std::optional<QString> &category, SaveMode mode = SaveMode::Save,
                   const std::function<void(const WordPlace &)> &taken = {});

} // namespace worddb
