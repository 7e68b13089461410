// What a screen reader says about the game: the masked word spelt out and the
// short announcements of each step of a game. A player hears dozens of them,
// so each stays short.
#pragma once

#include <QChar>
#include <QString>

// How many letters the masked word has: its characters but the spaces,
// "5 letters" or "1 letter".
QString spokenLetterCount(const QString &mask);

// The masked word position by position: the letter uncovered, "hidden" or
// "space", joined by commas. A "?" of the word's own, shown from the start,
// hides nothing and is said as "question mark".
QString spelledMask(const QString &mask, const QString &word);

// The masked word as a screen reader tells it: how many letters it has and,
// position by position, the letter uncovered, "hidden" or "space" (see
// spelledMask).
QString spokenWord(const QString &mask, const QString &word);

// New Game has drawn a word: its length and the chances.
QString newGameAnnouncement(const QString &mask, int chances);

// A guess: whether the letter is in the word, the masked word spelt out and
// the chances left.
QString guessAnnouncement(QChar capital, bool matched, const QString &mask, const QString &word,
                          int chances);

// A letter key of a tile already played in the running game.
QString alreadyGuessedAnnouncement(QChar capital);

// A guess while no game runs, beside the beep.
QString noGameAnnouncement();

// The word of a game that has ended, as stored: heard with its result's message.
QString wordWasAnnouncement(const QString &word);
