/*
 * Reads the game's command line and settles which word list is played. The arguments are parsed
 * once, on construction; answersAlone then tells whether there is only something to print, and
 * answer prints it and returns the exit status. Otherwise chooseWordList leaves the language in
 * GameSetup. The order matters: answer takes anything but help or version for an error, and
 * chooseWordList stores the value of --words unchecked.
 */
#include "windows/game/gamecommandline.h"

#include "rules/game/gamesetup.h"
#include "rules/game/wordlistlanguage.h"

#include <QCoreApplication>
#include <cstdio>
#include <optional>

namespace {

const QString wordsOption = QStringLiteral("--words");

void printLine(std::FILE *stream, const QString &text)
{
    std::fputs(qPrintable(text + u'\n'), stream);
}

void printError(const QString &text)
{
    printLine(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") + text);
}

} // namespace

GameCommandLine::GameCommandLine(const QStringList &arguments)
    : words(QStringLiteral("words"),
            QCoreApplication::translate("GameCommandLine",
                                        "Play the word list in <language>: en, fr, de or es."),
            QStringLiteral("language"))
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "GameCommandLine", "Tamvory, the word game: uncover a hidden word letter by letter.\n"
                           "The word list played is that of the player's language (English,\n"
                           "French, German or Spanish; else English), or that of --words, or\n"
                           "that of the environment's TAMVORY_WORDS."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(words);
    // Unlike process(), parse() neither prints nor ends the program on bad arguments; it returns
    // false, and answer reports the error.
    parsedWell = parser.parse(arguments);
}

bool GameCommandLine::answersAlone() const
{
    return !parsedWell || parser.isSet(QStringLiteral("help")) ||
           parser.isSet(QStringLiteral("version")) ||
           (parser.isSet(words) &&
            GameSetup::wordListLanguageError(wordsOption, parser.value(words)));
}

int GameCommandLine::answer() const
{
    // Help and version count only when parsing went well, so "--help" beside an unknown option
    // gets the error and status 2.
    if (parser.isSet(QStringLiteral("help")) && parsedWell) {
        printLine(stdout, parser.helpText().trimmed());
        return 0;
    }
    if (parser.isSet(QStringLiteral("version")) && parsedWell) {
        printLine(stdout, QCoreApplication::applicationName() + u' ' +
                              QCoreApplication::applicationVersion());
        return 0;
    }
    const std::optional<QString> wordsError =
        parsedWell ? GameSetup::wordListLanguageError(wordsOption, parser.value(words))
                   : std::nullopt;
    printError(wordsError ? *wordsError : parser.errorText());
    printError(
        QCoreApplication::translate("GameCommandLine", "try '%1 --help' for more information")
            .arg(QCoreApplication::applicationName()));
    return 2;
}

void GameCommandLine::chooseWordList() const
{
    // The option wins over the environment, which is then not even read.
    if (parser.isSet(words)) {
        GameSetup::ChosenWordListLanguage = parser.value(words);
        return;
    }
    const QString chosen = GameSetup::wordListLanguageInEnvironment();
    const std::optional<QString> error =
        GameSetup::wordListLanguageError(QString::fromLatin1(GameSetup::WordsVariable), chosen);
    // An unset variable is no mistake, so only a value that was given and refused is reported. The
    // game then goes on with an empty choice, where a bad --words would have stopped it.
    if (!chosen.isEmpty() && error)
        printError(QCoreApplication::translate("GameCommandLine",
                                               "%1: playing the list of the player's language")
                       .arg(*error));
    GameSetup::ChosenWordListLanguage = error ? QString() : chosen;
}
