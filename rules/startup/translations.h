// The language the programs speak to the player in.
#pragma once

#include <QString>

// The first of the player's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG,
// as QLocale::system().uiLanguages() gives them) the game is translated into,
// without its region ("fr" for fr_CA), or "en".
QString playerLanguage();
