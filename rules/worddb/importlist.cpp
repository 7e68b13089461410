#include "rules/worddb/importlist.h"

#include "rules/worddb/utfbytes.h"
#include "rules/worddb/wordfile.h"

#include <QBuffer>
#include <cstring>

namespace worddb {

// ---- import ----

namespace {
// The table's first place for a hash: its bits mixed, so that the low ones
// that pick the place depend on all of them.
std::size_t spread(quint32 hash)
{
    return std::size_t((quint64(hash) * 0x9E3779B97F4A7C15u) >> 32);
}
} // namespace

std::size_t ImportList::slotOf(QByteArrayView word, quint32 hash) const
{
    const std::size_t mask = places.size() - 1;
    for (std::size_t at = spread(hash) & mask;; at = (at + 1) & mask) {
        const Slot &slot = places[at];
        if (slot.word == 0 || (slot.hash == hash && accepted[slot.word - 1] == word))
            return at;
    }
}

qsizetype ImportList::indexOf(QByteArrayView word) const
{
    if (places.empty())
        return -1;
    return qsizetype(places[slotOf(word, quint32(qHash(word)))].word) - 1;
}

void ImportList::grow()
{
    std::vector<Slot> old(std::max<std::size_t>(1024, 2 * places.size()), Slot{0, 0});
    old.swap(places);
    const std::size_t mask = places.size() - 1;
    for (const Slot &slot : old) {
        if (slot.word == 0)
            continue;
        std::size_t at = spread(slot.hash) & mask;
        while (places[at].word != 0)
            at = (at + 1) & mask;
        places[at] = slot;
    }
}

qsizetype ImportList::take(QByteArrayView word, qint64 line)
{
    // Kept at most half full, so that a search ends soon at a free place.
    if (2 * (accepted.size() + 1) > places.size())
        grow();
    const quint32 hash = quint32(qHash(word));
    Slot &slot = places[slotOf(word, hash)];
    if (slot.word != 0) {
        ++repeated;
        return qsizetype(slot.word) - 1;
    }
    accepted.push_back(store.keep(word));
    firstLines.push_back(line);
    slot = {hash, quint32(accepted.size())};
    return -1;
}

namespace {

// The first line end in the bytes, LF or CR, or null.
const char *lineEndIn(const char *from, const char *to)
{
    const char *end = std::find_if(from, to, [](char c) { return c == '\n' || c == '\r'; });
    return end == to ? nullptr : end;
}

// The lines of a list, cut from one fixed buffer: a line longer than
// longestListLine is passed over, only its start and length kept. A line ends
// with LF, CR LF or CR alone.
class ListLines
{
public:
    explicit ListLines(QIODevice &list) : device(list) {}

    struct ListLine
    {
        qint64 number = 0;
        QByteArrayView bytes; // without its line end; only the start of a long one
        qint64 size = 0;
        bool hasNul = false;
    };

    // The next line, false at the end of the list or when reading failed.
    bool next(ListLine &line)
    {
        if (!fillToLineEnd())
            return false;
        // The LF of a CR LF whose CR ended the line before, in this reading
        // or the last.
        if (lineFeedPending) {
            lineFeedPending = false;
            if (buffer[std::size_t(at)] == '\n') {
                ++at;
                if (!fillToLineEnd())
                    return false;
            }
        }
        line.number = ++number;
        const char *start = buffer.data() + at;
        const char *end = lineEnd;
        const qsizetype held = end ? end - start : used - at;
        line.bytes = QByteArrayView(start, std::min(held, longestListLine + 1));
        line.size = held;
        line.hasNul = std::memchr(start, 0, std::size_t(held)) != nullptr;
        at += held;
        if (end) {
            ++at;
            lineFeedPending = *end == '\r';
            return true;
        }
        // A line longer than the buffer: the rest of it is read and passed
        // over, unless a NUL refuses the whole list anyway.
        if (!atEnd && !line.hasNul)
            passOverRestOfLine(line);
        return true;
    }

    bool failed() const { return readFailed; }

private:
    // Reads until the buffer holds a line end or is full, or the list ends;
    // false when nothing is left.
    bool fillToLineEnd()
    {
        lineEnd = lineEndIn(buffer.data() + at, buffer.data() + used);
        while (!atEnd && !lineEnd) {
            if (at > 0) {
                std::memmove(buffer.data(), buffer.data() + at, std::size_t(used - at));
                used -= at;
                at = 0;
            }
            if (used == qsizetype(buffer.size()))
                break;
            readMore();
            lineEnd = lineEndIn(buffer.data() + at, buffer.data() + used);
        }
        return at < used;
    }

    void readMore()
    {
        const qint64 got = device.read(buffer.data() + used, qint64(buffer.size()) - used);
        if (got < 0)
            readFailed = true;
        if (got <= 0)
            atEnd = true;
        else
            used += qsizetype(got);
    }

    void passOverRestOfLine(ListLine &line)
    {
        // Keep the line's start at the front, where the view points.
        std::memmove(buffer.data(), line.bytes.data(), std::size_t(line.bytes.size()));
        line.bytes = QByteArrayView(buffer.data(), line.bytes.size());
        const qsizetype keptBytes = line.bytes.size();
        for (;;) {
            used = keptBytes;
            at = keptBytes;
            readMore();
            if (atEnd)
                return;
            const char *from = buffer.data() + keptBytes;
            const char *end = lineEndIn(from, buffer.data() + used);
            const qsizetype passed = end ? end - from : used - keptBytes;
            line.size += passed;
            line.hasNul = std::memchr(from, 0, std::size_t(passed)) != nullptr;
            if (line.hasNul)
                return;
            if (end) {
                at = keptBytes + passed + 1;
                lineFeedPending = *end == '\r';
                return;
            }
        }
    }

    QIODevice &device;
    std::array<char, 1 << 16> buffer;
    qsizetype used = 0;
    qsizetype at = 0;
    qint64 number = 0;
    bool atEnd = false;
    bool readFailed = false;
    bool lineFeedPending = false;  // the last line ended with a CR
    const char *lineEnd = nullptr; // the first line end from `at`, as fillToLineEnd found it
};

// What is told of a list's lines as they are read.
struct LineSinks
{
    const RefusalSink &refused;
    const RepeatSink &repeats;
};

// A line that holds words between commas, semicolons or tabs, as a list
// written on one line or a table's columns do, refused: one word a line.
std::optional<ImportRefusal> severalWords(qint64 number, const QString &text)
{
    ImportRefusal refusal{number, LineRefusal::SeveralWords, text};
    bool inWord = false;
    for (const QChar c : text) {
        if (c == u',' || c == u';' || c == u'\t') {
            refusal.separators += c;
            inWord = false;
        } else if (c != u' ' && !inWord) {
            ++refusal.words;
            inWord = true;
        }
    }
    return refusal.words > 1 ? std::optional(refusal) : std::nullopt;
}

// One line of a list through the checks: its word taken, or its refusal told.
void takeLine(ImportList &list, qint64 number, QByteArrayView bytes, const QString &category,
              const LineSinks &tell)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!bytes.isEmpty() && isBlank(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && isBlank(bytes.back()))
        bytes.chop(1);
    if (bytes.isEmpty())
        return;
    const auto refuse = [&](ImportRefusal refusal) {
        ++list.refused;
        if (tell.refused)
            tell.refused(refusal);
    };
    if (const qsizetype bad = firstNonUtf8Byte(bytes); bad >= 0) {
        refuse({number, LineRefusal::NotUtf8, QString::fromLatin1(bytes), bad});
        return;
    }
    const QString text = QString::fromUtf8(bytes);
    // UTF-16 takes fewer code units than UTF-8 bytes only beyond ASCII.
    if (text.size() != bytes.size())
        ++list.nonAsciiUtf8Lines;
    // Most lines hold no separator: only those are looked at word by word.
    const bool separated = std::any_of(bytes.begin(), bytes.end(),
                                       [](char c) { return c == ',' || c == ';' || c == '\t'; });
    if (std::optional<ImportRefusal> several =
            separated ? severalWords(number, text) : std::nullopt) {
        refuse(std::move(*several));
        return;
    }
    const auto control =
        std::find_if(text.begin(), text.end(), [](QChar c) { return isControl(c.unicode()); });
    if (control != text.end()) {
        refuse({number, LineRefusal::ControlCharacter, text, control - text.begin()});
        return;
    }
    const QString word = preparedWord(text);
    if (const std::optional<AddWordOutcome> refusal = refusalBeforeReading(word, category)) {
        refuse({number, LineRefusal::Word, text, -1, *refusal});
        return;
    }
    // The checks let through only words that Windows-1252 holds.
    const QByteArray stored = *encode(word);
    if (const qsizetype earlier = list.take(stored, number); earlier >= 0 && tell.repeats)
        tell.repeats({number, list.lineOf(earlier), stored});
}

} // namespace

ImportList readImportList(QIODevice &device, const QString &category, const RefusalSink &refused,
                          const RepeatSink &repeats)
{
    const LineSinks tell{refused, repeats};
    ImportList list;
    ListLines lines(device);
    ListLines::ListLine line;
    while (lines.next(line)) {
        QByteArrayView bytes = line.bytes;
        if (line.number == 1 && startsWithUtf16Mark(bytes)) {
            list.fault = ListFault::Utf16;
        } else if (line.hasNul) {
            list.fault = ListFault::Binary;
        } else if (line.size > longestListLine) {
            ++list.refused;
            if (refused)
                refused({line.number, LineRefusal::TooLong,
                         QString::fromUtf8(bytes.first(std::min<qsizetype>(bytes.size(), 40))), -1,
                         AddWordOutcome::Added, line.size});
            continue;
        } else {
            if (line.number == 1 && bytes.startsWith("\xEF\xBB\xBF"))
                bytes = bytes.sliced(3);
            takeLine(list, line.number, bytes, category, tell);
            continue;
        }
        list.faultLine = line.number;
        return list;
    }
    if (lines.failed()) {
        list.fault = ListFault::ReadError;
        list.faultText = device.errorString();
    }
    return list;
}

ImportList importList(QByteArrayView listBytes, const QString &category, const RefusalSink &refused,
                      const RepeatSink &repeats)
{
    // Read in place: a read-only buffer never writes to the bytes.
    QByteArray bytes = QByteArray::fromRawData(listBytes.data(), listBytes.size());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readImportList(buffer, category, refused, repeats);
}

} // namespace worddb
