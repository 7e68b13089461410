#include "rules/worddb/letters.h"

#include "rules/worddb/wordfile.h"

#include <algorithm>

namespace worddb {

QString composed(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

std::optional<QChar> uncoveringTile(QChar character)
{
    // The letter is the first character of the canonical decomposition: É is
    // E followed by a combining acute accent.
    const QChar letter = character.unicode() < 0x80
                             ? character
                             : QString(character).normalized(QString::NormalizationForm_D).front();
    const QChar capital = letter.toUpper();
    if (capital >= u'A' && capital <= u'Z')
        return capital;
    return std::nullopt;
}

bool holdsTileLetter(const QString &word)
{
    return std::any_of(word.begin(), word.end(),
                       [](QChar character) { return uncoveringTile(character).has_value(); });
}

bool holdsTileLetter(QByteArrayView windows1252)
{
    // Nearly every word holds a plain letter, found without decoding it.
    const auto isPlainLetter = [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; };
    if (std::any_of(windows1252.begin(), windows1252.end(), isPlainLetter))
        return true;
    return std::any_of(windows1252.begin(), windows1252.end(), [](char c) { return c & 0x80; }) &&
           holdsTileLetter(decode(windows1252));
}

} // namespace worddb
