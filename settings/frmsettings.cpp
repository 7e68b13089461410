/*
 * Hands the owner to QDialog as parent and adds no controls.
 */
#include "frmsettings.h"
frmSettings::frmSettings(QWidget *owner) : QDialog(owner) {}
