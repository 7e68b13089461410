#include "words/commandline.h"

#include "rules/game/gamesetup.h"
#include "rules/game/wordlistlanguage.h"
#include "rules/startup/translations.h"
#include "rules/worddb/utfbytes.h"
#include "rules/worddb/wordfile.h"
#include "words/output.h"
#include "words/request.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <variant>

namespace words {

namespace {

// The options a command may be given besides --word-file and --words.
enum Allowed : unsigned {
    CategoryOption = 1,
    LengthOption = 2,
    SortedOption = 4,
    VerboseOption = 8,
    DryRunOption = 16,
    FromFileOption = 32,
    OutputOption = 64,
};

struct Command
{
    const char *name;
    int (*run)(const Request &);
    qsizetype fewestArguments;
    qsizetype mostArguments;
    unsigned allowed;
    bool categoryNeeded;
};

constexpr Command commands[] = {
    {"list", list, 0, 1, LengthOption | SortedOption, false},
    {"add", add, 1, 1, CategoryOption | DryRunOption, true},
    {"import", import, 1, 1, CategoryOption | VerboseOption | DryRunOption, true},
    {"remove", remove, 1, 1, CategoryOption | VerboseOption | DryRunOption | FromFileOption, false},
    {"check", check, 0, 0, 0, false},
    {"sheet", sheet, 1, 1, LengthOption | FromFileOption | OutputOption, false},
};

// The --help text above the options; its commands, options and placeholders
// in capitals stay as typed in every language.
//: --help: the commands, options and placeholders in capitals stay as typed;
//: keep the column of the explanations and lines under 80 characters
const char description[] =
    QT_TRANSLATE_NOOP("tamvory-words",
                      R"(Lists, adds, imports, removes and checks the words of Tamvory's word file.

Commands:
  list                          COUNT<TAB>NAME for each header, in file order
  list CATEGORY [--length CLASS] [--sorted]
                                the words under every header named CATEGORY,
                                one a line; CLASS is small (3 or 4 characters),
                                medium (5 to 9) or long (10 or more)
  add WORD --category NAME [--dry-run]
                                add one word, by the Add Word dialog's rules
  import FILE --category NAME [--dry-run] [--verbose]
                                add every non-blank line of FILE (- for standard
                                input) in one save
  remove WORD [--category NAME] [--dry-run]
                                remove the word (only under that header when given)
  remove --from-file FILE [--category NAME] [--dry-run] [--verbose]
                                remove every word of FILE in one save
  check                         report whatever is odd in the word file
  sheet CATEGORY [--length CLASS] -o FILE.pdf
                                write a printable sheet of the category's words
  sheet CATEGORY --from-file LIST [--length CLASS] -o FILE.pdf
                                only the words of LIST (- for standard input)
                                that stand under CATEGORY, naming the others

Category names are matched ignoring letter case and the spaces at their ends.
Without --word-file, the word file is the game's own: that of the word list
in the player's language (English, French, German or Spanish; else English),
or that of --words LANGUAGE, or of the environment's TAMVORY_WORDS.
Exit status: 0 done (every line added or there already), 1 something refused
or failed, or check found something (the reasons on standard error),
2 usage error.)");

// The options, in the order --help shows them, described in the player's
// language: made once the translations are installed.
struct Options
{
    QCommandLineOption wordFile{
        QStringLiteral("word-file"),
        QCoreApplication::translate("tamvory-words", "Use the word file at <path>."),
        QStringLiteral("path")};
    QCommandLineOption category{
        QStringLiteral("category"),
        QCoreApplication::translate(
            "tamvory-words",
            "The category of add, import and remove (letter case and spaces at its "
            "ends ignored)."),
        QStringLiteral("name")};
    QCommandLineOption length{QStringLiteral("length"),
                              QCoreApplication::translate(
                                  "tamvory-words", "list and sheet: only words of <class>: small, "
                                                   "medium or long."),
                              QStringLiteral("class")};
    QCommandLineOption sorted{
        QStringLiteral("sorted"),
        QCoreApplication::translate("tamvory-words", "list: in alphabetical order.")};
    QCommandLineOption verbose{
        QStringLiteral("verbose"),
        QCoreApplication::translate("tamvory-words",
                                    "import and remove: show every refused line (and "
                                    "word already present or not found), not the "
                                    "first 20 of each reason.")};
    QCommandLineOption dryRun{
        QStringLiteral("dry-run"),
        QCoreApplication::translate("tamvory-words",
                                    "add, import and remove: tell what would be done, "
                                    "and write nothing.")};
    QCommandLineOption fromFile{
        QStringLiteral("from-file"),
        QCoreApplication::translate("tamvory-words", "remove: every word of the list in <file>; "
                                                     "sheet: only its words."),
        QStringLiteral("file")};
    QCommandLineOption output{
        {QStringLiteral("o"), QStringLiteral("output")},
        QCoreApplication::translate("tamvory-words",
                                    "sheet: the PDF file to write (- for standard output)."),
        QStringLiteral("file")};
    QCommandLineOption words{
        QStringLiteral("words"),
        QCoreApplication::translate("tamvory-words",
                                    "Use the game's word list in <language>: en, fr, de or es."),
        QStringLiteral("language")};

    QList<QCommandLineOption> all() const
    {
        return {wordFile, words, category, length, sorted, verbose, dryRun, fromFile, output};
    }
    // The options that go with the bits of Allowed, in the order of its bits.
    QList<QCommandLineOption> allowable() const
    {
        return {category, length, sorted, verbose, dryRun, fromFile, output};
    }
};

// The Settings choice of that name, letter case aside; Random is no class.
std::optional<LengthClass> lengthClassGiven(const QString &name)
{
    const std::optional<LengthClass> given = lengthClassNamed(name, Qt::CaseInsensitive);
    return given == LengthClass::Random ? std::nullopt : given;
}

// Why the command line's form is wrong for the command, or nothing.
std::optional<QString> formError(const Command &command, const QCommandLineParser &parser,
                                 const Options &options, qsizetype argumentCount)
{
    const QString name = QLatin1String(command.name);
    const QList<QCommandLineOption> allowable = options.allowable();
    for (qsizetype bit = 0; bit < allowable.size(); ++bit) {
        if (!(command.allowed & (1u << bit)) && parser.isSet(allowable[bit]))
            return QCoreApplication::translate("tamvory-words", "%1 takes no --%2")
                .arg(name, allowable[bit].names().last());
    }
    // With --from-file, remove's list takes the place of the word.
    const qsizetype given =
        argumentCount + (command.run == remove && parser.isSet(options.fromFile) ? 1 : 0);
    if (given < command.fewestArguments || given > command.mostArguments)
        return QCoreApplication::translate("tamvory-words", "wrong number of arguments for %1")
            .arg(name);
    if (command.categoryNeeded && !parser.isSet(options.category))
        return QCoreApplication::translate("tamvory-words", "%1 needs --category NAME").arg(name);
    if (command.run == sheet && !parser.isSet(options.output))
        return QCoreApplication::translate("tamvory-words", "sheet needs -o FILE.pdf");
    return std::nullopt;
}

// The checked request, or the usage error's reason.
std::variant<Request, QString> requestFrom(const QCommandLineParser &parser, const Options &options,
                                           QStringList arguments)
{
    Request request;
    request.arguments = std::move(arguments);
    if (parser.isSet(options.category)) {
        const QString named = categoryNamed(parser.value(options.category));
        request.category = gameCategory(named);
        if (!request.category)
            return noCategoryNamed(named);
    }
    if (parser.isSet(options.length)) {
        request.length = lengthClassGiven(parser.value(options.length));
        if (!request.length)
            //: small, medium and long are the values typed, as they stay
            return QCoreApplication::translate("tamvory-words",
                                               "--length is small, medium or long, not \"%1\"")
                .arg(parser.value(options.length));
    }
    request.sorted = parser.isSet(options.sorted);
    request.verbose = parser.isSet(options.verbose);
    request.dryRun = parser.isSet(options.dryRun);
    if (parser.isSet(options.fromFile))
        request.fromFile = parser.value(options.fromFile);
    request.output = parser.value(options.output);
    if (parser.isSet(options.wordFile))
        request.files = {parser.value(options.wordFile), parser.value(options.wordFile)};
    return request;
}

// The names of the files the command line gives.
QStringList fileNamesGiven(const QCommandLineParser &parser, const Options &options,
                           const Command &command, const QStringList &arguments)
{
    QStringList names;
    for (const QCommandLineOption &option : {options.wordFile, options.fromFile, options.output}) {
        if (parser.isSet(option))
            names << parser.value(option);
    }
    if (command.run == import)
        names << arguments.first();
    return names;
}

// True when one of the names is empty, which names no file.
bool anyEmpty(const QStringList &names)
{
    return std::any_of(names.begin(), names.end(), [](const QString &n) { return n.isEmpty(); });
}

// A file name whose bytes are not UTF-8, which Qt would take for another name
// than the one given: the first one, as Qt reads it, or nothing.
std::optional<QString> nameNotUtf8(const QStringList &names, const QStringList &notUtf8)
{
    for (const QString &name : names) {
        if (!name.contains(QChar::ReplacementCharacter))
            continue;
        if (std::any_of(notUtf8.begin(), notUtf8.end(),
                        [&](const QString &argument) { return argument.endsWith(name); }))
            return name;
    }
    return std::nullopt;
}

// Takes the word list --words or TAMVORY_WORDS chooses, or tells why the
// language it names has none: a typing error would otherwise change another
// list than the one meant.
std::optional<QString> chooseWordList(const QCommandLineParser &parser, const Options &options)
{
    const bool optionGiven = parser.isSet(options.words);
    const QString source =
        optionGiven ? QStringLiteral("--words") : QString::fromLatin1(GameSetup::WordsVariable);
    const QString chosen =
        optionGiven ? parser.value(options.words) : GameSetup::wordListLanguageInEnvironment();
    if (!optionGiven && chosen.isEmpty())
        return std::nullopt;
    if (std::optional<QString> error = GameSetup::wordListLanguageError(source, chosen))
        return error;
    GameSetup::ChosenWordListLanguage = chosen;
    return std::nullopt;
}

int runCommand(const Command &command, Request request)
{
    try {
        // The player's data folder is looked at only here, for the game's
        // own word file.
        GameSetup::initialise();
        if (request.files.source.isEmpty())
            request.files = {GameSetup::wordFileToRead(), GameSetup::WordFilePath};
        // The tool never makes a word file: one that is missing is the user's to provide.
        if (!QFileInfo::exists(request.files.source))
            return refuse(QCoreApplication::translate("tamvory-words", "no word file at %1")
                              .arg(request.files.source));
        return command.run(request);
    } catch (const worddb::FileError &error) {
        if (reasonPrinted())
            return Refused;
        const QString shown =
            request.files.target.isEmpty() ? GameSetup::WordFilePath : request.files.target;
        return refuse(QStringLiteral("%1: %2").arg(shown, QString::fromUtf8(error.what())));
    }
}

// The arguments as Qt reads them, before any application object exists.
QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Those arguments whose bytes are not UTF-8, as Qt reads them.
QStringList argumentsNotUtf8(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        if (worddb::firstNonUtf8Byte(QByteArrayView(argv[i])) >= 0)
            arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// Sets the parser up and reads the arguments; false when their form is wrong.
bool readCommandLine(QCommandLineParser &parser, const Options &options,
                     const QStringList &arguments)
{
    parser.setApplicationDescription(QCoreApplication::translate("tamvory-words", description));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(options.all());
    parser.addPositionalArgument(
        QStringLiteral("command"),
        QCoreApplication::translate("tamvory-words", "list, add, import, remove, check or sheet."),
        QStringLiteral("COMMAND [ARGUMENTS]"));
    return parser.parse(arguments);
}

// The exit status when the command line read is all there is to answer: a
// usage error in its form, --help or --version.
std::optional<int> answerAlone(const QCommandLineParser &parser, bool parsed,
                               const Options &options)
{
    if (!parsed)
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        print(stdout, parser.helpText().trimmed());
        return Done;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        print(stdout, programName + u' ' + QCoreApplication::applicationVersion());
        return Done;
    }
    // Only options with a value can be given twice to different ends; Qt 6.8
    // warns when the values of a switch are asked for.
    for (const QCommandLineOption &option : options.all()) {
        if (!option.valueName().isEmpty() && parser.values(option).size() > 1)
            return usageError(
                QCoreApplication::translate("tamvory-words", "--%1 is given more than once")
                    .arg(option.names().last()));
    }
    return std::nullopt;
}

// The command the first argument names, taken off the arguments, or why none is.
std::variant<const Command *, QString> commandNamed(QStringList &arguments)
{
    if (arguments.isEmpty())
        return QCoreApplication::translate("tamvory-words", "no command given");
    const QString name = arguments.takeFirst();
    const Command *command =
        std::find_if(std::begin(commands), std::end(commands),
                     [&](const Command &c) { return name == QLatin1String(c.name); });
    if (command == std::end(commands))
        return QCoreApplication::translate("tamvory-words", "unknown command \"%1\"").arg(name);
    return command;
}

// Whether the command line asks for a sheet, read before any application
// object exists: only a sheet needs Qt's painter, and so a QGuiApplication.
bool asksForSheet(const QStringList &arguments)
{
    QCommandLineParser parser;
    const Options options;
    if (!readCommandLine(parser, options, arguments))
        return false;
    QStringList positional = parser.positionalArguments();
    const std::variant<const Command *, QString> command = commandNamed(positional);
    const Command *const *named = std::get_if<const Command *>(&command);
    return named && (*named)->run == sheet;
}

// The application object: a QGuiApplication drawing offscreen for sheet.
std::unique_ptr<QCoreApplication> startApplication(int &argc, char **argv, bool drawing)
{
    if (!drawing)
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int run(int &argc, char **argv)
{
    printLoggedReasons();
    // The game's names, which find the player's own copy of the word file.
    GameSetup::setProgramNames();
    QCoreApplication::setApplicationVersion(QStringLiteral(TAMVORY_VERSION));
    const QStringList given = argumentsOf(argc, argv);
    const std::unique_ptr<QCoreApplication> application =
        startApplication(argc, argv, asksForSheet(given));
    installTranslations(*application);

    QCommandLineParser parser;
    const Options options;
    const bool parsed = readCommandLine(parser, options, given);
    QStringList arguments = parser.positionalArguments();
    const std::variant<const Command *, QString> command = commandNamed(arguments);
    if (const std::optional<int> answered = answerAlone(parser, parsed, options))
        return *answered;
    if (const QString *error = std::get_if<QString>(&command))
        return usageError(*error);
    const Command &named = *std::get<const Command *>(command);
    if (const std::optional<QString> error = formError(named, parser, options, arguments.size()))
        return usageError(*error);
    const QStringList fileNames = fileNamesGiven(parser, options, named, arguments);
    if (anyEmpty(fileNames))
        return usageError(
            QCoreApplication::translate("tamvory-words", "an empty file name names no file"));
    if (const std::optional<QString> name = nameNotUtf8(fileNames, argumentsNotUtf8(argc, argv)))
        return refuse(QCoreApplication::translate("tamvory-words",
                                                  "%1: the file name is not UTF-8 text, and the "
                                                  "tool names files in UTF-8 only: rename the file")
                          .arg(*name));
    std::variant<Request, QString> request = requestFrom(parser, options, arguments);
    if (const QString *error = std::get_if<QString>(&request))
        return usageError(*error);
    if (const std::optional<QString> error = chooseWordList(parser, options))
        return usageError(*error);
    return runCommand(named, std::move(std::get<Request>(request)));
}

std::optional<QString> gameCategory(const QString &name)
{
    for (const char *category : GameSetup::CategoryNames) {
        const QString english = QString::fromLatin1(category);
        if (name.compare(english, Qt::CaseInsensitive) == 0 ||
            name.compare(GameSetup::shownCategoryName(english), Qt::CaseInsensitive) == 0)
            return english;
    }
    return std::nullopt;
}

QString noCategoryNamed(const QString &name)
{
    QStringList names;
    for (const char *category : GameSetup::CategoryNames)
        names << u'"' + GameSetup::shownCategoryName(QString::fromLatin1(category)) + u'"';
    return QCoreApplication::translate("tamvory-words",
                                       "no category is named \"%1\"; the game's categories are: %2")
        .arg(name, names.join(QStringLiteral(", ")));
}

} // namespace words
