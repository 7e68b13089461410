// The Add Word dialog: the player adds words, one at a time, to the word file
// under one of the categories.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class frmAddWord : public QDialog
{
    Q_OBJECT
public:
    explicit frmAddWord(QWidget *owner);

private slots:
    void Command1_Click();
    void cmdCancel_Click();

private:
    void buildControls();
    void Form_Load();

    QLineEdit *txtWord;
    QComboBox *CategoryCombo;
    QPushButton *Command1;
    QPushButton *cmdCancel;
};
