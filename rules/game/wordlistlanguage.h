// Which word list is played: the game ships one in English (word.SYS) and
// one in each of French, German and Spanish (word.fr.SYS...), and a player
// or a teacher may choose any of them whatever the language of the texts.
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace GameSetup {

// The languages a word list ships in, English first.
inline constexpr std::array<const char *, 4> WordListLanguages = {"en", "fr", "de", "es"};

// The environment variable that chooses the list, as --words does.
inline constexpr char WordsVariable[] = "TAMVORY_WORDS";

// The list's file name: word.SYS for English, the name a player's copy of it
// already has, so that the words they added stay played; word.<language>.SYS
// for the others.
QString wordListFileName(const QString &language);

// True when a list ships in this language, spelt as in WordListLanguages.
bool isWordListLanguage(const QString &language);

// Why the value given to --words or to TAMVORY_WORDS names no list, for a
// message, or nothing.
std::optional<QString> wordListLanguageError(const QString &source, const QString &value);

// The value of TAMVORY_WORDS, empty when it is not set.
QString wordListLanguageInEnvironment();

// The list of the player's language: the first of the languages the player
// asks for (QLocale::system().uiLanguages(): LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG) that a list ships in, a regional variant counting as its language
// (fr_CA as fr), English ending the walk; else English. It is asked of the
// locale, not of the translations loaded, so that the words stay those of the
// player's language whatever becomes of a catalogue of texts.
QString playersWordListLanguage();

// The list played: the one chosen (--words, else TAMVORY_WORDS) when it names
// a list, else playersWordListLanguage().
QString wordListLanguage(const QString &chosen);

} // namespace GameSetup
