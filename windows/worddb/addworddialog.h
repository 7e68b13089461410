// The Add Word dialog: the player adds words, one at a time, to the word file
// under one of the categories.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class AddWordDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AddWordDialog(QWidget *owner);

private slots:
    void confirmClicked();
    void cancelClicked();

private:
    void buildControls();
    void fillCategories();

    QLineEdit *wordBox;
    QComboBox *categoryList;
    QPushButton *confirmButton;
    QPushButton *cancelButton;
};
