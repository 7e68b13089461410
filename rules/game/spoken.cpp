#include "rules/game/spoken.h"

#include <QStringList>

namespace {
QString counted(qsizetype count, const char *one, const char *many)
{
    return QString::number(count) + u' ' + QLatin1String(count == 1 ? one : many);
}
} // namespace

QString spokenLetterCount(const QString &mask)
{
    return counted(mask.size() - mask.count(u' '), "letter", "letters");
}

QString spelledMask(const QString &mask, const QString &word)
{
    QStringList positions;
    for (qsizetype p = 0; p < mask.size(); ++p) {
        const QChar c = mask[p];
        const bool wordsOwn = p < word.size() && word[p] == u'?';
        if (c == u' ')
            positions << QStringLiteral("space");
        else if (c == u'?')
            positions << (wordsOwn ? QStringLiteral("question mark") : QStringLiteral("hidden"));
        else
            positions << QString(c);
    }
    return positions.join(QStringLiteral(", "));
}

QString spokenWord(const QString &mask, const QString &word)
{
    if (mask.isEmpty())
        return QStringLiteral("No word yet");
    return spokenLetterCount(mask) + QStringLiteral(": ") + spelledMask(mask, word);
}

QString newGameAnnouncement(const QString &mask, int chances)
{
    return QStringLiteral("New game: ") + spokenLetterCount(mask) + QStringLiteral(", ") +
           counted(chances, "chance", "chances") + u'.';
}

QString guessAnnouncement(QChar capital, bool matched, const QString &mask, const QString &word,
                          int chances)
{
    return QString(capital) +
           (matched ? QStringLiteral(" is in the word. ")
                    : QStringLiteral(" is not in the word. ")) +
           spelledMask(mask, word) + QStringLiteral(". ") + counted(chances, "chance", "chances") +
           QStringLiteral(" left.");
}

QString alreadyGuessedAnnouncement(QChar capital)
{
    return QString(capital) + QStringLiteral(" was already guessed.");
}

QString noGameAnnouncement()
{
    return QStringLiteral("No game is running.");
}

QString wordWasAnnouncement(const QString &word)
{
    return QStringLiteral("The word was ") + word + u'.';
}
