#include "rules/check/finding.h"

#include "rules/worddb/wordfile.h"

#include <QStringBuilder>

namespace check {

using worddb::decode;

QString shown(QByteArrayView bytes, qint64 size)
{
    constexpr qsizetype longestShown = 40;
    if (size <= longestShown)
        return QLatin1Char('"') % decode(bytes) % QLatin1Char('"');
    return u'"' + decode(bytes.first(longestShown - 3)) + QStringLiteral("...\"");
}
QString shown(const Item &item)
{
    return shown(item.head, item.size);
}

} // namespace check
