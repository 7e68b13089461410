/*
 * Declares a QDialog whose constructor requires an explicitly given owner argument.
 */
#pragma once
#include <QDialog>
class frmSettings : public QDialog
{
    Q_OBJECT
public:
    explicit frmSettings(QWidget *owner);
};
