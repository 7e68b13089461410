/*
 * Passes the owner on to QDialog and adds nothing else.
 */
#include "frmaddword.h"
frmAddWord::frmAddWord(QWidget *owner) : QDialog(owner) {}
