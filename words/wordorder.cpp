#include "words/wordorder.h"

#include "rules/startup/translations.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace words {

QString wordsLanguage()
{
    return playerLanguage();
}

void sortWords(QStringList &words)
{
    const QCollator collator{QLocale(wordsLanguage())};
    std::sort(words.begin(), words.end(), collator);
}

} // namespace words
