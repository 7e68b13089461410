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
    failWithErrno(path, QT_TRANSLATE_NOOP("FileError", "cannot look at the word file"), errno);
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
            failWithErrno(path, QT_TRANSLATE_NOOP("FileError", "cannot read the word file"), errno);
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
        failWithErrno(path, QT_TRANSLATE_NOOP("FileError", "cannot open the word file"), errno);
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        failWithErrno(path, QT_TRANSLATE_NOOP("FileError", "cannot look at the word file"), error);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        fail(path, QT_TRANSLATE_NOOP("FileError", "the word file is no regular file"),
             QString::fromLatin1(kindOf(status.st_mode)));
    }
    openedAs = stampFrom(status);
}

OpenWordFile::OpenWordFile(int descriptor, const QString &shownName)
    : name(shownName), fd(descriptor), owned(false)
{
    struct stat status;
    if (::fstat(fd, &status) != 0)
        failWithErrno(name, QT_TRANSLATE_NOOP("FileError", "cannot look at the word file"), errno);
    openedAs = stampFrom(status);
}

OpenWordFile::~OpenWordFile()
{
    if (owned)
        ::close(fd);
}

WordFileReader::WordFileReader(const OpenWordFile &file, LineNumbers lines, qsizetype bufferSize,
                               ReadFrom from)
    : fd(file.descriptor()), path(file.path()), countLines(lines == LineNumbers::Count),
      buffer(std::max<qsizetype>(bufferSize, 8)), bufferOffset(from.offset), line(from.line)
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
