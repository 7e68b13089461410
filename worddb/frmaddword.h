/*
 * Declares a dialog that adds only a constructor to QDialog.
 */
#pragma once
#include <QDialog>
class frmAddWord : public QDialog
{
    Q_OBJECT
public:
    explicit frmAddWord(QWidget *owner);
};
