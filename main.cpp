#include "rules/game/gamesetup.h"
#include "rules/startup/translations.h"
#include "rules/startup/utf8locale.h"
#include "windows/game/mainwindow.h"
#include "windows/game/windowsystem.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    chooseUtf8Locale();
    choosePlatform();
    QApplication app(argc, argv);
    installTranslations(app);
    GameSetup::setProgramNames();
    // A Wayland compositor matches the window to its desktop entry, and so its icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAMVORY_DESKTOP_ID));
    MainWindow window;
    window.show();
    return app.exec();
}
