// What the Settings dialog chooses for the next games: the category their
// words are drawn from and the class of their lengths. Each main window holds
// its own, with these defaults, and hands it to New Game and to the dialog.
#pragma once

#include "rules/game/gamesetup.h"
#include "rules/worddb/wordlengths.h"

#include <QString>

struct GameSettings
{
    QString category = QLatin1String(GameSetup::CategoryNames[0]);
    LengthClass length = LengthClass::Random;

    friend bool operator==(const GameSettings &, const GameSettings &) = default;
};
