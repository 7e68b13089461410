// The check of tamvory-words as it read a file before it walked the plain
// lines 64 bytes at a time: every line (forEachLine) and every item
// (WordFileReader) read side by side, each line handed to the check before
// its items, and every word given to RepeatedWords, in the same reading for
// a file looked at in one, after it for one looked at in two.
#pragma once

#include "rules/check/linereader.h"
#include "rules/check/repeatedwords.h"
#include "rules/check/wordcheck.h"
#include "rules/worddb/wordstream.h"

#include <QStringList>
#include <limits>
#include <span>

inline QStringList referenceCheck(const QString &path, std::span<const QString> categories,
                                  qsizetype bufferSize, bool onePart)
{
    using namespace worddb;
    using namespace check;
    QStringList found;
    const FindingSink sink = [&](const Finding &finding) {
        found << QString::number(finding.line) + QStringLiteral(": ") + finding.message;
    };
    WordFileCheck check(categories, sink);
    RepeatedWords repeated(sink);
    const OpenWordFile linesFile(path);
    const OpenWordFile itemsFile(path);
    WordFileReader items(itemsFile, WordFileReader::LineNumbers::Count, bufferSize);
    Item item;
    bool itemAhead = items.next(item);
    const auto itemsUpTo = [&](qint64 line) {
        for (; itemAhead && item.line <= line; itemAhead = items.next(item)) {
            check.item(item);
            if (onePart)
                repeated.item(item);
        }
    };
    forEachLine(
        linesFile,
        [&](const Line &line) {
            check.line(line);
            if (check.stopped())
                return false;
            itemsUpTo(line.number);
            return true;
        },
        bufferSize);
    if (check.stopped())
        return found;
    itemsUpTo(std::numeric_limits<qint64>::max());
    if (!onePart) {
        WordFileReader again(itemsFile, WordFileReader::LineNumbers::Count, bufferSize);
        for (Item word; again.next(word);)
            repeated.item(word);
    }
    check.finish();
    return found;
}
