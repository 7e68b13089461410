#include "wordfiles.h"

#include "rules/game/module1.h"
#include "rules/worddb/wordfile.h"

#include <random>

namespace bench {

namespace {

constexpr int shortestWord = 3;
constexpr int longestWord = 25;
// A word's length, its two quotes, CR and LF.
constexpr qsizetype averageItemBytes = (shortestWord + longestWord) / 2 + 4;

QByteArray randomWord(std::mt19937 &random)
{
    static constexpr char accented[] = {'\xC9', '\xDC', '\xD1', '\xC7', '\xD8'};
    std::uniform_int_distribution<int> length(shortestWord, longestWord);
    std::uniform_int_distribution<int> letter('A', 'Z');
    std::uniform_int_distribution<int> odds(0, 99);
    std::uniform_int_distribution<int> accent(0, sizeof accented - 1);
    QByteArray word(length(random), Qt::Uninitialized);
    for (qsizetype i = 0; i < word.size(); ++i) {
        const int roll = odds(random);
        const bool inside = i > 0 && i + 1 < word.size() && word[i - 1] != ' ';
        if (roll < 6 && inside)
            word[i] = ' ';
        else if (roll < 9)
            word[i] = accented[accent(random)];
        else
            word[i] = static_cast<char>(letter(random));
    }
    return word;
}

} // namespace

QByteArray generatedWordFile(qsizetype wordCount)
{
    std::mt19937 random(20071005);
    QByteArray file;
    file.reserve(wordCount * averageItemBytes + 1024);
    const auto categories = static_cast<qsizetype>(Module1::Categories.size());
    for (qsizetype c = 0; c < categories; ++c) {
        worddb::appendWrittenItem(file, "####" + Module1::Categories[c].toLatin1());
        const qsizetype words = wordCount / categories + (c < wordCount % categories ? 1 : 0);
        for (qsizetype w = 0; w < words; ++w)
            worddb::appendWrittenItem(file, randomWord(random));
    }
    return file;
}

qsizetype wordCountForBytes(qsizetype bytes)
{
    return bytes / averageItemBytes;
}

} // namespace bench
