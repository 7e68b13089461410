#include "rules/check/checkwordfile.h"

#include "rules/check/checkreading.h"
#include "rules/check/wordcheck.h"

#include <deque>

namespace check {

namespace {

// The reading after RepeatSuspects': RepeatedWords looks at its suspects.
void lookAtSuspects(const QString &wordFilePath, const RepeatSuspects &suspects,
                    const FindingSink &report, qsizetype bufferSize)
{
    RepeatedWords repeated(report);
    forEachItemWalkingLines(
        OpenWordFile(wordFilePath),
        [&](const Item &item) {
            if (suspects.suspect(item))
                repeated.item(item);
        },
        bufferSize);
}

// More words were suspect than memory holds: they are looked for in parts,
// two readings for each, and a part that still holds too many is split in two.
// The findings come part after part, each part's in line order.
void repeatedWordsInParts(const QString &wordFilePath, qint64 words, const FindingSink &report,
                          qsizetype bufferSize)
{
    struct Part
    {
        quint32 part;
        quint32 of;
    };
    std::deque<Part> parts;
    const quint32 count = RepeatSuspects::partsFor(words);
    for (quint32 part = 0; part < count; ++part)
        parts.push_back({part, count});
    while (!parts.empty()) {
        const Part next = parts.front();
        parts.pop_front();
        RepeatSuspects suspects = RepeatSuspects::forWords(words / next.of + 1, next.part, next.of);
        forEachItemWalkingLines(
            OpenWordFile(wordFilePath), [&](const Item &item) { suspects.item(item); }, bufferSize);
        suspects.finish();
        if (suspects.complete()) {
            lookAtSuspects(wordFilePath, suspects, report, bufferSize);
        } else {
            parts.push_front({next.part + next.of, 2 * next.of});
            parts.push_front({next.part, 2 * next.of});
        }
    }
}

} // namespace

qint64 checkWordFile(const QString &wordFilePath, std::span<const QString> categories,
                     const FindingSink &report, const CheckReading &how)
{
    qint64 found = 0;
    const FindingSink counted = [&](const Finding &finding) {
        ++found;
        report(finding);
    };
    WordFileCheck check(categories, counted);
    const OpenWordFile file(wordFilePath);
    // A small file is looked at for words found twice in the same reading;
    // for a larger one, this reading finds the words that may be there twice,
    // and a second one looks at those.
    const bool onePart = file.stamp().size <= how.onePartUpTo;
    // The filter is sized for a word in each 8 bytes (one of 4 letters, as the
    // game writes it); a file of shorter items merely has more suspects.
    RepeatSuspects suspects = RepeatSuspects::forWords(onePart ? 0 : file.stamp().size / 8);
    qint64 words = 0;
    {
        RepeatedWords repeated(counted);
        forEachCheckedLine(
            file,
            [&](const Line &line) {
                check.line(line);
                return !check.stopped();
            },
            [&](const Item &item) {
                check.item(item);
                if (onePart) {
                    repeated.item(item);
                } else {
                    suspects.item(item);
                    ++words;
                }
            },
            how.bufferSize);
        if (check.stopped())
            return found;
        suspects.finish();
    }
    if (!onePart && suspects.complete())
        lookAtSuspects(wordFilePath, suspects, counted, how.bufferSize);
    else if (!onePart)
        repeatedWordsInParts(wordFilePath, words, counted, how.bufferSize);
    check.finish();
    return found;
}

} // namespace check
