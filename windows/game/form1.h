// The main window: the banner, the five buttons, the word display, the
// counters and the letter board. It draws the current round and hands it the
// player's guesses.
#pragma once

#include "rules/game/gamesettings.h"
#include "rules/game/round.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QWidget>
#include <array>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class Announcer;
class PictureTile;
class frmAddWord;
class frmSettings;

class Form1 : public QWidget
{
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);

    // The current round; its word exactly as read from the word file.
    const Round &round() const { return currentRound; }
    // What the next New Game draws from; the Settings dialog changes it.
    GameSettings settings;

    // Where each New Game that goes ahead takes the seed of its draw: the
    // clock. A test puts its own seeds here to repeat a run.
    std::function<quint32()> newGameSeed;

protected:
    void closeEvent(QCloseEvent *event) override;
    // A letter key plays the guess of that letter's tile.
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void cmdNewGame_Click();
    void cmdAddWord_Click();
    void cmdSettings_Click();
    void cmdAbout_Click();
    void cmdQuit_Click();
    void Letter_Click(int Index);

private:
    void Form_Load();
    void buildControls();
    void placeAtScreenCentre();
    // Each dialog is made once, owned by this window, with the values given here.
    template <typename Dialog, typename... Given>
    void showDialog(QPointer<Dialog> &dialog, Given &...given);
    // Writes a caption of the game's state and tells screen readers the value it shows.
    void setCaption(QLabel *label, const QString &caption, const QString &spokenValue);
    // Draws the word display: the mask, or the word once the round is lost.
    void drawWord(const QString &shown);
    void drawChances();
    void drawCount(QLabel *label, int count);

    QLabel *Image1;
    QPushButton *cmdNewGame;
    QPushButton *cmdAddWord;
    QPushButton *cmdSettings;
    QPushButton *cmdAbout;
    QPushButton *cmdQuit;
    QFrame *WordFrame;
    QLabel *lblHiddenWord;
    QFrame *Frame1;
    QLabel *lblChances;
    QLabel *lblCorrectGuess;
    QLabel *lblWrongGuess;
    QFrame *GuessFrame;
    std::array<PictureTile *, 26> Letter;
    // Speaks each step of a game through the screen reader.
    Announcer *announcer;

    // The game's one random source, handed to every draw.
    QRandomGenerator random;
    Round currentRound;

    QPointer<frmAddWord> addWordDialog;
    QPointer<frmSettings> settingsDialog;
};
