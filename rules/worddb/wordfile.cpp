#include "rules/worddb/wordfile.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

Q_LOGGING_CATEGORY(wordFileLog, "tamvory.wordfile")

namespace worddb {

namespace {
constexpr char codePage[] = "windows-1252";
}

void ItemReader::loadBlock(qsizetype at)
{
    blockAt = at;
    const char *bytes = begin + at;
    // The last block is classed from a copy filled up with zero bytes, which
    // are of neither kind.
    char lastBlock[blockSize];
    if (end - bytes < blockSize) {
        std::memset(lastBlock, 0, blockSize);
        std::memcpy(lastBlock, bytes, std::size_t(end - bytes));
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
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + 16 * part));
        const __m128i lineEnd = _mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf));
        const auto bits = [part](__m128i found) {
            return quint64(unsigned(_mm_movemask_epi8(found))) << (16 * part);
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

// Opening a converter costs far more than decoding a word, so each thread keeps
// a decoder; Windows-1252 has no state to carry from one text to the next.
QString decode(QByteArrayView bytes)
{
    // Where no byte is from 0x80 to 0x9F, the bytes are Latin-1, as for encoding.
    if (std::none_of(bytes.begin(), bytes.end(),
                     [](char byte) { return quint8(byte) >= 0x80 && quint8(byte) <= 0x9F; }))
        return QString::fromLatin1(bytes);
    thread_local QStringDecoder decoder(codePage);
    decoder.resetState();
    return decoder.decode(bytes);
}

std::optional<QByteArray> encode(const QString &text)
{
    // Windows-1252 is Latin-1 but for 0x80 to 0x9F: ASCII and the Latin-1
    // letters and signs, which nearly every word holds alone, stand for
    // themselves and need no converter at all.
    if (std::all_of(text.begin(), text.end(), [](QChar c) {
            return c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF);
        }))
        return text.toLatin1();
    // As for decoding: looking the converter up again for every word of an
    // imported list took a quarter of the import's time.
    // A converter that met a character it lacks stays in error, so it is
    // made anew then (assigning a new one over it keeps it broken in Qt 6.4).
    thread_local std::optional<QStringEncoder> encoder;
    if (!encoder)
        encoder.emplace(codePage);
    QByteArray bytes = encoder->encode(text);
    if (encoder->hasError()) {
        encoder.reset();
        return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> headerFor(const QString &category)
{
    std::optional<QByteArray> header = encode(category);
    if (header)
        header->prepend("####");
    return header;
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
    out.resize(at + item.size() + 4);
    char *line = out.data() + at;
    line[0] = '"';
    if (!item.isEmpty())
        std::memcpy(line + 1, item.data(), std::size_t(item.size()));
    std::memcpy(line + 1 + item.size(), "\"\r\n", 3);
}

QByteArray writtenLine(QByteArrayView item)
{
    QByteArray line;
    appendWrittenItem(line, item);
    return line;
}

bool isWrittenForm(QByteArrayView bytes)
{
    WrittenFormBlocks blocks(bytes);
    WrittenBlock block;
    while (blocks.next(block)) {
    }
    return !blocks.broken();
}

qsizetype findBytes(QByteArrayView haystack, QByteArrayView needle)
{
    const qsizetype last = needle.size() - 1;
    if (needle.size() < 2 || haystack.size() < needle.size())
        return haystack.indexOf(needle);
    const char *text = haystack.data();
    const qsizetype starts = haystack.size() - last; // the places the needle can start at
    qsizetype at = 0;
#ifdef __SSE2__
    const __m128i second = _mm_set1_epi8(needle[1]);
    const __m128i final = _mm_set1_epi8(needle[last]);
    for (; at + 16 <= starts; at += 16) {
        const __m128i atSecond = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + at + 1));
        const __m128i atLast = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + at + last));
        unsigned candidates = unsigned(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(atSecond, second), _mm_cmpeq_epi8(atLast, final))));
        for (; candidates; candidates &= candidates - 1) {
            const qsizetype start = at + std::countr_zero(candidates);
            if (std::memcmp(text + start, needle.data(), std::size_t(needle.size())) == 0)
                return start;
        }
    }
#endif
    const qsizetype rest = haystack.sliced(at).indexOf(needle);
    return rest < 0 ? -1 : at + rest;
}

void fail(const QString &path, const char *what, const QString &cause)
{
    qCWarning(wordFileLog, "%s %s: %s", what, qUtf8Printable(path), qUtf8Printable(cause));
    throw FileError(what);
}

void failWithErrno(const QString &path, const char *what, int error)
{
    fail(path, what, QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace worddb
