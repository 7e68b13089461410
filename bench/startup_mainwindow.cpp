// The game's start as main.cpp runs it, up to the main window's first frame.
#include "firstframe.h"

#include "windows/game/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    MainWindow window;
    return bench::printFirstFrame(bench::waitForFirstFrame(window));
}
