/*
 * Builds the translated sentences from the mask, the word and the counts it is given. The longer
 * announcements are put together from shared pieces: one spells the positions, another picks
 * singular or plural. Nothing is kept between calls.
 */
#include "rules/game/spoken.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// The text arrives here as a variable, which lupdate cannot read, so callers mark each literal
// with QT_TRANSLATE_NOOP, under the same "Spoken" context as here.
QString spoken(const char *text)
{
    return QCoreApplication::translate("Spoken", text);
}

// one and many hold %1 for the count.
QString counted(qsizetype count, const char *one, const char *many)
{
    // Only 1 takes the singular, so a count of 0 reads "0 chances".
    return spoken(count == 1 ? one : many).arg(count);
}

QString countedChances(int chances)
{
    return counted(chances, QT_TRANSLATE_NOOP("Spoken", "%1 chance"),
                   QT_TRANSLATE_NOOP("Spoken", "%1 chances"));
}
} // namespace

QString spokenLetterCount(const QString &mask)
{
    // Hidden positions count as letters: the mask "?A ?" has 4 characters less 1 space, so "3
    // letters".
    return counted(mask.size() - mask.count(u' '), QT_TRANSLATE_NOOP("Spoken", "%1 letter"),
                   QT_TRANSLATE_NOOP("Spoken", "%1 letters"));
}

QString spelledMask(const QString &mask, const QString &word)
{
    QStringList positions;
    for (qsizetype p = 0; p < mask.size(); ++p) {
        const QChar c = mask[p];
        // The mask shows the same "?" for both cases, so only the word can tell them apart; the
        // size test keeps a mask longer than the word from reading past its end.
        const bool wordsOwn = p < word.size() && word[p] == u'?';
        if (c == u' ')
            positions << spoken(QT_TRANSLATE_NOOP("Spoken", "space"));
        else if (c == u'?')
            positions << (wordsOwn ? spoken(QT_TRANSLATE_NOOP("Spoken", "question mark"))
                                   : spoken(QT_TRANSLATE_NOOP("Spoken", "hidden")));
        else
            positions << QString(c);
    }
    //: Between the positions of a spelled word.
    return positions.join(QCoreApplication::translate("Spoken", ", "));
}

QString spokenWord(const QString &mask, const QString &word)
{
    if (mask.isEmpty())
        return QCoreApplication::translate("Spoken", "No word yet");
    //: %1 the count of letters, %2 the word spelled
    return QCoreApplication::translate("Spoken", "%1: %2")
        .arg(spokenLetterCount(mask), spelledMask(mask, word));
}

QString newGameAnnouncement(const QString &mask, int chances)
{
    return QCoreApplication::translate("Spoken", "New game: %1, %2.")
        .arg(spokenLetterCount(mask), countedChances(chances));
}

QString guessAnnouncement(QChar capital, bool matched, const QString &mask, const QString &word,
                          int chances)
{
    //: %1 the letter, %2 the word spelled, %3 the chances
    const char *text = matched ? QT_TRANSLATE_NOOP("Spoken", "%1 is in the word. %2. %3 left.")
                               : QT_TRANSLATE_NOOP("Spoken", "%1 is not in the word. %2. %3 left.");
    // One arg call fills all three places at once, so a "%3" inside a value would be left as it
    // is.
    return spoken(text).arg(QString(capital), spelledMask(mask, word), countedChances(chances));
}

QString alreadyGuessedAnnouncement(QChar capital)
{
    return QCoreApplication::translate("Spoken", "%1 was already guessed.").arg(capital);
}

QString noGameAnnouncement()
{
    return QCoreApplication::translate("Spoken", "No game is running.");
}

QString wordWasAnnouncement(const QString &word)
{
    return QCoreApplication::translate("Spoken", "The word was %1.").arg(word);
}
