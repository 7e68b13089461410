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

class SettingsDialog : public QDialog
{
    Q_OBJECT
public:
    // Shows and changes the settings, which outlive the dialog.
    SettingsDialog(QWidget *owner, GameSettings &chosen);

private slots:
    void confirmClicked();
    void cancelClicked();

private:
    void buildControls();
    void showSettings();
    // Each option with the class it stands for, in the order the dialog tests them.
    std::array<std::pair<QRadioButton *, LengthClass>, 4> lengthOptions() const;

    GameSettings &settings;

    QRadioButton *optSmall;
    QRadioButton *optMedium;
    QRadioButton *optLong;
    QRadioButton *optRandom;
    QComboBox *categoryList;
    QPushButton *confirmButton;
    QPushButton *cancelButton;
};
