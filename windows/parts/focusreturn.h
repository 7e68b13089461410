// The keyboard back where the player was once a message box has closed. A
// window manager hands it to whichever window it likes, often the main
// window, where letters play tiles; the player was typing in a dialog.
#pragma once

#include <QPointer>
#include <QWidget>

// Notes the active window and the control that has the keyboard there; when
// it goes out of scope, after the message box, it makes that window active
// again and gives the control back the focus. A window closed meanwhile, such
// as a dialog the message ended, is left closed.
class FocusReturn
{
public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn &) = delete;
    FocusReturn &operator=(const FocusReturn &) = delete;

private:
    QPointer<QWidget> window;
    QPointer<QWidget> control;
};
