// tamvory-words: lists, adds, imports, removes and checks the words of the
// game's word file from the shell, and prints word sheets. It reads the
// command line, calls the rules and prints what they found; the rules are
// those of the game.
#include "rules/startup/utf8locale.h"
#include "words/commandline.h"
#include "words/output.h"

int main(int argc, char *argv[])
{
    words::keepStandardStreamsOpen();
    chooseUtf8Locale();
    return words::run(argc, argv);
}
