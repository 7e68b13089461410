/*
 * Builds word files from a fixed-seed random sequence and hands them out piece by piece. One
 * buffer collects each category header and the words after it, and goes to the caller's function
 * whenever it reaches the piece size, then once more at the end. The whole-file form is the same
 * generator with a function that appends to an array. Sizes are estimated from the average item,
 * so a file asked for by bytes comes out near that size, not exactly at it.
 */
#include "wordfiles.h"

#include "rules/game/gamesetup.h"
#include "rules/worddb/addword.h"
#include "rules/worddb/wordfile.h"

#include <random>

namespace bench {

namespace {

using worddb::longestWord;
using worddb::shortestWord;
// A word's length, its two quotes, CR and LF.
constexpr qsizetype averageItemBytes = (shortestWord + longestWord) / 2 + 4;

QByteArray randomWord(std::mt19937 &random)
{
    static constexpr char accented[] = {'\xC9', '\xDC', '\xD1', '\xC7', '\xD8'};
    std::uniform_int_distribution<qsizetype> length(shortestWord, longestWord);
    std::uniform_int_distribution<int> letter('A', 'Z');
    std::uniform_int_distribution<int> odds(0, 99);
    std::uniform_int_distribution<int> accent(0, sizeof accented - 1);
    QByteArray word(length(random), Qt::Uninitialized);
    for (qsizetype i = 0; i < word.size(); ++i) {
        const int roll = odds(random);
        // A space never starts or ends a word or follows another space. Where one is not allowed,
        // a roll under 6 falls through to the accented letters, so a first letter is accented for
        // 9 rolls in 100 instead of 3.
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

void generateWordFile(qsizetype wordCount, Layout layout,
                      const std::function<void(const QByteArray &)> &write)
{
    constexpr qsizetype pieceSize = qsizetype(1) << 20;
    std::mt19937 random(20071005);
    QByteArray piece;
    piece.reserve(pieceSize + 1024);
    const auto categories =
        layout == Layout::OneCategory ? 1 : static_cast<qsizetype>(GameSetup::Categories.size());
    for (qsizetype c = 0; c < categories; ++c) {
        worddb::appendWrittenItem(piece, "####" + GameSetup::Categories[std::size_t(c)].toLatin1());
        // The remainder goes one each to the first categories: 1000 words over 11 give 90 and 10
        // left over, so ten categories get 91 and the last 90.
        const qsizetype words = wordCount / categories + (c < wordCount % categories ? 1 : 0);
        for (qsizetype w = 0; w < words; ++w) {
            worddb::appendWrittenItem(piece, randomWord(random));
            if (piece.size() >= pieceSize) {
                write(piece);
                piece.clear();
            }
        }
    }
    write(piece);
}

QByteArray generatedWordFile(qsizetype wordCount, Layout layout)
{
    QByteArray file;
    file.reserve(wordCount * averageItemBytes + 1024);
    generateWordFile(wordCount, layout, [&file](const QByteArray &piece) { file += piece; });
    return file;
}

qsizetype wordCountForBytes(qsizetype bytes)
{
    // Rounds down and leaves the headers out of account: with words of 3 to 25 the average item is
    // 14 + 4 = 18 bytes, so 1000000 bytes give 55555 words.
    return bytes / averageItemBytes;
}

} // namespace bench
