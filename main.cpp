#include "rules/game/module1.h"
#include "windows/game/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The player's own copy of the word file is kept in the folder these names give.
    QCoreApplication::setOrganizationName(QString::fromLatin1(Module1::OrganizationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(Module1::ApplicationName));
    // A Wayland compositor matches the window to its desktop entry, and so its icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAMVORY_DESKTOP_ID));
    Form1 window;
    window.show();
    return app.exec();
}
