#include "rules/game/gamesetup.h"
#include "rules/startup/translations.h"
#include "rules/startup/utf8locale.h"
#include "windows/game/gamecommandline.h"
#include "windows/game/mainwindow.h"
#include "windows/game/windowsystem.h"

#include <QApplication>

namespace {

// The arguments as Qt reads them, before any application object exists.
QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    chooseUtf8Locale();
    GameSetup::setProgramNames();
    QCoreApplication::setApplicationVersion(QStringLiteral(TAMVORY_VERSION));
    // Read before the windows' application is made, so that --help, --version
    // and a wrong --words are answered with no display.
    const GameCommandLine given(argumentsOf(argc, argv));
    if (given.parsed() && given.answersAlone()) {
        QCoreApplication app(argc, argv);
        installTranslations(app);
        // Read again, to answer in the player's language.
        return GameCommandLine(QCoreApplication::arguments()).answer();
    }
    choosePlatform();
    QApplication app(argc, argv);
    installTranslations(app);
    // Qt's own options taken off.
    const GameCommandLine commandLine(QApplication::arguments());
    if (commandLine.answersAlone())
        return commandLine.answer();
    commandLine.chooseWordList();
    // A Wayland compositor matches the window to its desktop entry, and so its icon, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAMVORY_DESKTOP_ID));
    MainWindow window;
    window.show();
    return app.exec();
}
