// The lists of words that tamvory-words imports, and takes out again: UTF-8
// text, one word a line, read as a stream through one fixed buffer, each line
// through Add Word's checks, only the distinct words kept. A line ends with
// LF, CR LF or CR alone (as old Macs end them).
#pragma once

#include "rules/worddb/addword.h"
#include "rules/worddb/keptbytes.h"

#include <QByteArrayView>
#include <QHash>
#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace worddb {

// The longest line of a list that is looked at: no word the file can hold
// takes more bytes of UTF-8, even with spaces and tabs around it. A longer
// line is refused and passed over without being held.
inline constexpr qsizetype longestListLine = 256;

// Why a line of a list is refused.
enum class LineRefusal {
    NotUtf8,
    SeveralWords,     // words separated by commas, semicolons or tabs
    ControlCharacter, // a C0 or C1 control character inside the word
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
    // For SeveralWords: how many words the line holds, and its separators
    // (the commas, semicolons and tabs between its words), in line order.
    qsizetype words = 0;
    QString separators{};
};
using RefusalSink = std::function<void(const ImportRefusal &)>;

// A line whose word an earlier line of the list holds already.
struct ListRepeat
{
    qint64 line;
    qint64 firstLine;    // where the word stood first
    QByteArrayView word; // its bytes in the word file
};
using RepeatSink = std::function<void(const ListRepeat &)>;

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
    // The line of the list where the word at that place stood first.
    qint64 lineOf(qsizetype word) const { return firstLines[std::size_t(word)]; }
    // Keeps the word of that line; the place of the same word kept before, or -1.
    qsizetype take(QByteArrayView word, qint64 line);

    // Lines whose word an earlier line of the list holds already.
    qint64 repeated = 0;
    // Lines of UTF-8 text beyond ASCII, accepted or not: a conversion of the
    // list from Windows-1252 would garble them.
    qint64 nonAsciiUtf8Lines = 0;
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
    std::vector<qint64> firstLines; // beside accepted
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
// stops there. Each line that repeats an earlier one goes to `repeats`.
ImportList readImportList(QIODevice &list, const QString &category, const RefusalSink &refused = {},
                          const RepeatSink &repeats = {});
// The same for a list held in memory.
ImportList importList(QByteArrayView listBytes, const QString &category,
                      const RefusalSink &refused = {}, const RepeatSink &repeats = {});

} // namespace worddb
