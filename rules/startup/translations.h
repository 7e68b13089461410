// The player's language: the game's own catalogue of translated texts, and Qt's
// for its standard buttons (OK, Yes, No, Cancel), loaded at start-up. English
// is the language the texts are written in, so it needs no catalogue.
#pragma once

#include <QString>

class QCoreApplication;

// Loads the catalogue of the first language the player asks for
// (QLocale::system().uiLanguages(): LANGUAGE, LC_ALL, LC_MESSAGES, LANG),
// a regional variant falling back to its language (fr_CA to fr), from
// catalogueFolder, and then Qt's own translation for that language. English,
// a language with no catalogue, C, a malformed name, or a catalogue missing or
// damaged leave every text in English, silently. Called right after the
// application object is made.
void installTranslations(QCoreApplication &application,
                         const QString &catalogueFolder = QStringLiteral(":/i18n"));

// The language whose catalogue installTranslations loaded ("fr", "de"...), or
// "en".
QString playerLanguage();
