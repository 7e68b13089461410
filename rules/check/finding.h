// A finding of the check of tamvory-words, and how a finding shows an item.
#pragma once

#include "rules/worddb/wordstream.h"

#include <QByteArrayView>
#include <QString>
#include <array>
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

// A finding's text with two places, %1 and %2, in whichever order the
// player's language puts them, filled for each finding without arg(), which
// would parse the text each time: a file may hold many findings of one text.
class TwoPlaces
{
public:
    explicit TwoPlaces(const QString &text);
    QString with(const QString &first, const QString &second) const;

private:
    QString whole;
    std::array<QString, 3> pieces; // around the places, when both are found
    bool split = false;
    bool secondFirst = false;
};

} // namespace check
