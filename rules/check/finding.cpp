/*
 * Turns item bytes and message texts into the strings that findings show. A message with two
 * places is cut up once, so that filling it later only joins pieces.
 */
#include "rules/check/finding.h"

#include "rules/worddb/wordfile.h"

#include <QStringBuilder>
#include <algorithm>

namespace check {

using worddb::decode;

QString shown(QByteArrayView bytes, qint64 size)
{
    constexpr qsizetype longestShown = 40;
    // The item's full size decides, even where bytes is only its head; a longer one shows 37
    // characters and three dots, 40 in all.
    if (size <= longestShown)
        return QLatin1Char('"') % decode(bytes) % QLatin1Char('"');
    return u'"' + decode(bytes.first(longestShown - 3)) + QStringLiteral("...\"");
}
QString shown(const Item &item)
{
    return shown(item.head, item.size);
}

TwoPlaces::TwoPlaces(const QString &text) : whole(text)
{
    const qsizetype first = text.indexOf(u"%1");
    const qsizetype second = text.indexOf(u"%2");
    if (first < 0 || second < 0)
        return;
    secondFirst = second < first;
    const qsizetype before = std::min(first, second);
    const qsizetype after = std::max(first, second);
    // "%2 at %1" gives "", " at " and "", with secondFirst set.
    pieces = {text.first(before), text.sliced(before + 2, after - before - 2),
              text.sliced(after + 2)};
    split = true;
}

QString TwoPlaces::with(const QString &first, const QString &second) const
{
    if (!split)
        return whole.arg(first, second);
    return pieces[0] % (secondFirst ? second : first) % pieces[1] % (secondFirst ? first : second) %
           pieces[2];
}

} // namespace check
