#include "rules/game/newgame.h"

#include "rules/worddb/wordfile.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

bool HasHiddenLetters(const QString &text)
{
    return text.contains(u'?');
}

LengthClass lengthClassNamed(const QString &wordLengthSetting)
{
    if (wordLengthSetting == u"Small")
        return LengthClass::Small;
    if (wordLengthSetting == u"Medium")
        return LengthClass::Medium;
    if (wordLengthSetting == u"Long")
        return LengthClass::Long;
    if (wordLengthSetting == u"Random")
        return LengthClass::Random;
    return LengthClass::None;
}

bool admitsLength(LengthClass lengthClass, qsizetype length)
{
    switch (lengthClass) {
    case LengthClass::Small:
        return length > 2 && length < 5;
    case LengthClass::Medium:
        return length > 4 && length < 10;
    case LengthClass::Long:
        return length > 9;
    case LengthClass::Random:
        return true;
    case LengthClass::None:
        break;
    }
    return false;
}

std::vector<QByteArrayView> collectCandidates(QByteArrayView wordFile,
                                              const QString &selectedCategory,
                                              const QString &wordLengthSetting)
{
    const QString wantedCategory = selectedCategory.toLower();
    const LengthClass lengthClass = lengthClassNamed(wordLengthSetting);
    std::vector<QByteArrayView> candidates;
    // Before the first header the current category is the empty text.
    bool inWantedCategory = wantedCategory.isEmpty();
    worddb::ItemReader reader(wordFile);
    for (;;) {
        // Only a header can start the wanted category, and a line without a
        // "#" holds none: such lines need not be read item by item.
        if (!inWantedCategory)
            reader.skipLinesWithout('#');
        if (reader.atEnd())
            break;
        const QByteArrayView item = reader.next();
        if (worddb::isHeader(item))
            inWantedCategory = worddb::decode(worddb::headerName(item)).toLower() == wantedCategory;
        else if (inWantedCategory && admitsLength(lengthClass, item.size()))
            candidates.push_back(item);
    }
    return candidates;
}

std::optional<QString> drawWord(const QString &wordFilePath, const QString &selectedCategory,
                                const QString &wordLengthSetting, QRandomGenerator &random)
{
    const worddb::WordFileBytes wordFile(wordFilePath);
    std::vector<QByteArrayView> candidates =
        collectCandidates(wordFile.bytes(), selectedCategory, wordLengthSetting);
    // An empty word shows no game, so it is never drawn.
    std::erase_if(candidates, [](QByteArrayView word) { return word.isEmpty(); });
    if (candidates.empty())
        return std::nullopt;
    const auto n = static_cast<qsizetype>(candidates.size());
    return worddb::decode(candidates[drawIndex(random.generateDouble(), n)]);
}

qsizetype drawIndex(double r, qsizetype n)
{
    // r < 1 keeps the index below n; the clamp only guards rounding of r * n.
    return std::min(static_cast<qsizetype>(std::floor(r * static_cast<double>(n))), n - 1);
}

QString maskWord(const QString &word)
{
    QString mask(word.size(), u'?');
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (word[i] == u' ')
            mask[i] = u' ';
    }
    return mask;
}

QString spokenWord(const QString &mask)
{
    if (mask.isEmpty())
        return QStringLiteral("No word yet");
    QStringList positions;
    qsizetype letters = 0;
    for (const QChar c : mask) {
        if (c == u' ') {
            positions << QStringLiteral("space");
            continue;
        }
        ++letters;
        positions << (c == u'?' ? QStringLiteral("hidden") : QString(c));
    }
    return QStringLiteral("%1 %2: ").arg(letters).arg(letters == 1 ? "letter" : "letters") +
           positions.join(QStringLiteral(", "));
}
