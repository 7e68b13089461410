// The rules of starting a game: which words of the word file may be drawn,
// how one is drawn and how it is shown masked.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

class QRandomGenerator;

// True when the text holds at least one "?": the masked word of a running game.
bool HasHiddenLetters(const QString &text);

enum class LengthClass { Small, Medium, Long, Random, None };

// The class named by a word-length setting, compared exactly; any other text
// names a class that admits no word.
LengthClass lengthClassNamed(const QString &wordLengthSetting);
bool admitsLength(LengthClass lengthClass, qsizetype length);

// The word items of the file, in file order, that stand under a header whose
// name equals the selected category ignoring letter case and whose length the
// class admits.
std::vector<QByteArrayView> collectCandidates(QByteArrayView wordFile,
                                              const QString &selectedCategory,
                                              const QString &wordLengthSetting);

// New Game's reading of the word file: the candidates of the category and
// length class, less the empty ones, which would show no game, and the one that
// the generator's next value picks among them, decoded. Empty when there is
// none. The file is open only during the call; throws worddb::FileError when it
// cannot be read.
std::optional<QString> drawWord(const QString &wordFilePath, const QString &selectedCategory,
                                const QString &wordLengthSetting, QRandomGenerator &random);

// The candidate a random value 0 <= r < 1 picks among n: the integer part of r * n.
qsizetype drawIndex(double r, qsizetype n);

// One "?" for every character of the word but its spaces, which stay spaces.
QString maskWord(const QString &word);

// The masked word as a screen reader tells it: how many letters it has and,
// position by position, the letter uncovered, "hidden" or "space".
QString spokenWord(const QString &mask);
