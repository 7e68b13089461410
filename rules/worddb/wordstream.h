// Reading a word file as a stream: through one fixed buffer, so that memory
// does not grow with the file and another program truncating or rewriting the
// file while it is read can only shorten what is read, never crash the game.
//
// This is the engine New Game, Add Word and the tamvory-words tool read with.
#pragma once

#include "rules/worddb/wordfile.h"

#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace worddb {

// The longest item the game holds, decodes or draws, in characters (bytes, in
// Windows-1252). A longer item is passed over by New Game and copied through
// by a rewrite from the file itself, never held whole.
inline constexpr qsizetype longestItem = 64;

// The reading buffer. A line longer than this is read in parts, cut between
// its items; an item longer than this is passed over in the file.
inline constexpr qsizetype readBufferSize = qsizetype(1) << 20;

// The reading buffer's bytes, left unset until the file fills them: setting a
// megabyte first would cost as much as reading a small file.
class ReadBuffer
{
public:
    explicit ReadBuffer(qsizetype size)
        : bytes(std::make_unique_for_overwrite<char[]>(std::size_t(size))), count(size)
    {
    }
    char *data() { return bytes.get(); }
    const char *data() const { return bytes.get(); }
    qsizetype size() const { return count; }
    char operator[](std::size_t at) const { return bytes[at]; }

private:
    std::unique_ptr<char[]> bytes;
    qsizetype count;
};

// One item of the file.
struct Item
{
    // The item's bytes when whole(); of a longer item its first longestItem
    // bytes, enough to tell a header. Valid until the reader moves on.
    QByteArrayView head;
    qint64 offset; // where its first byte stands in the file
    qint64 size;   // its length in bytes, which is its length in characters
    qint64 line;   // its line, counted from 1; 0 unless the reader counts lines

    bool whole() const { return size <= longestItem; }
};

// What tells one state of a file from another: which file it is, its size and
// when it was last changed.
struct FileStamp
{
    quint64 device;
    quint64 inode;
    qint64 size;
    qint64 changedSeconds;
    qint64 changedNanoseconds;
    bool operator==(const FileStamp &) const = default;
};

// The stamp of the file at the path now; empty when nothing is there.
// Throws FileError when the path cannot be looked at.
std::optional<FileStamp> stampOf(const QString &path);

// The bytes at the offset of the descriptor's file, up to `size` of them:
// fewer only where the file ends. A read a signal interrupted is made again;
// one that fails throws FileError, naming the path.
qint64 readAt(int descriptor, const QString &path, char *into, qint64 size, qint64 offset);

// Writes every byte at the descriptor's position, however many calls it
// takes; a write that fails throws FileError with `what`, naming the path.
void writeAll(int descriptor, const QString &path, const char *bytes, qint64 size,
              const char *what);

// A word file open for reading. It is opened without blocking and then looked
// at through the open descriptor, so a FIFO, a device or a directory in its
// place is refused at once, and nothing can swap the file between the check
// and the reading. Throws FileError when it is missing, unreadable or no
// regular file.
class OpenWordFile
{
public:
    explicit OpenWordFile(const QString &path);
    // An open descriptor of any readable file, such as one in memory; the
    // caller keeps it open and closes it.
    explicit OpenWordFile(int descriptor, const QString &shownName);
    ~OpenWordFile();
    OpenWordFile(const OpenWordFile &) = delete;
    OpenWordFile &operator=(const OpenWordFile &) = delete;

    int descriptor() const { return fd; }
    const QString &path() const { return name; }
    // The descriptor, for the caller to close: this object no longer will.
    int release()
    {
        owned = false;
        return fd;
    }
    // The file as it was when it was opened.
    const FileStamp &stamp() const { return openedAs; }

private:
    QString name;
    int fd;
    bool owned;
    FileStamp openedAs;
};

// Where a chunk of the file comes from: the reader hands out the file as
// chunks, each of whole items, in file order.
struct Chunk
{
    enum Kind {
        Lines,    // whole lines: the chunk ends where a line ends, or at the file's end
        LinePart, // a part of a line longer than the buffer, ending right after a comma
        LongItem, // one item longer than the buffer (or followed by that much), in longItem
    };
    Kind kind;
    QByteArrayView bytes; // empty for LongItem
    qint64 offset;        // where bytes start in the file
};

// Where a reading starts: at a line's first byte, and that line's number.
struct ReadFrom
{
    qint64 offset;
    qint64 line;
};

// The items of a word file, read through the fixed buffer, by the rules of
// ItemReader; each item with its place in the file.
class WordFileReader
{
public:
    enum class LineNumbers { Skip, Count };
    explicit WordFileReader(const OpenWordFile &file, LineNumbers lines = LineNumbers::Skip,
                            qsizetype bufferSize = readBufferSize, ReadFrom from = {0, 1});

    // The next item, false at the end of the file. A read that fails throws
    // FileError; a file that shrinks while it is read just ends sooner.
    Q_ALWAYS_INLINE bool next(Item &item)
    {
        if (inChunk && !items.atEnd()) {
            itemFromChunk(item, items.next());
            return true;
        }
        return nextFromNewChunk(item);
    }

    // Passes over the items of the lines from here on that do not hold the
    // byte, as ItemReader::skipLinesWithout does (New Game skips the lines of
    // other categories, which hold no "#").
    void skipLinesWithout(char byte)
    {
        if (inChunk)
            items.skipLinesWithout(byte);
    }

    // The chunk-wise reading, for whoever handles whole chunks at once: the
    // next chunk, false at the end; its items follow through nextInChunk().
    // next() and skipLinesWithout() go on from wherever these leave off.
    bool nextChunk();
    const Chunk &chunk() const { return current; }
    const Item &longItem() const { return longOne; }
    bool nextInChunk(Item &item);
    // Goes on with the items of the chunk from that line's start on, as if
    // the items before it had been read.
    void goOnInChunkAt(const char *lineStart)
    {
        items = ItemReader(QByteArrayView(lineStart, current.bytes.data() + current.bytes.size()));
    }
    // Where the reading stands in the file: at its end, once next() or
    // nextChunk() has returned false, how many bytes the file held.
    qint64 offset() const { return bufferOffset + consumed; }
    // The whole buffer's bytes from the chunk's start on: a chunk of Lines is
    // followed there by the next line end when there is one in the buffer.
    QByteArrayView bufferFromChunk() const;

private:
    bool nextFromNewChunk(Item &item);
    Q_ALWAYS_INLINE void itemFromChunk(Item &item, QByteArrayView bytes)
    {
        item.size = bytes.size();
        item.head = bytes.size() <= longestItem ? bytes : bytes.first(longestItem);
        item.offset = current.offset + (bytes.data() - current.bytes.data());
        item.line = countLines ? lineAt(bytes.data()) : 0;
    }
    qint64 lineAt(const char *at);
    void fill();
    void readLongItem();
    // Passes over the bytes from `at` on, refilling the buffer as it goes,
    // up to the first for which stop() is true, which it returns with `at`
    // on it; each() is told every byte passed and its offset. 0 at the end.
    template <typename Stop, typename Each> char passOver(qsizetype &at, Stop stop, Each each);

    int fd;
    QString path;
    bool countLines;
    ReadBuffer buffer;
    qsizetype used = 0;     // bytes in the buffer
    qsizetype consumed = 0; // of them, handed out in chunks
    qint64 bufferOffset = 0;
    bool endOfFile = false;
    Chunk current{Chunk::Lines, {}, 0};
    bool inChunk = false;
    bool longPending = false;
    ItemReader items{QByteArrayView()};
    Item longOne{};
    std::array<char, longestItem> longHead{};
    // Line counting: the line of the last place counted, and that place.
    qint64 line = 1;
    const char *counted = nullptr;
};

// The whole file, copied, for files known to be small; it is open only during
// the call. Throws FileError when the file is missing, unreadable or no
// regular file.
QByteArray readWordFile(const QString &path);

// True for the bytes that Windows-1252 leaves undefined.
inline bool isUndefinedInWindows1252(char byte)
{
    return std::ranges::find(undefinedInWindows1252, byte) != undefinedInWindows1252.end();
}

} // namespace worddb
