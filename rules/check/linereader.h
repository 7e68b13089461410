// The lines of a word file, read through one buffer, for a check of their
// form: what forEachLine and the check's own reading walk the file with.
#pragma once

#include "rules/worddb/wordstream.h"

#include <QByteArrayView>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

namespace check {

// The word file's own pieces that the check reads with.
using worddb::isUndefinedInWindows1252;
using worddb::longestItem;
using worddb::OpenWordFile;
using worddb::readAt;
using worddb::ReadBuffer;
using worddb::readBufferSize;

// One line of the file, for a check of its form.
struct Line
{
    qint64 number; // counted from 1
    qint64 offset; // of its first byte
    qint64 size;   // its bytes, without the line end
    // The line's bytes when it fits in the buffer, else only its first part.
    QByteArrayView bytes;
    // Its line end: "\r\n", "\r" or "\n", or nothing at the end of the file.
    QByteArrayView end;
    // A double quote, bytes that are no double quote, CR or LF, a double
    // quote, CR and LF: the form the game writes.
    bool writtenForm;
    // Where in the line the first byte stands that Windows-1252 leaves
    // undefined (see undefinedInWindows1252); -1 when there is none.
    qint64 firstUndefinedByte;
};

// The first line end from `from` on, or `to`.
inline const char *firstLineEnd(const char *from, const char *to)
{
    const auto firstOf = [](const char *begin, const char *end, char byte) {
        const void *found = std::memchr(begin, byte, std::size_t(end - begin));
        return found ? static_cast<const char *>(found) : end;
    };
    return firstOf(from, firstOf(from, to, '\n'), '\r');
}

// What forEachLine learns of a line, a piece at a time.
struct LineStats
{
    qint64 size = 0;
    qint64 quotes = 0;
    qint64 firstUndefined = -1;
    char first = 0;
    char last = 0;

    void add(const char *bytes, qsizetype count)
    {
        if (count == 0)
            return;
        if (size == 0)
            first = bytes[0];
        last = bytes[count - 1];
        // Lines are short: one look at each byte beats a search for each kind.
        for (qsizetype i = 0; i < count; ++i) {
            const char byte = bytes[i];
            quotes += byte == '"';
            if (firstUndefined < 0 && quint8(byte) >= 0x81 && quint8(byte) <= 0x9D &&
                isUndefinedInWindows1252(byte))
                firstUndefined = size + i;
        }
        size += count;
    }
};

// The lines of a file, read through one buffer. A line longer than the
// buffer is handed out with its first bytes and what was learnt of the rest.
class LineReader
{
public:
    LineReader(const OpenWordFile &read, qsizetype bufferSize)
        : file(read), buffer(std::max<qsizetype>(bufferSize, 8))
    {
        refill(0);
    }

    // The next line, valid until the next call; false at the end.
    bool next(Line &line)
    {
        for (;;) {
            const qsizetype at =
                firstLineEnd(buffer.data() + start, buffer.data() + used) - buffer.data();
            if (at == used) {
                if (endOfFile) {
                    if (start == used && !longLine)
                        return false;
                    line = handOut(at, 0);
                    return true;
                }
                // A full buffer of one line: its account is kept, its bytes dropped.
                if (start == 0)
                    holdAsLong(used);
                refill(start);
                continue;
            }
            if (buffer[std::size_t(at)] == '\r' && at + 1 == used && !endOfFile) {
                // The CR's LF may be still to come.
                if (start == 0)
                    holdAsLong(at);
                refill(start);
                continue;
            }
            const bool crLf = buffer[std::size_t(at)] == '\r' && at + 1 < used &&
                              buffer[std::size_t(at) + 1] == '\n';
            line = handOut(at, crLf ? 2 : 1);
            return true;
        }
    }

    // The lines from the next one on as far as the buffer holds them, the
    // last perhaps in part, for a walk that takes whole lines at once.
    struct Ahead
    {
        QByteArrayView bytes;
        qint64 offset; // of the first byte
        qint64 number; // of the first line
    };
    Ahead ahead() const
    {
        return {QByteArrayView(buffer.data() + start, buffer.data() + used), bufferOffset + start,
                number};
    }
    // Goes on after `count` whole lines of ahead(), which end right before `to`.
    void pass(const char *to, qint64 count)
    {
        start = to - buffer.data();
        number += count;
    }

private:
    // Moves the bytes from `from` on to the buffer's start and reads more.
    void refill(qsizetype from)
    {
        std::memmove(buffer.data(), buffer.data() + from, std::size_t(used - from));
        bufferOffset += from;
        used -= from;
        start -= from;
        const qint64 wanted = buffer.size() - used;
        const qint64 got = endOfFile ? 0
                                     : readAt(file.descriptor(), file.path(), buffer.data() + used,
                                              wanted, bufferOffset + used);
        used += qsizetype(got);
        endOfFile = endOfFile || got < wanted;
    }

    // Takes the line's bytes in the buffer up to `upTo` into the long line's account.
    void holdAsLong(qsizetype upTo)
    {
        if (!longLine) {
            longLine = true;
            longOffset = bufferOffset + start;
            longStats = LineStats();
        }
        const qsizetype headBefore = std::min<qint64>(longStats.size, longestItem);
        const qsizetype headAdded = std::min<qsizetype>(longestItem - headBefore, upTo - start);
        std::memcpy(longHead.data() + headBefore, buffer.data() + start, std::size_t(headAdded));
        longStats.add(buffer.data() + start, upTo - start);
        start = upTo;
    }

    // The line from `start` to `at`, with its line end of endSize bytes.
    Line handOut(qsizetype at, qsizetype endSize)
    {
        LineStats stats;
        QByteArrayView bytes;
        qint64 offset;
        if (longLine) {
            holdAsLong(at);
            stats = longStats;
            offset = longOffset;
            bytes = QByteArrayView(longHead.data(), std::min<qint64>(stats.size, longestItem));
        } else {
            stats.add(buffer.data() + start, at - start);
            offset = bufferOffset + start;
            bytes = QByteArrayView(buffer.data() + start, at - start);
        }
        const QByteArrayView end(buffer.data() + at, endSize);
        const bool writtenForm = stats.size >= 2 && stats.first == '"' && stats.last == '"' &&
                                 stats.quotes == 2 && end == "\r\n";
        longLine = false;
        start = at + endSize;
        return {number++, offset, stats.size, bytes, end, writtenForm, stats.firstUndefined};
    }

    const OpenWordFile &file;
    ReadBuffer buffer;
    qint64 bufferOffset = 0;
    qsizetype used = 0;
    qsizetype start = 0; // where the current line, or its rest, starts in the buffer
    bool endOfFile = false;
    qint64 number = 1;
    // A line longer than the buffer: what was seen of it before.
    bool longLine = false;
    qint64 longOffset = 0;
    LineStats longStats;
    std::array<char, longestItem> longHead{};
};

// Calls onLine with every line of the file, in order, until it returns false.
// Lines without a byte (a file's last line end is followed by none) are not
// passed. Throws FileError when the file cannot be read.
inline void forEachLine(const OpenWordFile &file, const std::function<bool(const Line &)> &onLine,
                        qsizetype bufferSize = readBufferSize)
{
    LineReader lineReader(file, bufferSize);
    for (Line line; lineReader.next(line);) {
        if (!onLine(line))
            return;
    }
}

} // namespace check
