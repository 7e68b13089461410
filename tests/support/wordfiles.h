// Word files as the tests write them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A word file in the written form holding the given items.
inline QByteArray writtenFile(const QStringList &items)
{
    QByteArray bytes;
    for (const QString &item : items)
        bytes += '"' + item.toLatin1() + "\"\r\n";
    return bytes;
}
