// The game's start as main.cpp runs it, up to the main window's first frame,
// in the player's language as the locale variables choose it.
#include "firstframe.h"

#include "rules/startup/translations.h"
#include "windows/game/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installTranslations(app);
    MainWindow window;
    return bench::printFirstFrame(bench::waitForFirstFrame(window));
}
