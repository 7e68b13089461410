#include "rules/worddb/wordstream.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace worddb {

namespace {

FileStamp stampFrom(const struct stat &status)
{
    return {quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
            qint64(status.st_mtim.tv_sec), qint64(status.st_mtim.tv_nsec)};
}

const char *kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "no regular file";
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// The first byte from `from` on that is the byte, or `to`.
const char *find(const char *from, const char *to, char byte)
{
    const void *found = std::memchr(from, byte, std::size_t(to - from));
    return found ? static_cast<const char *>(found) : to;
}

// The first line end from `from` on, or `to`.
const char *firstLineEnd(const char *from, const char *to)
{
    const char *lf = find(from, to, '\n');
    return find(from, lf, '\r');
}

// The last line end in the bytes, or -1.
qsizetype lastLineEnd(const char *bytes, qsizetype size)
{
    const void *lf = memrchr(bytes, '\n', std::size_t(size));
    const qsizetype afterLf = lf ? static_cast<const char *>(lf) - bytes + 1 : 0;
    const void *cr = memrchr(bytes + afterLf, '\r', std::size_t(size - afterLf));
    if (cr)
        return static_cast<const char *>(cr) - bytes;
    return afterLf - 1;
}

} // namespace

std::optional<FileStamp> stampOf(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return stampFrom(status);
    if (errno == ENOENT)
        return std::nullopt;
    failWithErrno(path, "cannot look at the word file", errno);
}

qint64 readAt(int descriptor, const QString &path, char *into, qint64 size, qint64 offset)
{
    qint64 got = 0;
    while (got < size) {
        const ssize_t part =
            ::pread(descriptor, into + got, std::size_t(size - got), off_t(offset + got));
        if (part < 0 && errno == EINTR)
            continue;
        if (part < 0)
            failWithErrno(path, "cannot read the word file", errno);
        if (part == 0)
            break;
        got += part;
    }
    return got;
}

void writeAll(int descriptor, const QString &path, const char *bytes, qint64 size, const char *what)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, bytes, std::size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            failWithErrno(path, what, errno);
        bytes += written;
        size -= written;
    }
}

OpenWordFile::OpenWordFile(const QString &path) : name(path), owned(true)
{
    // Without O_NONBLOCK, opening a FIFO that no one writes would wait for good.
    fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        failWithErrno(path, "cannot open the word file", errno);
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        failWithErrno(path, "cannot look at the word file", error);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        fail(path, "the word file is no regular file", QString::fromLatin1(kindOf(status.st_mode)));
    }
    openedAs = stampFrom(status);
}

OpenWordFile::OpenWordFile(int descriptor, const QString &shownName)
    : name(shownName), fd(descriptor), owned(false)
{
    struct stat status;
    if (::fstat(fd, &status) != 0)
        failWithErrno(name, "cannot look at the word file", errno);
    openedAs = stampFrom(status);
}

OpenWordFile::~OpenWordFile()
{
    if (owned)
        ::close(fd);
}

WordFileReader::WordFileReader(const OpenWordFile &file, LineNumbers lines, qsizetype bufferSize)
    : fd(file.descriptor()), path(file.path()), countLines(lines == LineNumbers::Count),
      buffer(std::max<qsizetype>(bufferSize, 8))
{
}

void WordFileReader::fill()
{
    const qsizetype kept = used - consumed;
    std::memmove(buffer.data(), buffer.data() + consumed, std::size_t(kept));
    bufferOffset += consumed;
    used = kept;
    consumed = 0;
    const auto size = qsizetype(buffer.size());
    if (!endOfFile && used < size) {
        // By offset rather than from the descriptor's position, so a rewrite
        // can copy from the same descriptor at the same time.
        used += qsizetype(readAt(fd, path, buffer.data() + used, size - used, bufferOffset + used));
        endOfFile = used < size;
    }
}

qint64 WordFileReader::lineAt(const char *at)
{
    // A CR followed by an LF ends its line there, so only the LF counts. The
    // bytes between two items are few: one look at each beats two searches.
    const char *bufferEnd = buffer.data() + used;
    for (; counted < at; ++counted) {
        if (*counted == '\n' ||
            (*counted == '\r' && (counted + 1 == bufferEnd || counted[1] != '\n')))
            ++line;
    }
    return line;
}

bool WordFileReader::nextChunk()
{
    if (inChunk && countLines && current.kind != Chunk::LongItem)
        lineAt(current.bytes.data() + current.bytes.size());
    inChunk = false;
    longPending = false;
    items = ItemReader(QByteArrayView());
    fill();
    if (used == 0)
        return false;
    const char *data = buffer.data();
    qsizetype cut = used;
    Chunk::Kind kind = Chunk::Lines;
    if (!endOfFile) {
        const qsizetype last = lastLineEnd(data, used);
        if (last >= 0 && !(data[last] == '\r' && last == used - 1)) {
            cut = last + 1;
        } else if (last >= 0) {
            // A CR at the buffer's end may have its LF still to come: the
            // chunk ends before it, at the line end before it when there is one.
            const qsizetype before = lastLineEnd(data, last);
            cut = before >= 0 ? before + 1 : last;
        } else {
            // A line longer than the buffer: cut it right before the item that
            // runs into the buffer's end, or take that item in the file.
            kind = Chunk::LinePart;
            ItemReader reader(QByteArrayView(data, used));
            while (!reader.atEnd()) {
                const char *start = reader.position();
                reader.next();
                if (!reader.lastEnded()) {
                    cut = start - data;
                    break;
                }
            }
            if (cut == 0) {
                readLongItem();
                current = {Chunk::LongItem, {}, longOne.offset};
                inChunk = true;
                longPending = true;
                return true;
            }
        }
    }
    current = {kind, QByteArrayView(data, cut), bufferOffset};
    consumed = cut;
    items = ItemReader(current.bytes);
    inChunk = true;
    counted = data;
    return true;
}

template <typename Stop, typename Each>
char WordFileReader::passOver(qsizetype &at, Stop stop, Each each)
{
    for (;;) {
        for (; at < used; ++at) {
            const char c = buffer[std::size_t(at)];
            if (stop(c))
                return c;
            each(c, bufferOffset + at);
        }
        consumed = used;
        fill();
        at = 0;
        if (used == 0)
            return 0;
    }
}

void WordFileReader::readLongItem()
{
    // The item starts the buffer. Its bytes are passed over in the file, but
    // for the head; the buffer is emptied and refilled as often as it takes.
    const bool quoted = buffer[0] == '"';
    qsizetype at = quoted ? 1 : 0;
    const qint64 start = bufferOffset + at;
    qint64 lastNonBlank = start; // after the last byte that is no space or tab
    qsizetype headSize = 0;
    // The item's own bytes, up to its closing quote or separator.
    char terminator = passOver(
        at, [quoted](char c) { return isLineEnd(c) || c == (quoted ? '"' : ','); },
        [&](char c, qint64 offset) {
            if (headSize < longestItem)
                longHead[std::size_t(headSize++)] = c;
            if (c != ' ' && c != '\t')
                lastNonBlank = offset + 1;
        });
    const qint64 contentEnd = bufferOffset + at;
    // After a closing quote, everything up to the separator is passed over.
    if (terminator == '"') {
        ++at;
        terminator = passOver(
            at, [](char c) { return isLineEnd(c) || c == ','; }, [](char, qint64) {});
    }
    // A comma is the item's own; a line end is left for the next chunk.
    consumed = terminator == ',' ? at + 1 : at;
    longOne.offset = start;
    longOne.size = quoted ? contentEnd - start : lastNonBlank - start;
    longOne.head = QByteArrayView(longHead.data(), std::min<qint64>(longOne.size, longestItem));
    longOne.line = countLines ? line : 0;
}

bool WordFileReader::nextInChunk(Item &item)
{
    if (!inChunk)
        return false;
    if (current.kind == Chunk::LongItem) {
        if (!longPending)
            return false;
        longPending = false;
        item = longOne;
        return true;
    }
    if (items.atEnd())
        return false;
    itemFromChunk(item, items.next());
    return true;
}

bool WordFileReader::nextFromNewChunk(Item &item)
{
    for (;;) {
        if (nextInChunk(item))
            return true;
        if (!nextChunk())
            return false;
    }
}

QByteArrayView WordFileReader::bufferFromChunk() const
{
    if (current.kind == Chunk::LongItem)
        return {};
    return QByteArrayView(current.bytes.data(), buffer.data() + used - current.bytes.data());
}

namespace {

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

} // namespace

void forEachLine(const OpenWordFile &file, const std::function<bool(const Line &)> &onLine,
                 qsizetype bufferSize)
{
    LineReader lines(file, bufferSize);
    for (Line line; lines.next(line);) {
        if (!onLine(line))
            return;
    }
}

QByteArray readWordFile(const QString &path)
{
    const OpenWordFile file(path);
    QByteArray bytes;
    constexpr qsizetype piece = 65536;
    for (;;) {
        const qsizetype had = bytes.size();
        bytes.resize(had + piece);
        const qint64 got = readAt(file.descriptor(), path, bytes.data() + had, piece, had);
        bytes.resize(had + qsizetype(got));
        if (got < piece)
            return bytes;
    }
}

} // namespace worddb
