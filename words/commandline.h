// tamvory-words' command line: the application object its command needs, and
// the checked request handed to the command.
#pragma once

#include <QCoreApplication>
#include <memory>

namespace words {

// The application object for the command on the command line: sheet draws
// with Qt's painter, which needs a QGuiApplication (offscreen, as a PDF needs
// no screen); every other command needs only a QCoreApplication.
std::unique_ptr<QCoreApplication> startApplication(int &argc, char **argv);

// Reads the application's command line and runs its command; the exit status.
int run();

} // namespace words
