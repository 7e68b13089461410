#include "rules/game/module1.h"
#include "rules/startup/utf8locale.h"
#include "windows/game/form1.h"
#include "windows/game/windowsystem.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    chooseUtf8Locale();
    choosePlatform();
    QApplication app(argc, argv);
    Module1::setProgramNames();
    // A Wayland compositor matches the window to its desktop entry, and so its icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAMVORY_DESKTOP_ID));
    Form1 window;
    window.show();
    return app.exec();
}
