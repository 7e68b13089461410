// The order in which list --sorted and the sheets give words: as a
// dictionary of the word list's language sorts them (ÉCLAIR beside ECLAIRS,
// ÄPFEL among the A's, STRAßE beside STRASSE).
#pragma once

#include <QString>
#include <QStringList>

namespace words {

// The language of the word list the tool reads ("en", "fr"...), as
// GameSetup::initialise() chose it.
QString wordsLanguage();

// Sorts the words by the collation of that language.
void sortWords(QStringList &words);

} // namespace words
