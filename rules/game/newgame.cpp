#include "rules/game/newgame.h"

#include "rules/worddb/wordfile.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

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

CandidateRule::CandidateRule(const QString &selectedCategory, const QString &wordLengthSetting)
    : wantedCategory(selectedCategory.toLower()), lengthClass(lengthClassNamed(wordLengthSetting)),
      inWanted(wantedCategory.isEmpty())
{
}

void CandidateRule::enterCategory(QByteArrayView header, qint64 size)
{
    inWanted = size <= worddb::longestItem &&
               worddb::decode(worddb::headerName(header)).toLower() == wantedCategory;
}

std::vector<QByteArrayView> collectCandidates(QByteArrayView wordFile,
                                              const QString &selectedCategory,
                                              const QString &wordLengthSetting)
{
    CandidateRule rule(selectedCategory, wordLengthSetting);
    std::vector<QByteArrayView> candidates;
    worddb::ItemReader reader(wordFile);
    for (;;) {
        if (!rule.inWantedCategory())
            reader.skipLinesWithout('#');
        if (reader.atEnd())
            break;
        const QByteArrayView item = reader.next();
        if (rule.admits(item, item.size()))
            candidates.push_back(item);
    }
    return candidates;
}

namespace {

// A value 0 < u < 1.
double openUnit(QRandomGenerator &random)
{
    for (;;) {
        if (const double u = random.generateDouble(); u > 0)
            return u;
    }
}

// How many candidates pass before the next one replaces the one held, when
// each replacement so far has happened with the chance w (Li's algorithm L,
// for a reservoir of one).
qint64 candidatesToSkip(double w, QRandomGenerator &random)
{
    const double skip = std::floor(std::log(openUnit(random)) / std::log1p(-w));
    // A skip past any file's end is as good as never.
    return skip < 1e18 ? static_cast<qint64>(skip) : qint64(1) << 60;
}

} // namespace

std::optional<QString> drawWord(const QString &wordFilePath, const QString &selectedCategory,
                                const QString &wordLengthSetting, QRandomGenerator &random)
{
    const worddb::OpenWordFile file(wordFilePath);
    worddb::WordFileReader reader(file);
    CandidateRule rule(selectedCategory, wordLengthSetting);
    std::array<char, worddb::longestItem> held{};
    qsizetype heldSize = 0;
    qint64 candidates = 0;
    qint64 nextReplacement = 1;
    double w = 1;
    worddb::Item item;
    for (;;) {
        if (!rule.inWantedCategory())
            reader.skipLinesWithout('#');
        if (!reader.next(item))
            break;
        // An empty word shows no game, so it is never drawn.
        if (!rule.admits(item.head, item.size) || item.size == 0)
            continue;
        if (++candidates != nextReplacement)
            continue;
        heldSize = item.head.size();
        std::memcpy(held.data(), item.head.data(), std::size_t(heldSize));
        w *= openUnit(random);
        nextReplacement = candidates + candidatesToSkip(w, random) + 1;
    }
    if (candidates == 0)
        return std::nullopt;
    return worddb::decode(QByteArrayView(held.data(), heldSize));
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
