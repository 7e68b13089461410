// tamvory-words: lists, adds, imports, removes and checks the words of the
// game's word file from the shell, and prints word sheets. It reads the
// command line, calls the rules and prints what they found; the rules are
// those of the game.
#include "rules/game/utf8locale.h"
#include "words/commandline.h"

int main(int argc, char *argv[])
{
    chooseUtf8Locale();
    const std::unique_ptr<QCoreApplication> application = words::startApplication(argc, argv);
    return words::run();
}
