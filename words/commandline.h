// tamvory-words' command line: the application object its command needs, and
// the checked request handed to the command.
#pragma once

namespace words {

// Reads the command line, then makes the application object its command
// needs, and runs the command; the exit status. The options are read first
// before the application is made, so that however they are spelt, sheet gets
// the QGuiApplication that Qt's painter needs (offscreen, as a PDF needs no
// screen, whatever QT_QPA_PLATFORM says) and every other command a
// QCoreApplication; then again once the player's language is installed, so
// that the help and every message are in that language.
int run(int &argc, char **argv);

} // namespace words
