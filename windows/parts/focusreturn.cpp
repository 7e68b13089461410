/*
 * Restores window and keyboard focus at scope end, testing QPointers that turn null once their
 * widgets are deleted.
 */
#include "windows/parts/focusreturn.h"

#include <QApplication>

FocusReturn::FocusReturn()
    : window(QApplication::activeWindow()), control(QApplication::focusWidget())
{
}

FocusReturn::~FocusReturn()
{
    if (!window || !window->isVisible())
        return;
    window->activateWindow();
    if (control && control->window() == window)
        control->setFocus(Qt::ActiveWindowFocusReason);
}
