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

QString spelledMask(const QString &mask)
{
    QStringList positions;
    for (const QChar c : mask) {
        if (c == u' ')
            positions << QStringLiteral("space");
        else
            positions << (c == u'?' ? QStringLiteral("hidden") : QString(c));
    }
    return positions.join(QStringLiteral(", "));
}

QString newGameAnnouncement(const QString &mask, int chances)
{
    return QStringLiteral("New game: ") + spokenLetterCount(mask) + QStringLiteral(", ") +
           counted(chances, "chance", "chances") + u'.';
}

QString guessAnnouncement(QChar capital, bool matched, const QString &mask, int chances)
{
    return QString(capital) +
           (matched ? QStringLiteral(" is in the word. ")
                    : QStringLiteral(" is not in the word. ")) +
           spelledMask(mask) + QStringLiteral(". ") + counted(chances, "chance", "chances") +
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
