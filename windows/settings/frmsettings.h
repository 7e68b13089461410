// The Settings dialog: the player picks the word-length class and the category
// that the next games use.
#pragma once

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
    explicit frmSettings(QWidget *owner);

private slots:
    void Command1_Click();
    void cmdCancel_Click();

private:
    void buildControls();
    void Form_Load();
    // Each option with the word-length setting it stands for, in the order
    // the dialog tests them.
    std::array<std::pair<QRadioButton *, QString>, 4> lengthOptions() const;

    QRadioButton *optSmall;
    QRadioButton *optMedium;
    QRadioButton *optLong;
    QRadioButton *optRandom;
    QComboBox *CategoryCombo;
    QPushButton *Command1;
    QPushButton *cmdCancel;
};
