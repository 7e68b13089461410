#include "wordfile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace worddb {

namespace {
constexpr char codePage[] = "windows-1252";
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
    out.append('"').append(item).append("\"\r\n");
}

QByteArray readWordFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError("cannot open the word file");
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError("cannot read the word file");
    return bytes;
}

void replaceWordFile(const QString &path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError("cannot write the word file");
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.commit())
        throw FileError("cannot write the word file");
}

} // namespace worddb
