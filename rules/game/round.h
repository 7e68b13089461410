// A round of the game: the word drawn, what of it is uncovered, the chances
// left, the correct and wrong guesses and the letters played. The main window
// draws a round and hands it the player's guesses; the round tells it what
// each guess did and when the round is over.
#pragma once

#include <QChar>
#include <QString>
#include <bitset>

enum class RoundEnd { Running, Won, Lost };

// What a guess did.
struct GuessResult
{
    enum Kind {
        NoRound,       // no round runs: nothing changed
        AlreadyPlayed, // the letter was played earlier in the round: nothing changed
        Played,
    };
    Kind kind = NoRound;
    bool matched = false; // the letter uncovered at least one position
    RoundEnd end = RoundEnd::Running;
    int points = 0; // of a win
};

class Round
{
public:
    // No round yet: no word, nothing runs.
    Round() = default;
    // A round of the word, as stored in the word file: the word masked (see
    // maskWord), as many chances as it has characters and five more.
    explicit Round(const QString &word);

    // Plays the capital's tile.
    GuessResult guess(QChar capital);

    // New Game clears the counts and the letter board before it draws: a draw
    // that finds no word leaves the word, its mask and the chances as they were.
    void clearGuesses();

    // True while the mask still hides a position of the word and chances are left.
    bool running() const;
    // True once a word was drawn.
    bool hasWord() const { return !word_.isEmpty(); }
    bool played(QChar capital) const;

    const QString &word() const { return word_; }
    const QString &mask() const { return mask_; }
    int chances() const { return chances_; }
    int correct() const { return correct_; }
    int wrong() const { return wrong_; }

private:
    QString word_;
    QString mask_;
    int chances_ = 0;
    int correct_ = 0;
    int wrong_ = 0;
    std::bitset<26> played_;
};
