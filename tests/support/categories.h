// The game's eleven categories, in the order of its category table, as the
// tests compare them. Qt Core only.
#pragma once

#include "rules/game/gamesetup.h"

#include <QStringList>

inline const QStringList categoryNames = [] {
    QStringList names;
    for (const char *name : GameSetup::CategoryNames)
        names << QString::fromLatin1(name);
    return names;
}();
