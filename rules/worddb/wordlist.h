// The rules of tamvory-words, the word list's tool for the shell: listing the
// categories and their words, importing a list of words in one save, removing
// a word or a list of them, and checking what is odd in the word file.
//
// Every command streams the word file as New Game does: none holds a copy of
// the file or a list of its items. An imported list is streamed too, and only
// its distinct words are kept; check's search for words found twice keeps
// words, a bounded share of them at a time.
#pragma once

#include "rules/worddb/addword.h"
#include "rules/worddb/wordstream.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QIODevice>
#include <QString>
#include <array>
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

// Whether a change is saved, or only counted: a dry run reads the word file
// and writes nothing, not even a lock file.
enum class SaveMode { Save, DryRun };

// ---- import ----

// Bytes kept for as long as their keeper lives, copied into blocks that never
// move, so that views of them stay valid while more are kept.
class KeptBytes
{
public:
    QByteArrayView keep(QByteArrayView bytes);

private:
    std::vector<std::unique_ptr<char[]>> blocks;
    qsizetype blockFree = 0;
};

// The longest line of a list that is looked at: no word the file can hold
// takes more bytes of UTF-8, even with spaces and tabs around it. A longer
// line is refused and passed over without being held.
inline constexpr qsizetype longestListLine = 256;

// Why a line of a list is refused.
enum class LineRefusal {
    NotUtf8,
    ControlCharacter, // a C0 or C1 control character inside the word, a tab included
    TooLong,          // longer than longestListLine bytes
    Word,             // Add Word refuses the word (see ImportRefusal::outcome)
};

struct ImportRefusal
{
    qint64 line; // in the list, from 1
    LineRefusal why;
    // The line without the spaces and tabs around it, as the list has it (not
    // yet prepared as Add Word prepares words); for a line that is not UTF-8
    // its bytes as Latin-1, for one too long its start.
    QString text;
    // Where in text the fault stands: the control character, or the first byte
    // that is not UTF-8; -1 for the others.
    qsizetype at = -1;
    AddWordOutcome outcome = AddWordOutcome::Added; // for LineRefusal::Word
    qint64 bytes = 0;                               // the line's length, for TooLong
};
using RefusalSink = std::function<void(const ImportRefusal &)>;

// Why a list is refused as a whole: nothing of it is taken.
enum class ListFault {
    None,
    Binary,    // it holds a NUL byte: no text file
    Utf16,     // it starts with a UTF-16 byte-order mark
    ReadError, // reading it failed
};

// The words of an imported list, taken through Add Word's checks one line at
// a time; blank lines are passed over.
class ImportList
{
public:
    // The accepted words' bytes in the word file, in list order, each once.
    const std::vector<QByteArrayView> &words() const { return accepted; }
    // The place of the word in words(), or -1.
    qsizetype indexOf(QByteArrayView word) const;
    void take(QByteArrayView word);

    // Lines whose word an earlier line of the list holds already.
    qint64 repeated = 0;
    qint64 refused = 0;
    ListFault fault = ListFault::None;
    qint64 faultLine = 0; // the line where the fault was found
    QString faultText;    // the device's error string, for ReadError

private:
    // Where the word stands in the table, or the free place it would take.
    std::size_t slotOf(QByteArrayView word, quint32 hash) const;
    void grow();

    KeptBytes store;
    std::vector<QByteArrayView> accepted;
    // An open-addressing table of the accepted words: in each place the
    // word's hash and its number in `accepted` plus one, 0 for a free place.
    // Far smaller and faster than a QHash of views for a list's many words.
    struct Slot
    {
        quint32 hash;
        quint32 word;
    };
    std::vector<Slot> places;
};

// Reads the list from the device through one fixed buffer, so that memory
// grows only with the distinct words it takes, whatever its size. It is
// UTF-8 text, one word a line; a UTF-8 byte-order mark is passed over. Each
// refused line goes to `refused` as it is read. A NUL byte or a UTF-16
// byte-order mark refuses the whole list (ImportList::fault), and reading
// stops there.
ImportList readImportList(QIODevice &list, const QString &category,
                          const RefusalSink &refused = {});
// The same for a list held in memory.
ImportList importList(QByteArrayView listBytes, const QString &category,
                      const RefusalSink &refused = {});

struct ImportResult
{
    bool categoryFound = false;
    qint64 added = 0;          // or, for a dry run, would be added
    qint64 alreadyPresent = 0; // in the word file, or earlier in the list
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
// does, from sourcePath to targetPath. Returns how many items went; nothing is
// written when none did. Throws FileError.
qint64 removeWord(const QString &sourcePath, const QString &targetPath, const QString &word,
                  const std::optional<QString> &category);
// The same for every word of a list, in one save, or, for a dry run, how many
// would go.
qint64 removeWords(const QString &sourcePath, const QString &targetPath, const ImportList &list,
                   const std::optional<QString> &category, SaveMode mode = SaveMode::Save);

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
    // After the last item: the categories that have no header, or no words
    // for one of the Settings' length choices.
    void finish();
    // True once the file was found to be no Windows-1252 text at all (UTF-16):
    // the rest of it is not looked at.
    bool stopped() const { return notText; }

private:
    void header(const Item &item);
    void word(const Item &item);
    void headerOf(std::size_t category, const Item &item);

    // What the check keeps of one of the game's categories.
    struct Category
    {
        qint64 firstHeaderLine = 0; // 0 while it has none
        bool exactHeader = false;   // one named exactly so, as Add Word needs
        // Its words of the Settings' Small, Medium and Long lengths, and of any.
        std::array<qint64, 3> byLength{};
        qint64 words = 0;
    };

    std::span<const QString> categories;
    FindingSink report;
    bool headerSeen = false;
    bool notText = false;
    std::vector<Category> kept;
    // The category whose header the last one was, if any.
    std::optional<std::size_t> current;
};

// The word items that stand in the file twice, alike or differing only in
// letter case, found at their second and later lines. Only items the reader
// holds whole (see Item::whole) are compared; a longer one has a finding of
// its own. So that its memory stays bounded on any file, the items are split
// by a hash of their bytes into `partCount` parts, and one finder looks at one
// part: a file is read once for each part.
class RepeatedWords
{
public:
    RepeatedWords(quint32 thisPart, quint32 partCount, FindingSink sink);
    void item(const Item &item);

private:
    quint32 part;
    quint32 parts;
    FindingSink report;
    // Each word seen in capitals, followed by its own bytes, and its line.
    KeptBytes kept;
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
