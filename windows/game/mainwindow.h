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
class AddWordDialog;
class SettingsDialog;

class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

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
    void newGameClicked();
    void addWordClicked();
    void settingsClicked();
    void aboutClicked();
    void quitClicked();
    void playLetter(int index);

private:
    void setUpGame();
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

    QLabel *bannerPicture;
    QPushButton *newGameButton;
    QPushButton *addWordButton;
    QPushButton *settingsButton;
    QPushButton *aboutButton;
    QPushButton *quitButton;
    QFrame *wordFrame;
    QLabel *wordDisplay;
    QFrame *countersFrame;
    QLabel *chancesCaption;
    QLabel *correctCaption;
    QLabel *wrongCaption;
    QFrame *letterBoard;
    std::array<PictureTile *, 26> letterTiles;
    // Speaks each step of a game through the screen reader.
    Announcer *announcer;

    // The game's one random source, handed to every draw.
    QRandomGenerator random;
    Round currentRound;

    QPointer<AddWordDialog> addWordDialog;
    QPointer<SettingsDialog> settingsDialog;
};
