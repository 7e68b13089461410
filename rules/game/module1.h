// The values every window of the game shares. They live in memory only and
// take their defaults each time the main window loads.
#pragma once

#include <QString>
#include <array>

namespace Module1 {

inline std::array<QString, 11> Categories;
inline QString SelectedCategory;
inline QString WordLengthSetting;
inline QString WordFilePath; // the word file the game reads and Add Word rewrites
inline QString
    InstalledWordFilePath; // set only when the program's folder is not writable: the installed
                           // list, which is read until the player's own copy WordFilePath exists

// WordFilePath when it exists or when InstalledWordFilePath is empty, else
// InstalledWordFilePath.
QString wordFileToRead();

// The start-up step run by the main window's Load: fills the category table
// and sets the defaults. It touches no file.
void initialise();

// The word file's path for a program folder: the separator is appended as it
// is, so a folder that already ends in one gives two in a row.
QString wordFilePathIn(const QString &programFolder);

} // namespace Module1
