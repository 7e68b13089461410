// The window system the main window is shown on. Its size is fixed, so it
// offers a minimize and a close button only. Where a Wayland compositor leaves
// the title bar to the program (weston, GNOME), Qt draws one with a maximize
// button all the same, whatever the window's flags, and a click on it can end
// the game with a Wayland protocol error. Through XWayland the compositor's
// window manager draws the frame, and it honours the fixed size.
#pragma once

#include <QByteArray>

class QProcessEnvironment;

// What QT_QPA_PLATFORM should be for this environment, or nothing to leave
// Qt's own choice: X11, then Wayland should the X display fail, in a Wayland
// session that offers an X display too, unless the player chose a platform.
QByteArray preferredPlatform(const QProcessEnvironment &environment);

// Sets QT_QPA_PLATFORM to the preferred platform, if any. Called before the
// QApplication is made; a -platform argument still overrides it.
void choosePlatform();
