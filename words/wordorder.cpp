/*
 * Sorts words by the game's word list language, read afresh at each call.
 */
#include "words/wordorder.h"

#include "rules/game/gamesetup.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace words {

QString wordsLanguage()
{
    return GameSetup::PlayedWordListLanguage;
}

void sortWords(QStringList &words)
{
    const QCollator collator{QLocale(wordsLanguage())};
    // Not a stable sort: words that collate as equal may change places.
    std::sort(words.begin(), words.end(), collator);
}

} // namespace words
