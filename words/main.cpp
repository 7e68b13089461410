// tamvory-words: lists, adds, imports, removes and checks the words of the
// game's word file from the shell. It reads the command line, calls the rules
// and prints what they found; the rules are those of the game.
#include "rules/game/module1.h"
#include "rules/game/utf8locale.h"
#include "rules/worddb/addword.h"
#include "rules/worddb/addwordmessages.h"
#include "rules/worddb/wordfile.h"
#include "rules/worddb/wordlist.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

enum ExitStatus {
    Done = 0,
    Refused = 1, // refused or failed, with the reason on standard error
    UsageError = 2,
};

const QString programName = QStringLiteral("tamvory-words");

void print(std::FILE *stream, const QString &line)
{
    // What went to standard output before comes first where both are shown.
    if (stream == stderr)
        std::fflush(stdout);
    const QByteArray bytes = (line + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

int refuse(const QString &reason)
{
    print(stderr, programName + QStringLiteral(": ") + reason);
    return Refused;
}

// The rules log why an operation on the word file failed, with the system's
// own text for the cause: that is the reason the tool gives.
bool reasonGiven = false;
void printReason(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    print(stderr, programName + QStringLiteral(": ") + message);
    reasonGiven = true;
}

int usageError(const QString &reason)
{
    print(stderr, programName + QStringLiteral(": ") + reason);
    print(stderr, QStringLiteral("Try '%1 --help' for more information.").arg(programName));
    return UsageError;
}

// The word file a command reads, and the one it writes: the same file but when
// the game reads an installed list until the player has a copy of their own.
struct WordFiles
{
    QString source;
    QString target;
};

// What the command line asks for, once its form has been checked.
struct Request
{
    QStringList arguments;
    std::optional<QString> category;
    WordFiles files;
};

int list(const Request &request)
{
    if (request.arguments.isEmpty()) {
        worddb::forEachHeader(request.files.source, [](const QString &name, qint64 words) {
            print(stdout, QString::number(words) + u'\t' + name);
        });
        return Done;
    }
    const QString &category = request.arguments.first();
    if (!worddb::forEachWordIn(request.files.source, category,
                               [](const QString &word) { print(stdout, word); }))
        return refuse(QStringLiteral("no header for the category \"%1\"").arg(category));
    return Done;
}

int add(const Request &request)
{
    const worddb::AddWordOutcome outcome =
        worddb::saveWord(request.files.source, request.files.target,
                         worddb::preparedWord(request.arguments.first()), *request.category);
    const QString message = worddb::outcomeMessage(outcome);
    if (outcome != worddb::AddWordOutcome::Added) {
        print(stderr, message);
        return Refused;
    }
    print(stdout, message);
    return Done;
}

int import(const Request &request)
{
    const QString &listPath = request.arguments.first();
    const bool fromStandardInput = listPath == u"-";
    QFile listFile(listPath);
    const bool opened = fromStandardInput ? listFile.open(stdin, QIODevice::ReadOnly)
                                          : listFile.open(QIODevice::ReadOnly);
    const QByteArray listBytes = opened ? listFile.readAll() : QByteArray();
    if (!opened || listFile.error() != QFileDevice::NoError)
        return refuse(QStringLiteral("%1: %2").arg(listPath, listFile.errorString()));

    const worddb::ImportList words = worddb::importList(listBytes, *request.category);
    const worddb::ImportResult result =
        worddb::importWords(request.files.source, request.files.target, words, *request.category);
    if (!result.categoryFound) {
        print(stderr, worddb::outcomeMessage(worddb::AddWordOutcome::CategoryNotFound));
        return Refused;
    }
    const QString shownPath = fromStandardInput ? QStringLiteral("(standard input)") : listPath;
    for (const worddb::ImportRefusal &refusal : words.refused)
        print(stderr,
              QStringLiteral("%1:%2: %3").arg(shownPath).arg(refusal.line).arg(refusal.reason));
    print(stdout, QStringLiteral("added %1, already present %2, refused %3")
                      .arg(result.added)
                      .arg(result.alreadyPresent)
                      .arg(words.refused.size()));
    return Done;
}

int remove(const Request &request)
{
    const QString word = worddb::preparedWord(request.arguments.first());
    const qint64 removed =
        worddb::removeWord(request.files.source, request.files.target, word, request.category);
    if (removed == 0) {
        if (request.category)
            return refuse(QStringLiteral("\"%1\" is not under the category \"%2\"")
                              .arg(word, *request.category));
        return refuse(QStringLiteral("\"%1\" is not in the word file").arg(word));
    }
    print(stdout, QStringLiteral("removed %1").arg(removed));
    return Done;
}

int check(const Request &request)
{
    const qint64 found = worddb::checkWordFile(
        request.files.source, Module1::Categories, [](const worddb::Finding &finding) {
            print(stdout, QString::number(finding.line) + QStringLiteral(": ") + finding.message);
        });
    if (found > 0)
        return refuse(QStringLiteral("%1 %2 in %3")
                          .arg(found)
                          .arg(found == 1 ? QStringLiteral("finding") : QStringLiteral("findings"),
                               request.files.source));
    return Done;
}

struct Command
{
    const char *name;
    int (*run)(const Request &);
    qsizetype fewestArguments;
    qsizetype mostArguments;
    enum { NoCategory, CategoryAllowed, CategoryNeeded } category;
};

constexpr Command commands[] = {
    {"list", list, 0, 1, Command::NoCategory},
    {"add", add, 1, 1, Command::CategoryNeeded},
    {"import", import, 1, 1, Command::CategoryNeeded},
    {"remove", remove, 1, 1, Command::CategoryAllowed},
    {"check", check, 0, 0, Command::NoCategory},
};

const char description[] =
    R"(Lists, adds, imports, removes and checks the words of Tamvory's word file.

Commands:
  list                          COUNT<TAB>NAME for each header, in file order
  list CATEGORY                 the words under every header named CATEGORY
                                (letter case ignored), one a line
  add WORD --category NAME      add one word, exactly as the Add Word dialog does
  import FILE --category NAME   add every non-blank line of FILE (- for standard
                                input) in one save
  remove WORD [--category NAME] remove the word (only under that header when given)
  check                         report whatever is odd in the word file

Without --word-file, the word file is the game's own. Exit status: 0 done,
1 refused or failed (the reason on standard error), 2 usage error.)";

} // namespace

int main(int argc, char *argv[])
{
    chooseUtf8Locale();
    QCoreApplication application(argc, argv);
    qInstallMessageHandler(printReason);
    // The game's names, which find the player's own copy of the word file.
    Module1::setProgramNames();
    QCoreApplication::setApplicationVersion(QStringLiteral(TAMVORY_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(description));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption wordFileOption(QStringLiteral("word-file"),
                                            QStringLiteral("Use the word file at <path>."),
                                            QStringLiteral("path"));
    const QCommandLineOption categoryOption(
        QStringLiteral("category"), QStringLiteral("The category of add, import and remove."),
        QStringLiteral("name"));
    parser.addOptions({wordFileOption, categoryOption});
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("list, add, import, remove or check."),
                                 QStringLiteral("COMMAND [ARGUMENTS]"));

    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(helpOption)) {
        print(stdout, parser.helpText().trimmed());
        return Done;
    }
    if (parser.isSet(versionOption)) {
        print(stdout, programName + u' ' + QCoreApplication::applicationVersion());
        return Done;
    }
    for (const QCommandLineOption &option : {wordFileOption, categoryOption}) {
        if (parser.values(option).size() > 1)
            return usageError(
                QStringLiteral("--%1 is given more than once").arg(option.names().first()));
    }

    QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty())
        return usageError(QStringLiteral("no command given"));
    const QString name = arguments.takeFirst();
    const Command *command =
        std::find_if(std::begin(commands), std::end(commands),
                     [&](const Command &c) { return name == QLatin1String(c.name); });
    if (command == std::end(commands))
        return usageError(QStringLiteral("unknown command \"%1\"").arg(name));
    if (arguments.size() < command->fewestArguments || arguments.size() > command->mostArguments)
        return usageError(QStringLiteral("wrong number of arguments for %1").arg(name));
    if (command->category == Command::NoCategory && parser.isSet(categoryOption))
        return usageError(QStringLiteral("%1 takes no --category").arg(name));
    if (command->category == Command::CategoryNeeded && !parser.isSet(categoryOption))
        return usageError(QStringLiteral("%1 needs --category NAME").arg(name));

    Request request{arguments, std::nullopt, {}};
    if (parser.isSet(categoryOption))
        request.category = parser.value(categoryOption);
    Module1::initialise();
    request.files = {Module1::wordFileToRead(), Module1::WordFilePath};
    if (parser.isSet(wordFileOption))
        request.files = {parser.value(wordFileOption), parser.value(wordFileOption)};
    // The tool never makes a word file: one that is missing is the user's to provide.
    if (!QFileInfo::exists(request.files.source))
        return refuse(QStringLiteral("no word file at %1").arg(request.files.source));
    try {
        return command->run(request);
    } catch (const worddb::FileError &error) {
        if (reasonGiven)
            return Refused;
        return refuse(
            QStringLiteral("%1: %2").arg(request.files.source, QString::fromUtf8(error.what())));
    }
}
