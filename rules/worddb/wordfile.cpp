#include "rules/worddb/wordfile.h"

#include "rules/scan/blocks.h"
#include "rules/scan/dispatch.h"
#include "rules/worddb/writtenblocks.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <bit>
#include <cstring>

Q_LOGGING_CATEGORY(wordFileLog, "tamvory.wordfile")

namespace worddb {

namespace {
constexpr char codePage[] = "windows-1252";
}

struct ItemReader::Classing
{
    QByteArrayView bytes;
    qsizetype at;

    template <typename K> Q_ALWAYS_INLINE Block operator()(K) const
    {
        typename K::Bytes loaded;
        scan::loadBlock<K>(bytes, at, loaded);
        // The padding's zero bytes are of neither kind.
        const auto lineEnd = loaded.eq('\r') | loaded.eq('\n');
        return Block{(lineEnd | loaded.eq('"')).bits(), (lineEnd | loaded.eq(',')).bits()};
    }
};

ItemReader::ClassingRunner ItemReader::chosenClassing()
{
    return scan::chosenRunner<Classing>();
}

void ItemReader::loadBlock(qsizetype at)
{
    static_assert(blockSize == scan::blockSize);
    blockAt = at;
    Classing classing{QByteArrayView(begin, end), at};
    block = classify(classing);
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
    return scan::dispatch([bytes](auto kernels) {
        WrittenFormBlocks<decltype(kernels)> blocks(bytes);
        WrittenBlock<decltype(kernels)> block;
        while (blocks.next(block)) {
        }
        return !blocks.broken();
    });
}

qsizetype findBytes(QByteArrayView haystack, QByteArrayView needle)
{
    const qsizetype last = needle.size() - 1;
    if (needle.size() < 2 || haystack.size() < needle.size())
        return haystack.indexOf(needle);
    return scan::dispatch([haystack, needle, last](auto kernels) {
        using K = decltype(kernels);
        const char *text = haystack.data();
        const qsizetype starts = haystack.size() - last; // the places the needle can start at
        qsizetype at = 0;
        for (; at + scan::blockSize <= starts; at += scan::blockSize) {
            const auto atSecond = K::Bytes::load(text + at + 1).eq(needle[1]);
            const auto atLast = K::Bytes::load(text + at + last).eq(needle[last]);
            for (quint64 candidates = (atSecond & atLast).bits(); candidates;
                 candidates &= candidates - 1) {
                const qsizetype start = at + std::countr_zero(candidates);
                if (std::memcmp(text + start, needle.data(), std::size_t(needle.size())) == 0)
                    return start;
            }
        }
        const qsizetype rest = haystack.sliced(at).indexOf(needle);
        return rest < 0 ? qsizetype(-1) : at + rest;
    });
}

namespace {
constexpr char readOnly[] = "the word file is read-only";
}

void fail(const QString &path, const char *what, const QString &cause)
{
    qCWarning(wordFileLog, "%s %s: %s", what, qUtf8Printable(path), qUtf8Printable(cause));
    throw FileError(what, path, cause);
}

void failAsReadOnly(const QString &path)
{
    qCWarning(wordFileLog, "%s: %s", qUtf8Printable(path), readOnly);
    throw FileError(readOnly, path, QString());
}

QString reasonSentence(const std::exception &failure)
{
    const auto *error = dynamic_cast<const FileError *>(&failure);
    if (!error || error->path.isEmpty())
        return QString();
    QString what = QString::fromUtf8(error->what());
    if (!what.isEmpty())
        what[0] = what[0].toUpper();
    if (error->cause.isEmpty())
        return QStringLiteral("%1: %2.").arg(what, error->path);
    return QStringLiteral("%1 %2: %3.").arg(what, error->path, error->cause);
}

void failWithErrno(const QString &path, const char *what, int error)
{
    fail(path, what, QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace worddb
