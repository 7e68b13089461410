// The word file: a sequence of items, grouped under "####" category headers,
// stored as 8-bit Windows-1252 text.
//
// Items are read as byte slices of the file, so a rewrite puts back every item
// it did not add exactly as it was stored, whatever bytes it holds. Text is
// decoded only where the game needs it as text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLoggingCategory>
#include <QString>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <stdexcept>

Q_DECLARE_LOGGING_CATEGORY(wordFileLog)

namespace worddb {

// CR LF, a lone CR and a lone LF each end a line.
inline bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// How items are read:
//  - Items are separated by commas and by line ends; CR LF, a lone CR and a
//    lone LF each end a line.
//  - Spaces, tabs and line ends before an item are skipped, so blank lines
//    hold no item and a file of nothing but blanks holds none at all. After a
//    comma the next item starts, so a comma right before a line end adds no
//    item, while two commas in a row hold an empty item.
//  - An item that begins with a double quote runs to the next double quote,
//    commas and spaces included; `""` is an empty item. A quote left open
//    closes at the end of its line, so one damaged line cannot swallow the
//    rest of the file. Anything between a closing quote and the next comma or
//    line end is ignored.
//  - Any other item runs to the next comma or line end, without the spaces and
//    tabs that end it.
//  - Every other byte, NUL and bytes that Windows-1252 leaves undefined
//    included, is an ordinary character of its item.
class ItemReader
{
public:
    // The build of the byte kernels is the one current when the reader is made.
    explicit ItemReader(QByteArrayView bytes)
        : begin(bytes.begin()), pos(bytes.begin()), end(bytes.end()), classify(chosenClassing())
    {
    }

    // True when no item is left to read.
    bool atEnd()
    {
        while (pos != end && isBlank(*pos))
            ++pos;
        return pos == end;
    }

    // The next item; call only when atEnd() is false. Kept inline, as the
    // loops that read a whole file are fastest with it in them.
    Q_ALWAYS_INLINE QByteArrayView next()
    {
        const char *start;
        const char *stop;
        if (*pos == '"') {
            start = pos + 1;
            stop = firstOf<&Block::quoteOrLineEnd>(start);
            // A closing quote is nearly always followed by the line end.
            if (stop != end && *stop == '"' && end - stop > 1 && isSeparator(stop[1]))
                pos = stop + 1;
            else
                pos = firstOf<&Block::separator>(stop);
        } else {
            start = pos;
            pos = firstOf<&Block::separator>(pos);
            stop = pos;
            while (stop != start && (stop[-1] == ' ' || stop[-1] == '\t'))
                --stop;
        }
        ended = pos != end;
        if (ended && *pos == ',')
            ++pos;
        return QByteArrayView(start, stop - start);
    }

    // Where the reading stands: at the next item, once atEnd() has passed
    // the blanks before it.
    const char *position() const { return pos; }
    // False when the last item read ran into the end of the bytes rather
    // than to a separator: it may go on beyond them.
    bool lastEnded() const { return ended; }

    // Passes over the items of every line, from here on, that does not hold the
    // byte, up to the first line that does. No item spans a line end and every
    // line is read alike, so the items read after this are the same as if the
    // ones passed over had been read.
    void skipLinesWithout(char byte)
    {
        // The next such byte and the start of its line are found once and kept
        // until the reading has passed it, so each byte is searched only once.
        if (!nextMark || pos > nextMark) {
            const void *found =
                pos == end ? nullptr : std::memchr(pos, byte, std::size_t(end - pos));
            nextMark = found ? static_cast<const char *>(found) : end;
            markLine = nextMark;
            while (found && markLine != pos && !isLineEnd(markLine[-1]))
                --markLine;
        }
        if (pos < markLine)
            pos = markLine;
    }

private:
    static bool isSeparator(char c) { return c == ',' || isLineEnd(c); }
    static bool isBlank(char c) { return c == ' ' || c == '\t' || isLineEnd(c); }

    // The whole file passes through the reader, while its items are short: it
    // classes 64 bytes at once, one bit for each, and finds where an item ends
    // from those bits rather than byte by byte.
    struct Block
    {
        quint64 quoteOrLineEnd;
        quint64 separator;
    };
    static constexpr qsizetype blockSize = 64; // a bit of each 64-bit word a byte
    // The classing of one block in a build of the byte kernels, chosen once.
    struct Classing;
    using ClassingRunner = Block (*)(Classing &);
    static ClassingRunner chosenClassing();

    // The first byte from `from` on of the kind, or the end.
    template <quint64 Block::*kind> const char *firstOf(const char *from)
    {
        const qsizetype size = end - begin;
        for (qsizetype at = from - begin; at < size;) {
            if (at - blockAt >= blockSize)
                loadBlock(at & ~(blockSize - 1));
            if (const quint64 found = block.*kind >> (at - blockAt))
                return begin + at + std::countr_zero(found);
            at = blockAt + blockSize;
        }
        return end;
    }
    // Classes the block that starts at `at` into `block`.
    void loadBlock(qsizetype at);

    const char *begin;
    const char *pos;
    const char *end;
    ClassingRunner classify;
    qsizetype blockAt = -blockSize;
    Block block{};
    const char *nextMark = nullptr;
    const char *markLine = nullptr;
    bool ended = true;
};

// A category header is an item whose first four characters are "####"; its
// name is the rest, untrimmed.
inline bool isHeader(QByteArrayView item)
{
    // Every item is tested, so the four bytes are compared in place.
    return item.size() >= 4 && std::memcmp(item.data(), "####", 4) == 0;
}
inline QByteArrayView headerName(QByteArrayView header)
{
    return header.sliced(4);
}
// The header of the category, in Windows-1252; empty when Windows-1252
// cannot hold the name.
std::optional<QByteArray> headerFor(const QString &category);

// The bytes that Windows-1252 leaves undefined.
inline constexpr std::array<char, 5> undefinedInWindows1252{'\x81', '\x8D', '\x8F', '\x90', '\x9D'};

// Windows-1252 maps every byte to exactly one character (the bytes it leaves
// undefined decode to the control characters of the same code), so an item's
// length in characters is its length in bytes.
QString decode(QByteArrayView bytes);
// Empty when the text holds a character that Windows-1252 cannot represent.
std::optional<QByteArray> encode(const QString &text);

// The written form of one item: the item in double quotes on a line of its
// own, ended by CR LF.
void appendWrittenItem(QByteArray &out, QByteArrayView item);
// The written form of one item alone: the line a search of a file in the
// written form looks for.
QByteArray writtenLine(QByteArrayView item);

// True when the bytes are all in the written form: each line a double quote,
// bytes that are no double quote, CR or LF, a double quote, CR and LF. Each
// line of such a file is one item, and an item's written line, found anywhere
// in it, is that item.
bool isWrittenForm(QByteArrayView bytes);

// Where the needle first stands in the haystack, or -1: a search that checks
// 64 places at once for the needle's second and last bytes, so it goes fast
// through a word file even for a needle whose bytes are all common there.
qsizetype findBytes(QByteArrayView haystack, QByteArrayView needle);

struct FileError : std::runtime_error
{
    using std::runtime_error::runtime_error;
    FileError(const char *what, const QString &file, const QString &why)
        : std::runtime_error(what), path(file), cause(why)
    {
    }

    // The file and why, when they are known: "cannot write the new word file",
    // "/home/ann/word.SYS", "No space left on device".
    QString path;
    QString cause;
};

// Logs why an operation on the word file failed, with the path and the
// system's own text for the cause, and throws FileError. The log line is
// what tamvory-words prints: "cannot write the new word file PATH: No space
// left on device"; the game adds it to its message as reasonSentence().
[[noreturn]] void fail(const QString &path, const char *what, const QString &cause);
// The same with the system's text for an errno value.
[[noreturn]] void failWithErrno(const QString &path, const char *what, int error);
// Logs and throws that the file is one a save never rewrites, in its own
// line: "PATH: the word file is read-only".
[[noreturn]] void failAsReadOnly(const QString &path);

// The failure's reason as one sentence, for the game's message boxes, in the
// words tamvory-words prints: "Cannot write the new word file PATH: No space
// left on device.", "The word file is read-only: PATH.". Empty when the
// failure names no file.
QString reasonSentence(const std::exception &failure);

} // namespace worddb
