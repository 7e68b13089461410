// The game's command line: --words LANGUAGE chooses the word list played;
// --help and --version answer alone. The game takes no other option of its
// own (Qt's, such as -platform, are QApplication's).
#pragma once

#include <QCommandLineParser>
#include <QStringList>

class GameCommandLine
{
public:
    explicit GameCommandLine(const QStringList &arguments);

    // False when an option is not the game's: it may be one of Qt's, which
    // QApplication takes off the command line, so the line is read again then.
    bool parsed() const { return parsedWell; }
    // True for --help, --version and a usage error: answer() is all to do.
    bool answersAlone() const;
    // Prints the help or the version on standard output (exit status 0) or the
    // usage error on standard error (2); the exit status.
    int answer() const;
    // Takes the word list --words chooses, else the one TAMVORY_WORDS does. A
    // TAMVORY_WORDS that names no list is told on standard error and set aside,
    // so that a game started from a desktop's menu still starts, with the list
    // of the player's language.
    void chooseWordList() const;

private:
    QCommandLineParser parser;
    QCommandLineOption words;
    bool parsedWell = false;
};
