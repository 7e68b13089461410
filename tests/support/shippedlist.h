// What the tests hold every word list shipped with the game to: its items
// written again in the written form, its headers, and what tamvory-words
// check finds in it. Qt Core only.
#pragma once

#include "rules/check/checkwordfile.h"
#include "rules/game/gamesetup.h"
#include "rules/worddb/wordfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The items written again, each as the game writes it: the file's bytes when
// the file is in the written form.
inline QByteArray writtenAgain(const QStringList &items)
{
    QByteArray written;
    for (const QString &item : items)
        worddb::appendWrittenItem(written, worddb::encode(item).value());
    return written;
}

// The names of the file's headers, in file order.
inline QStringList headerNames(const QStringList &items)
{
    QStringList headers;
    for (const QString &item : items) {
        if (item.startsWith(QLatin1String("####")))
            headers << item.mid(4);
    }
    return headers;
}

// What tamvory-words check reports on the file, each as "LINE: MESSAGE", and
// the count it returns where that differs from what it reported.
inline QStringList checkFindings(const QString &wordFilePath)
{
    QStringList found;
    const auto sink = [&](const check::Finding &finding) {
        found << QString::number(finding.line) + QStringLiteral(": ") + finding.message;
    };
    const qint64 counted = check::checkWordFile(wordFilePath, GameSetup::Categories, sink);
    if (counted != found.size())
        found << QStringLiteral("%1 findings counted").arg(counted);
    return found;
}
