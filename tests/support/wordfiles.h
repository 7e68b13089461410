// Word files as the tests write them.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

// A word file in the written form holding the given items.
inline QByteArray writtenFile(const QStringList &items)
{
    QByteArray bytes;
    for (const QString &item : items)
        bytes += '"' + item.toLatin1() + "\"\r\n";
    return bytes;
}

// The file's bytes, or a note of why it cannot be read, which tells a missing
// file from an empty one.
inline QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(cannot read " + path.toUtf8() + ": " + file.errorString().toUtf8() + ')';
    return file.readAll();
}

// Makes the file hold exactly these bytes.
inline void writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path + ": " + file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}
