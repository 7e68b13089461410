// The reader target, kept fast: reads word files made of any bytes and checks
//  - that the fast in-memory reader yields exactly the items of the plain
//    reference reader, in every build of the byte kernels this processor runs;
//  - that the streaming reader, through buffers small enough for lines and
//    items to fall across their edges, yields the same items at the same
//    places, on the same lines, with an item longer than the game holds cut
//    to its head;
//  - that the lines it reports cover the file and are told written or not
//    as they are.
// The heavier checks, of New Game and Add Word and of reading with a buffer
// that holds the whole file, are in wordfile_rules_fuzzer.
#include "fuzzcheck.h"
#include "referencereader.h"

#include "rules/check/linereader.h"
#include "rules/scan/builds.h"
#include "rules/worddb/wordstream.h"

#include <cstdint>

namespace {

NOT_STEERING bool sameSlices(const std::vector<QByteArrayView> &a,
                             const std::vector<QByteArrayView> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].data() != b[i].data() || a[i].size() != b[i].size())
            return false;
    }
    return true;
}

// The line of the byte at the offset: CR LF, a lone CR and a lone LF each end one.
class LineCounter
{
public:
    explicit LineCounter(QByteArrayView bytes) : bytes(bytes) {}
    NOT_STEERING qint64 lineAt(qint64 offset)
    {
        for (; at < offset; ++at) {
            if (bytes[at] == '\n' ||
                (bytes[at] == '\r' && (at + 1 == bytes.size() || bytes[at + 1] != '\n')))
                ++line;
        }
        return line;
    }

private:
    QByteArrayView bytes;
    qint64 at = 0;
    qint64 line = 1;
};

void checkStreamed(QByteArrayView bytes, const std::vector<QByteArrayView> &items,
                   const worddb::OpenWordFile &file, qsizetype bufferSize)
{
    worddb::WordFileReader reader(file, worddb::WordFileReader::LineNumbers::Count, bufferSize);
    LineCounter lines(bytes);
    std::size_t count = 0;
    for (worddb::Item item; reader.next(item); ++count) {
        require(count < items.size(), "the stream yields more items");
        const QByteArrayView expected = items[count];
        const qint64 offset = expected.data() - bytes.data();
        require(item.offset == offset && item.size == expected.size(),
                "the stream yields an item elsewhere");
        require(item.head == expected.first(std::min(expected.size(), worddb::longestItem)),
                "the stream yields other bytes");
        require(item.line == lines.lineAt(offset), "the stream counts lines otherwise");
    }
    require(count == items.size(), "the stream yields fewer items");
}

void checkLines(QByteArrayView bytes, const worddb::OpenWordFile &file, qsizetype bufferSize)
{
    qint64 expectedOffset = 0;
    qint64 expectedNumber = 1;
    check::forEachLine(
        file,
        [&](const check::Line &line) {
            require(line.number == expectedNumber++ && line.offset == expectedOffset,
                    "a line is missed");
            const QByteArrayView inFile = bytes.sliced(line.offset, line.size);
            require(line.bytes == inFile.first(line.bytes.size()), "a line's bytes differ");
            require(!inFile.contains('\r') && !inFile.contains('\n'), "a line holds a line end");
            const QByteArrayView rest = bytes.sliced(line.offset + line.size);
            require(line.end == (rest.startsWith("\r\n")
                                     ? rest.first(2)
                                     : rest.first(std::min<qsizetype>(rest.size(), 1))),
                    "a line end is told wrongly");
            const bool written = line.end == "\r\n" && inFile.size() >= 2 &&
                                 inFile.startsWith('"') && inFile.endsWith('"') &&
                                 inFile.count('"') == 2;
            require(line.writtenForm == written, "a line's form is told wrongly");
            expectedOffset = line.offset + line.size + line.end.size();
            return true;
        },
        bufferSize);
    require(expectedOffset == bytes.size(), "the lines do not cover the file");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::vector<QByteArrayView> reference = itemsOf<ReferenceReader>(bytes);
    const MemoryFile memory(bytes);
    const worddb::OpenWordFile file(memory.fd, QStringLiteral("fuzz"));
    // A buffer size from the input's own size, so runs try many; a buffer that
    // holds the whole file is tried by wordfile_rules_fuzzer.
    const qsizetype bufferSize = 8 + qsizetype(size % 128);
    for (const scan::Build build : scan::buildsHere()) {
        const scan::UseBuild inBuild(build);
        const std::vector<QByteArrayView> items = itemsOf<worddb::ItemReader>(bytes);
        require(sameSlices(items, reference), "the reference reader differs");
        checkStreamed(bytes, items, file, bufferSize);
    }
    // The lines are found without the kernels.
    checkLines(bytes, file, bufferSize);
    return 0;
}
