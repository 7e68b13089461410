// What the game and tamvory-words share: the category table and where the
// word file is. They live in memory only and are set at start-up.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>

namespace GameSetup {

// The game's eleven categories, in the order of its category table: the one
// list the game, tamvory-words and the tests all take them from.
// These English names are the word file's headers in every language; the
// game shows each in the player's language (shownCategoryName).
inline constexpr std::array<const char *, 11> CategoryNames = {
    QT_TRANSLATE_NOOP("Category", "Simple Nouns and Verbs"),
    QT_TRANSLATE_NOOP("Category", "Animals and Insects"),
    QT_TRANSLATE_NOOP("Category", "Sports and Games"),
    QT_TRANSLATE_NOOP("Category", "Countries, Cities and Places"),
    QT_TRANSLATE_NOOP("Category", "Food and Drinks"),
    QT_TRANSLATE_NOOP("Category", "Computers and IT"),
    QT_TRANSLATE_NOOP("Category", "Science"),
    QT_TRANSLATE_NOOP("Category", "Famous People"),
    QT_TRANSLATE_NOOP("Category", "Religion"),
    QT_TRANSLATE_NOOP("Category", "Music, Drama and Shows"),
    QT_TRANSLATE_NOOP("Category", "Literature"),
};

inline std::array<QString, 11> Categories;
inline QString ChosenWordListLanguage; // set at start-up from --words or TAMVORY_WORDS; empty when
                                       // neither chose a list
inline QString PlayedWordListLanguage; // the language of the word file, set by initialise()
inline QString WordFilePath;           // the word file the game reads and Add Word rewrites
inline QString InstalledWordFilePath;  // set only when the program's folder is not writable: the
                                       // installed list, which is read until the player's own
                                       // copy WordFilePath exists

// The category's name in the player's language, for its English name; a name
// that is none of the eleven is given back as it is.
QString shownCategoryName(const QString &englishName);

// Gives the running program the game's organization and application names,
// of which QStandardPaths::AppDataLocation, where a player's own copy of the
// word file is kept, is made: the game and tamvory-words call it first, so
// they find the same copy.
void setProgramNames();

// The start-up step of the game and tamvory-words: fills the category table,
// takes the word list's language (wordListLanguage(ChosenWordListLanguage))
// and finds that list's word file. It touches no file: whether the folder a save would
// write (the program's, or that of the file its word.SYS links to) is
// writable is asked of the system (access(2)), not tried.
void initialise();

// WordFilePath when it exists or when InstalledWordFilePath is empty, else
// InstalledWordFilePath.
QString wordFileToRead();

// The path of the word file of the language's list in a program folder: the
// separator is appended as it is, so a folder that already ends in one gives
// two in a row.
QString wordFilePathIn(const QString &programFolder,
                       const QString &language = QStringLiteral("en"));

struct WordFilePaths
{
    QString wordFilePath;
    QString installedWordFilePath;
};

// Where the word file of the language's list is. Beside the program when its
// folder is writable, as a build folder, an install in the player's home or a
// copy on a stick are; else, for an install in a system folder, the player's
// own copy of that list in appDataFolder, read from the installed list beside
// the program until the first added word makes it. Each list has its own
// copy, so a word added to one is played with that list alone.
WordFilePaths wordFilePathsFor(const QString &programFolder, bool programFolderWritable,
                               const QString &appDataFolder,
                               const QString &language = QStringLiteral("en"));

} // namespace GameSetup
