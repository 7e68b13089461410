// The letters of a word as the game's tiles see them, and the one form a word
// takes before it is compared or stored: the rules that Add Word, the tool's
// commands, the check and the game's guesses share.
#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <optional>

namespace worddb {

// The text in Unicode's composed form (NFC): an É typed as E followed by a
// combining acute accent, as macOS and some editors write it, becomes the
// one character É, which Windows-1252 holds.
QString composed(const QString &text);

// The tile, A to Z, that uncovers the character: the capital of its letter
// with any accent set aside (É, è and Ë by E, Ç by C, Å by A). Nothing for a
// character that no tile uncovers: a space, a digit, a mark, a "?", or a
// letter that is no accented A to Z (Æ, ß, Ø).
std::optional<QChar> uncoveringTile(QChar character);

// True when a tile uncovers at least one of the word's characters: a word
// without one ("1984", "...") can never be played, and New Game never draws it.
bool holdsTileLetter(const QString &word);
// The same for an item's bytes in Windows-1252.
bool holdsTileLetter(QByteArrayView windows1252);

} // namespace worddb
