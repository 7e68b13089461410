// A finding of the check of tamvory-words, and how a finding shows an item.
#pragma once

#include "rules/worddb/wordstream.h"

#include <QByteArrayView>
#include <QString>
#include <functional>

namespace check {

// The word file's own pieces that the check reads with.
using worddb::Item;

// One thing that is odd in the word file, at one of its lines, numbered from
// 1; line 0 stands for the file as a whole, such as a category it lacks.
struct Finding
{
    qint64 line;
    QString message;
};
using FindingSink = std::function<void(const Finding &)>;

// An item as a finding shows it: in double quotes, and cut short when it is
// long, so that one huge item does not fill the screen.
QString shown(QByteArrayView bytes, qint64 size);
QString shown(const Item &item);

} // namespace check
