/*
 * Turns the word file's bytes into items and back, and moves those bytes from and to the disk. A
 * rewrite opens a WordFileBytes, passes its items one by one through WrittenItems, collects the
 * new content with take and hands it to replaceWordFile. WrittenItems keeps pointers into the old
 * bytes until take, so those bytes must stay alive that long.
 */
#include "wordfile.h"

#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace worddb {

namespace {
constexpr char codePage[] = "windows-1252";
}

// Builds two masks in which bit i stands for byte i of the block: quotes and line ends in one,
// commas and line ends in the other. The bytes A,"B give 4 and 2.
void ItemReader::loadBlock(qsizetype at)
{
    blockAt = at;
    const char *bytes = begin + at;
    // The last block is classed from a copy filled up with zero bytes, which
    // are of neither kind.
    char lastBlock[blockSize];
    if (end - bytes < blockSize) {
        std::memset(lastBlock, 0, blockSize);
        std::memcpy(lastBlock, bytes, end - bytes);
        bytes = lastBlock;
    }
    quint64 quoteOrLineEnd = 0;
    quint64 separator = 0;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i comma = _mm_set1_epi8(',');
    for (int part = 0; part < blockSize / 16; ++part) {
        // The unaligned load is needed because a block can start at any address.
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + 16 * part));
        const __m128i lineEnd = _mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf));
        const auto bits = [part](__m128i found) {
            // Widened before the shift, which would overflow an int. A match at byte 2 of part 1
            // becomes bit 18.
            return quint64(quint16(_mm_movemask_epi8(found))) << (16 * part);
        };
        quoteOrLineEnd |= bits(_mm_or_si128(lineEnd, _mm_cmpeq_epi8(chunk, quote)));
        separator |= bits(_mm_or_si128(lineEnd, _mm_cmpeq_epi8(chunk, comma)));
    }
#else
    for (int i = 0; i < blockSize; ++i) {
        quoteOrLineEnd |= quint64(isLineEnd(bytes[i]) || bytes[i] == '"') << i;
        separator |= quint64(isSeparator(bytes[i])) << i;
    }
#endif
    block = {quoteOrLineEnd, separator};
}

QString decode(QByteArrayView bytes)
{
    QStringDecoder decoder(codePage);
    return decoder.decode(bytes);
}

std::optional<QByteArray> encode(const QString &text)
{
    QStringEncoder encoder(codePage);
    QByteArray bytes = encoder.encode(text);
    // The encoder carries on past a character it cannot represent, so the error shows only after
    // the conversion.
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

QStringList readItems(QByteArrayView bytes)
{
    QStringList items;
    ItemReader reader(bytes);
    while (!reader.atEnd())
        items.append(decode(reader.next()));
    return items;
}

void appendWrittenItem(QByteArray &out, QByteArrayView item)
{
    // A rewrite comes through here for every item: one growth, then copies.
    const qsizetype at = out.size();
    // The 4 extra bytes are two quotes, CR and LF: CAT takes 7. The item must not lie in out,
    // whose buffer may move here.
    out.resize(at + item.size() + 4);
    char *line = out.data() + at;
    line[0] = '"';
    if (!item.isEmpty())
        std::memcpy(line + 1, item.data(), item.size());
    std::memcpy(line + 1 + item.size(), "\"\r\n", 3);
}

WrittenItems::WrittenItems(QByteArrayView file) : file(file)
{
    // A file in the written form comes back as long as it was, plus a word.
    written.reserve(file.size() + 64);
}

// Gathers neighbouring items already in written form into one run, copied in a single block. Any
// other item flushes the run first, which keeps the order.
void WrittenItems::append(QByteArrayView item)
{
    const auto address = [](const char *p) { return reinterpret_cast<quintptr>(p); };
    // The start must lie strictly past the file's start, so that the byte before it can be read.
    const bool inFile =
        address(item.begin()) > address(file.begin()) && address(item.end()) <= address(file.end());
    if (inFile && item.begin()[-1] == '"' && file.end() - item.end() >= 3 &&
        std::memcmp(item.end(), "\"\r\n", 3) == 0) {
        // A gap, such as a blank line, ends the run and is left out of the copy.
        if (item.begin() - 1 != runEnd) {
            copyRun();
            runStart = item.begin() - 1;
        }
        runEnd = item.end() + 3;
    } else {
        copyRun();
        appendWrittenItem(written, item);
    }
}

QByteArray WrittenItems::take()
{
    copyRun();
    return std::move(written);
}

void WrittenItems::copyRun()
{
    if (runStart != runEnd)
        written.append(QByteArrayView(runStart, runEnd - runStart));
    runStart = runEnd = nullptr;
}

WordFileBytes::WordFileBytes(const QString &path) : file(path)
{
    if (!file.open(QIODevice::ReadOnly))
        throw FileError("cannot open the word file");
    if (const uchar *mapped = file.map(0, file.size())) {
        view = QByteArrayView(mapped, file.size());
    } else {
        // Clears the error of the failed mapping, so that the check below judges the read alone.
        file.unsetError();
        copy = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw FileError("cannot read the word file");
        view = copy;
    }
    // The mapping outlives the file's opening: it ends with this object.
    file.close();
}

QByteArray readWordFile(const QString &path)
{
    return WordFileBytes(path).bytes().toByteArray();
}

void replaceWordFile(const QString &path, QByteArrayView bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that a write cut short shows in write()'s count: a buffered
    // one is flushed by commit(), which then keeps a short file as complete.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileError("cannot write the word file");
    // After a short write commit() is not reached, and QSaveFile drops the new file and leaves the
    // old one.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.commit())
        throw FileError("cannot write the word file");
}

} // namespace worddb
