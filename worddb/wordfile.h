// The word file: a sequence of items, grouped under "####" category headers,
// stored as 8-bit Windows-1252 text.
//
// Items are read as byte slices of the file, so a rewrite puts back every item
// it did not add exactly as it was stored, whatever bytes it holds. Text is
// decoded only where the game needs it as text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace worddb {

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
    explicit ItemReader(QByteArrayView bytes) : pos(bytes.begin()), end(bytes.end()) {}

    // True when no item is left to read.
    bool atEnd()
    {
        while (pos != end && isBlank(*pos))
            ++pos;
        return pos == end;
    }

    // The next item; call only when atEnd() is false.
    QByteArrayView next()
    {
        const char *start;
        const char *stop;
        if (*pos == '"') {
            start = ++pos;
            while (pos != end && *pos != '"' && !isLineEnd(*pos))
                ++pos;
            stop = pos;
            skipToSeparator();
        } else {
            start = pos;
            skipToSeparator();
            stop = pos;
            while (stop != start && (stop[-1] == ' ' || stop[-1] == '\t'))
                --stop;
        }
        if (pos != end && *pos == ',')
            ++pos;
        return QByteArrayView(start, stop - start);
    }

private:
    static bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
    static bool isBlank(char c) { return c == ' ' || c == '\t' || isLineEnd(c); }

    void skipToSeparator()
    {
        while (pos != end && *pos != ',' && !isLineEnd(*pos))
            ++pos;
    }

    const char *pos;
    const char *end;
};

// A category header is an item whose first four characters are "####"; its
// name is the rest, untrimmed.
inline bool isHeader(QByteArrayView item)
{
    return item.startsWith("####");
}
inline QByteArrayView headerName(QByteArrayView header)
{
    return header.sliced(4);
}

// Windows-1252 maps every byte to exactly one character (the bytes it leaves
// undefined decode to the control characters of the same code), so an item's
// length in characters is its length in bytes.
QString decode(QByteArrayView bytes);
// Empty when the text holds a character that Windows-1252 cannot represent.
std::optional<QByteArray> encode(const QString &text);

// Every item of the file's bytes, decoded, in file order.
QStringList readItems(QByteArrayView bytes);

// The written form of one item: the item in double quotes on a line of its
// own, ended by CR LF.
void appendWrittenItem(QByteArray &out, QByteArrayView item);

struct FileError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The whole file; it is open only during the call. Throws FileError when the
// file is missing or cannot be read.
QByteArray readWordFile(const QString &path);
// Replaces the file with the given bytes through a file written beside it, so
// the old file stays whole until the new one is complete. Throws FileError.
void replaceWordFile(const QString &path, QByteArrayView bytes);

} // namespace worddb
