// The Settings dialog: the player picks the word-length class and the category
// that the next games use, in the settings it was opened on.
#pragma once

#include "rules/game/gamesettings.h"

#include <QDialog>
#include <array>
#include <utility>

class QComboBox;
class QPushButton;
class QRadioButton;

class frmSettings : public QDialog
{
    Q_OBJECT
public:
    // Shows and changes the settings, which outlive the dialog.
    frmSettings(QWidget *owner, GameSettings &chosen);

private slots:
    void Command1_Click();
    void cmdCancel_Click();

private:
    void buildControls();
    void Form_Load();
    // Each option with the class it stands for, in the order the dialog tests them.
    std::array<std::pair<QRadioButton *, LengthClass>, 4> lengthOptions() const;

    GameSettings &settings;

    QRadioButton *optSmall;
    QRadioButton *optMedium;
    QRadioButton *optLong;
    QRadioButton *optRandom;
    QComboBox *CategoryCombo;
    QPushButton *Command1;
    QPushButton *cmdCancel;
};
