// The built tamvory-words, run as a shell runs it: its exit status, what it
// prints, and the word file's bytes afterwards.
#include "support/wordfiles.h"
#include "words/wordsprogram.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <memory>
#include <sys/stat.h>

// Runs the built command-line program as a child process in a scratch folder and compares what
// comes back with exact expected text. For list, add, import, remove and check, a table row gives
// the starting word file, the arguments, an optional list and stdin, and one shared routine plays
// the row. The other tests have bodies of their own, because they need several runs, other
// environments, a PDF read back with poppler's tools, or several processes writing one file
// together. Expected error text is compared as a whole, so the order of the lines counts as much
// as their wording. Expected file contents are bytes, which makes the encoding, the quotes and the
// line ends part of what is tested.
class tst_Words : public QObject
{
    Q_OBJECT
private slots:
    // QTest pairs a slot with its table by name: it calls usageErrors_data once to build the rows,
    // then usageErrors once for each row. Renaming one of a pair without the other cuts that link,
    // and QFETCH then finds no data.
    void usageErrors_data();
    void usageErrors();
    void helpAndVersion();
    void withoutUtf8Locale_data();
    void withoutUtf8Locale();
    void list_data();
    void list();
    void add_data();
    void add();
    void import_data();
    void import();
    void remove_data();
    void remove();
    void check_data();
    void check();
    void refusalsCountedAfterTwenty();
    void wordsCountedAfterTwenty_data();
    void wordsCountedAfterTwenty();
    void removeUndoesAnImport();
    void sheet_data();
    void sheet();
    void sheetOfOneLength();
    void sheetOfAList();
    void sheetHoldsLongWords_data();
    void sheetHoldsLongWords();
    void missingWordFile_data();
    void missingWordFile();
    void noRegularFile_data();
    void noRegularFile();
    void usesTheWordFileBesideItself();
    void importsAtOnceLoseNoWord();
};

namespace {

// The usual starting point, already in the form the tool itself saves: two headers with one word
// each. A row that expects these same bytes back shows that the contents did not change, but it
// cannot tell an untouched file from one saved again. Rows that need that difference start from
// the unquoted form.
const QByteArray twoCategories = writtenFile({"####Science", "ATOM", "####Religion", "PRAYER"});
// The same four items without quotes and with LF line ends. A save brings the whole file into the
// written form, so this input shows whether a save took place: removing "atom" turns the remaining
// three items into quoted lines, while importing a word that is already there leaves these exact
// bytes.
const QByteArray unquoted("####Science\nATOM\n####Religion\nPRAYER\n");

const QByteArray added("The Word has been successfully added to the database !\n");
// Error lines as the tool prints them.
QByteArray error(const QByteArray &text)
{
    // Every call makes one full line, prefix and newline included, so expected stderr is built by
    // adding calls together in the order the tool prints them.
    return "tamvory-words: " + text + '\n';
}
// The tail of the message for a name that is no category of the game. The names stand in the same
// order as the per-category findings of check, so adding or moving a category touches both this
// text and the long expected output in check_data.
const QByteArray elevenCategories(
    "the game's categories are: \"Simple Nouns and Verbs\", \"Animals and Insects\", \"Sports and "
    "Games\", \"Countries, Cities and Places\", \"Food and Drinks\", \"Computers and IT\", "
    "\"Science\", \"Famous People\", \"Religion\", \"Music, Drama and Shows\", \"Literature\"");

// Every command of a table runs on word.SYS in its folder, which starts as
// `file`; a list to import, when there is one, is list.txt beside it.
void addCommandColumns()
{
    // The rows stream their values with << in exactly this order and with these types, and
    // runCommandRow fetches them by these names. A new column therefore has to be added here, in
    // runCommandRow and in every row of the list, add, import, remove and check tables.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    // The word file's bytes afterwards.
    QTest::addColumn<QByteArray>("written");
}

// Plays one row: sets up a fresh folder, runs the command once, then compares stderr, stdout,
// status, the word file and the folder's contents. QCOMPARE returns from the function it stands in
// at the first mismatch, so with stderr first a failing row shows the tool's own explanation
// rather than a bare status number. The callers do nothing after this call, so that early return
// cannot let later steps run on a failed row.
void runCommandRow()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(QByteArray, written);
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), file);
    // A null list means that no list.txt is made at all, while an empty but non-null one would
    // make an empty file. A default-constructed QByteArray is null; QByteArray("") is not.
    if (!list.isNull())
        words.writeFile(QStringLiteral("list.txt"), list);
    // The word file is named by a relative path, and messages repeat it in that form, as in "27
    // findings in word.SYS". The option stands before the row's own arguments, so a row begins
    // with the command.
    const WordsRun run = words.run(QStringList{"--word-file", "word.SYS"} + arguments, input);
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, status);
    QCOMPARE(words.fileBytes(), written);
    // Nothing else may be left in the folder, such as a temporary or lock file; QDir::Hidden
    // brings in names that begin with a dot. entryList sorts by name unless told otherwise, hence
    // list.txt before word.SYS in the expected list.
    QCOMPARE(QDir(words.dir.path()).entryList(QDir::Files | QDir::Hidden),
             list.isNull() ? QStringList{"word.SYS"} : (QStringList{"list.txt", "word.SYS"}));
}

// Printed once, after the messages about single lines, and without a line number since it concerns
// the list as a whole. The import rows also pin when it must stay away: when another line holds
// non-ASCII text that is valid UTF-8, and when a byte has no meaning in Windows-1252.
const QByteArray windows1252Hint =
    error("list.txt: its lines that are not UTF-8 read as Windows-1252 text: convert the list "
          "with iconv -f WINDOWS-1252 -t UTF-8");

// The second line of a usage error. It goes together with exit status 2; failures with status 1,
// such as a category that has no header in the word file, come without it.
const QByteArray tryHelp("tamvory-words: try 'tamvory-words --help' for more information\n");

} // namespace

void tst_Words::usageErrors_data()
{
    // The rows hold what follows "--word-file word.SYS" on the command line, and the bare reason.
    // usageErrors adds the prefix, the newline and the pointer to --help, so the reasons here
    // carry none of these.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("no command") << QStringList() << QByteArray("no command given");
    QTest::newRow("unknown command")
        << QStringList{"show"} << QByteArray("unknown command \"show\"");
    // The wording of this row and of the one for a missing value is that of QCommandLineParser,
    // which names the unknown option without its dashes. It would follow Qt's text, or a
    // translation of it, rather than the tool's own strings.
    QTest::newRow("unknown option")
        << QStringList{"list", "--all"} << QByteArray("Unknown option 'all'.");
    QTest::newRow("option without its value") << QStringList{"add", "CELL", "--category"}
                                              << QByteArray("Missing value after '--category'.");
    QTest::newRow("list of two") << QStringList{"list", "Science", "Religion"}
                                 << QByteArray("wrong number of arguments for list");
    QTest::newRow("add without a word") << QStringList{"add", "--category", "Science"}
                                        << QByteArray("wrong number of arguments for add");
    QTest::newRow("add of two words") << QStringList{"add", "CELL", "ION", "--category", "Science"}
                                      << QByteArray("wrong number of arguments for add");
    QTest::newRow("add without a category")
        << QStringList{"add", "CELL"} << QByteArray("add needs --category NAME");
    QTest::newRow("import without a category")
        << QStringList{"import", "-"} << QByteArray("import needs --category NAME");
    QTest::newRow("import without a list") << QStringList{"import", "--category", "Science"}
                                           << QByteArray("wrong number of arguments for import");
    QTest::newRow("remove without a word")
        << QStringList{"remove"} << QByteArray("wrong number of arguments for remove");
    QTest::newRow("check with an argument")
        << QStringList{"check", "Science"} << QByteArray("wrong number of arguments for check");
    QTest::newRow("check with a category")
        << QStringList{"check", "--category", "Science"} << QByteArray("check takes no --category");
    QTest::newRow("list with a category")
        << QStringList{"list", "--category", "Science"} << QByteArray("list takes no --category");
    QTest::newRow("a category twice")
        << QStringList{"add", "CELL", "--category", "Science", "--category", "Religion"}
        << QByteArray("--category is given more than once");
    QTest::newRow("an unknown length")
        << QStringList{"list", "Science", "--length", "tiny"}
        << QByteArray("--length is small, medium or long, not \"tiny\"");
    QTest::newRow("a length without a category")
        << QStringList{"list", "--length", "small"}
        << QByteArray("--length and --sorted go with list CATEGORY");
    QTest::newRow("sorted for another command")
        << QStringList{"check", "--sorted"} << QByteArray("check takes no --sorted");
    QTest::newRow("a dry run of list")
        << QStringList{"list", "Science", "--dry-run"} << QByteArray("list takes no --dry-run");
    // With --from-file the list takes the place of WORD, so giving both counts as one argument too
    // many.
    QTest::newRow("remove of a word and a list")
        << QStringList{"remove", "CELL", "--from-file", "list.txt"}
        << QByteArray("wrong number of arguments for remove");
    QTest::newRow("a sheet without its file")
        << QStringList{"sheet", "Science"} << QByteArray("sheet needs -o FILE.pdf");
    // "Sport" is the beginning of "Sports and Games", yet it is refused: the start of a category's
    // name does not stand for the category.
    QTest::newRow("an unknown category") << QStringList{"remove", "CELL", "--category", "Sport"}
                                         << "no category is named \"Sport\"; " + elevenCategories;
    // usageErrors already puts one --word-file in front, so the one in this row is the second.
    // Without that prefix the row would test something else.
    QTest::newRow("a word file twice") << QStringList{"--word-file", "other.SYS", "list"}
                                       << QByteArray("--word-file is given more than once");
    QTest::newRow("an empty list name") << QStringList{"remove", "--from-file", ""}
                                        << QByteArray("an empty file name names no file");
    QTest::newRow("an empty list to import") << QStringList{"import", "", "--category", "Science"}
                                             << QByteArray("an empty file name names no file");
    QTest::newRow("an empty sheet name") << QStringList{"sheet", "Science", "-o", ""}
                                         << QByteArray("an empty file name names no file");
}

void tst_Words::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, reason);
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), twoCategories);
    const WordsRun run = words.run(QStringList{"--word-file", "word.SYS"} + arguments);
    // For the first row the whole of stderr is "tamvory-words: no command given" followed by the
    // line that points to --help. The unchanged word file below shows that the arguments are
    // turned down before anything is saved.
    QCOMPARE(run.err, "tamvory-words: " + reason + '\n' + tryHelp);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.status, 2);
    QCOMPARE(words.fileBytes(), twoCategories);
}

void tst_Words::helpAndVersion()
{
    WordsProgram words;
    const WordsRun help = words.run({"--help"});
    QCOMPARE(help.status, 0);
    QCOMPARE(help.err, QByteArray());
    QVERIFY(help.out.startsWith("Usage: "));
    // Matches pieces of the help rather than its full text, so rewording elsewhere does not break
    // the test. A piece has to lie within one line of the help, because contains compares line
    // ends as well and these strings hold none. Passing the piece as the message makes a failure
    // name what is absent.
    for (const char *line :
         {"  list CATEGORY ", "  add WORD --category NAME ", "  import FILE --category NAME ",
          "  remove WORD [--category NAME] ", "  remove --from-file FILE", "  check ",
          "  sheet CATEGORY [--length CLASS] -o FILE.pdf",
          "  sheet CATEGORY --from-file LIST [--length CLASS] -o FILE.pdf", "--word-file <path>",
          "--dry-run", "--verbose", "--sorted", "Exit status: 0 done (every line added or there",
          "or check found something", "2 usage error."})
        QVERIFY2(help.out.contains(line), line);

    const WordsRun version = words.run({"--version"});
    QCOMPARE(version.status, 0);
    QCOMPARE(version.err, QByteArray());
    // The literals around TAMVORY_VERSION are joined to it by the compiler, so the build has to
    // define it as a quoted string.
    QCOMPARE(version.out, QByteArray("tamvory-words " TAMVORY_VERSION "\n"));
}

// As from a cron job or a fresh container: the program prints only its own
// lines, and what it reads and prints is UTF-8 all the same.
void tst_Words::withoutUtf8Locale_data()
{
    QTest::addColumn<QProcessEnvironment>("environment");
    QProcessEnvironment cLocale = WordsProgram::englishMessages();
    // LC_ALL overrides LANG and the other LC_ variables, so this one entry is enough to put the
    // program into the C locale, whatever the environment it is added to holds.
    cLocale.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    QTest::newRow("LC_ALL=C") << cLocale;
    // A default-constructed QProcessEnvironment holds no variables, so neither LANG nor PATH is
    // set in this row.
    QTest::newRow("no variable at all") << QProcessEnvironment();
}

void tst_Words::withoutUtf8Locale()
{
    QFETCH(QProcessEnvironment, environment);
    WordsProgram words;
    words.environment = environment;
    words.writeFile(QStringLiteral("word.SYS"),
                    writtenFile({"####Science", "ATOM", "####Religion"}));
    const QStringList wordFile = {"--word-file", "word.SYS"};

    const WordsRun add = words.run(
        wordFile + QStringList{"add", QString::fromUtf8("café"), "--category", "Science"});
    QCOMPARE(add.err, QByteArray());
    QCOMPARE(add.out, added);
    // The list comes through stdin here, while the word of the add before it came as an argument,
    // so both ways in are tried without a UTF-8 locale.
    const WordsRun import =
        words.run(wordFile + QStringList{"import", "-", "--category", "Science"},
                  QByteArray("na\xC3\xAFve\n"));
    QCOMPARE(import.err, QByteArray());
    QCOMPARE(import.out, QByteArray("added 1, already present 0, refused 0\n"));
    // New words go directly below the header, so the later NAÏVE stands above the earlier CAFÉ.
    // The conversion shows in the bytes: ï comes in as C3 AF, becomes Ï in capitals and is stored
    // as the single Windows-1252 byte CF; é ends up as C9 in the same way.
    QCOMPARE(words.fileBytes(), QByteArray("\"####Science\"\r\n\"NA\xCFVE\"\r\n\"CAF\xC9\"\r\n"
                                           "\"ATOM\"\r\n\"####Religion\"\r\n"));

    const WordsRun list = words.run(wordFile + QStringList{"list", "Science"});
    QCOMPARE(list.err, QByteArray());
    // The way back: the stored bytes CF and C9 are printed as the UTF-8 pairs C3 8F and C3 89, in
    // file order.
    QCOMPARE(list.out, QByteArray("NA\xC3\x8FVE\nCAF\xC3\x89\nATOM\n"));
    QCOMPARE(list.status, 0);
}

void tst_Words::list_data()
{
    addCommandColumns();
    // Holds the odd cases of counting: a word before the first header, a header with an empty
    // name, a header without words, and one category under two spellings. The plain list prints a
    // count and a name per header, so Science and SCIENCE stay apart with 2 and 1, and EARLY is
    // counted nowhere.
    const QByteArray file("\"EARLY\"\r\n\"####Science\"\r\n\"ATOM\"\r\n\"CAF\xC9\"\r\n\"####\"\r\n"
                          "\"####Religion\"\r\n\"####SCIENCE\"\r\n\"ION\"\r\n");
    // Stands for "nothing" in several columns. As list it means that no list.txt is made, since it
    // is null. As out or err it equals empty output, because QByteArray's comparison treats null
    // and empty alike.
    const QByteArray none;
    QTest::newRow("headers, in file order")
        << file << QStringList{"list"} << none << none << 0
        << QByteArray("2\tScience\n0\t\n0\tReligion\n1\tSCIENCE\n") << none << file;
    // Asking for the category, unlike the plain list, joins its headers regardless of letter case:
    // ATOM and CAFÉ from the first, ION from the last.
    QTest::newRow("words of every header of the category, in UTF-8")
        << file << QStringList{"list", "sCIENCE"} << none << none << 0
        << QByteArray("ATOM\nCAF\xC3\x89\nION\n") << none << file;
    QTest::newRow("a category without words")
        << file << QStringList{"list", "Religion"} << none << none << 0 << none << none << file;
    // The category exists in the game but has no header here, which gives status 1. A header
    // without words, as in the row before, is an ordinary empty answer with status 0, and a name
    // unknown to the game is a usage error with status 2.
    QTest::newRow("a category without a header")
        << file << QStringList{"list", "Literature"} << none << none << 1 << none
        << QByteArray("tamvory-words: no header for the category \"Literature\"\n") << file;
    // Covers the borders of the length classes: small is 3 or 4 characters, medium 5 to 9, long 10
    // or more. AB, with 2, belongs to none of them, so it shows up in the sorted list but not in
    // the small one. CAFÉ counts as 4 characters although it takes 5 bytes when printed in UTF-8.
    const QByteArray lengths = writtenFile({"####Science", "PLANT", "ION", "ELECTRICITY", "ATOM",
                                            QString::fromUtf8("CAFÉ"), "AB", "BOTANY", "CELL"});
    QTest::newRow("a category with spaces at its ends")
        << file << QStringList{"list", " Science  "} << none << none << 0
        << QByteArray("ATOM\nCAF\xC3\x89\nION\n") << none << file;
    QTest::newRow("words of one length class")
        << lengths << QStringList{"list", "science", "--length", "small"} << none << none << 0
        << QByteArray("ION\nATOM\nCAF\xC3\x89\nCELL\n") << none << lengths;
    QTest::newRow("sorted") << lengths << QStringList{"list", "Science", "--sorted"} << none << none
                            << 0
                            << QByteArray(
                                   "AB\nATOM\nBOTANY\nCAF\xC3\x89\nCELL\nELECTRICITY\nION\nPLANT\n")
                            << none << lengths;
    QTest::newRow("long ones, sorted")
        << lengths << QStringList{"list", "Science", "--length", "LONG", "--sorted"} << none << none
        << 0 << QByteArray("ELECTRICITY\n") << none << lengths;
    QTest::newRow("medium ones") << lengths << QStringList{"list", "Science", "--length", "Medium"}
                                 << none << none << 0 << QByteArray("PLANT\nBOTANY\n") << none
                                 << lengths;
    QTest::newRow("no category of the game, nor a header")
        << file << QStringList{"list", "Sciense"} << none << none << 2 << none
        << error("no category is named \"Sciense\"; " + elevenCategories) + tryHelp << file;
    QTest::newRow("unquoted file") << unquoted << QStringList{"list"} << none << none << 0
                                   << QByteArray("1\tScience\n1\tReligion\n") << none << unquoted;
    // QByteArray("") is empty but not null. An empty word file is no error: it has no headers, so
    // the list prints nothing and ends with 0.
    QTest::newRow("empty file") << QByteArray("") << QStringList{"list"} << none << none << 0
                                << none << none << QByteArray("");
}

void tst_Words::list()
{
    runCommandRow();
}

void tst_Words::add_data()
{
    addCommandColumns();
    const QByteArray none;
    const QStringList science = {"--category", "Science"};
    // The new word goes between the header and the words already there, not at the end of the
    // category. Rows that add several words rely on the same place.
    QTest::newRow("right after its header")
        << twoCategories << QStringList{"add", "CELL"} + science << none << none << 0 << added
        << none << writtenFile({"####Science", "CELL", "ATOM", "####Religion", "PRAYER"});
    // Spaces are taken off at the ends only; the one inside "red lamp" stays part of the word.
    QTest::newRow("trimmed and in capitals")
        << twoCategories << QStringList{"add", "  red lamp "} + science << none << none << 0
        << added << none
        << writtenFile({"####Science", "RED LAMP", "ATOM", "####Religion", "PRAYER"});
    QTest::newRow("UTF-8 in, Windows-1252 in the file")
        << twoCategories << QStringList{"add", QString::fromUtf8("café")} + science << none << none
        << 0 << added << none
        << QByteArray("\"####Science\"\r\n\"CAF\xC9\"\r\n\"ATOM\"\r\n\"####Religion\"\r\n"
                      "\"PRAYER\"\r\n");
    QTest::newRow("every item comes back written")
        << unquoted << QStringList{"add", "HYMN", "--category", "Religion"} << none << none << 0
        << added << none << writtenFile({"####Science", "ATOM", "####Religion", "HYMN", "PRAYER"});
    // The message shows the word as it would be stored, so " cell" appears as "CELL", and the file
    // keeps its bytes.
    QTest::newRow("a dry run tells and writes nothing")
        << twoCategories << QStringList{"add", "--dry-run", " cell"} + science << none << none << 0
        << QByteArray("dry run: would add \"CELL\" under \"Science\"\n") << none << twoCategories;
    QTest::newRow("a dry run refuses as the save does")
        << twoCategories << QStringList{"add", "prayer", "--dry-run"} + science << none << none << 1
        << none << error("\"prayer\": already in the word file") << twoCategories;
    // Being present anywhere in the file counts, not just under the category asked for: PRAYER
    // stands under Religion and is refused for Science. The message quotes the word as it was
    // typed, in small letters, where import names the stored form "PRAYER".
    QTest::newRow("present under another category")
        << twoCategories << QStringList{"add", "prayer"} + science << none << none << 1 << none
        << error("\"prayer\": already in the word file") << twoCategories;
    QTest::newRow("too short") << twoCategories << QStringList{"add", "ab"} + science << none
                               << none << 1 << none
                               << error("\"ab\": 2 characters, but a word has 3 to 25")
                               << twoCategories;
    // The word is one character over the limit: 26 against at most 25. The row before it sits just
    // below the other limit, with 2 against 3.
    QTest::newRow("too long") << twoCategories << QStringList{"add", QString(26, u'q')} + science
                              << none << none << 1 << none
                              << error('"' + QByteArray(26, 'q') +
                                       "\": 26 characters, but a word has 3 to 25")
                              << twoCategories;
    // Trimming leaves nothing, so this is a missing word. It ends with status 1 and without the
    // pointer to --help, unlike a call with too few arguments, which gives 2.
    QTest::newRow("spaces only") << twoCategories << QStringList{"add", "   "} + science << none
                                 << none << 1 << none << error("no word given") << twoCategories;
    QTest::newRow("an empty category")
        << twoCategories << QStringList{"add", "CELL", "--category", ""} << none << none << 2
        << none << error("no category is named \"\"; " + elevenCategories) + tryHelp
        << twoCategories;
    QTest::newRow("an unknown category")
        << twoCategories << QStringList{"add", "CELL", "--category", "Sciense"} << none << none << 2
        << none << error("no category is named \"Sciense\"; " + elevenCategories) + tryHelp
        << twoCategories;
    QTest::newRow("a double quote")
        << twoCategories << QStringList{"add", "say \"hi\""} + science << none << none << 1 << none
        << error("\"say \"hi\"\": a double quote cannot be stored in the word file")
        << twoCategories;
    // Both ł and ź are absent from Windows-1252, while ó is in it. The message names the first
    // character that cannot be stored.
    QTest::newRow("not in Windows-1252")
        << twoCategories << QStringList{"add", QString::fromUtf8("łódź")} + science << none << none
        << 1 << none << error("\"łódź\": ł cannot be stored in the word file") << twoCategories;
    // A line that begins with "####" is read as a header, so storing such a word would split the
    // category at that place.
    QTest::newRow("a header")
        << twoCategories << QStringList{"add", "####Religion"} + science << none << none << 1
        << none
        << error("\"####Religion\": begins with \"####\", which would make it a "
                 "category header")
        << twoCategories;
    // The doubled backslash in the expected text stands for a backslash and a t: the tool prints
    // the tab in visible form, so the message stays readable on one line.
    QTest::newRow("a tab") << twoCategories << QStringList{"add", "house\tHaus"} + science << none
                           << none << 1 << none << error("\"house\\tHaus\": holds a tab")
                           << twoCategories;
    // Plain Unicode capitals would turn ß into SS and µ into a Greek capital letter that
    // Windows-1252 lacks. Both are therefore kept, as the bytes DF and B5, while the letters
    // around them go to capitals. The literal is cut before the E because a hex escape takes in as
    // many hex digits as follow, and E is one.
    QTest::newRow("sharp s and micro sign kept")
        << twoCategories << QStringList{"add", QString::fromUtf8("µ-straße")} + science << none
        << none << 0 << added << none
        << QByteArray("\"####Science\"\r\n\"\xB5-STRA\xDF"
                      "E\"\r\n\"ATOM\"\r\n\"####Religion\"\r\n\"PRAYER\"\r\n");
    QTest::newRow("category in other letter case")
        << twoCategories << QStringList{"add", "CELL", "--category", "sCIENCE"} << none << none << 0
        << added << none << writtenFile({"####Science", "CELL", "ATOM", "####Religion", "PRAYER"});
    QTest::newRow("category with spaces at its ends")
        << twoCategories << QStringList{"add", "CELL", "--category", " Science"} << none << none
        << 0 << added << none
        << writtenFile({"####Science", "CELL", "ATOM", "####Religion", "PRAYER"});
    QTest::newRow("a dry run, category with spaces at its ends")
        << twoCategories << QStringList{"add", "CELL", "--category", "Science ", "--dry-run"}
        << none << none << 0 << QByteArray("dry run: would add \"CELL\" under \"Science\"\n")
        << none << twoCategories;
    // Typed as "literature" but reported as "Literature": the message uses the game's own
    // spelling. The command line itself was fine, so the status is 1.
    QTest::newRow("no header for the category")
        << twoCategories << QStringList{"add", "CELL", "--category", "literature"} << none << none
        << 1 << none << error("the word file has no header for the category \"Literature\"")
        << twoCategories;
    // É as E and a combining acute accent, as macOS and some editors write it.
    QTest::newRow("decomposed, then composed")
        << twoCategories << QStringList{"add", QString::fromUtf16(u"cafe\u0301")} + science << none
        << none << 0 << added << none
        << QByteArray("\"####Science\"\r\n\"CAF\xC9\"\r\n\"ATOM\"\r\n\"####Religion\"\r\n"
                      "\"PRAYER\"\r\n");
    // "1984" has a permitted length and can be stored, but at least one letter from A to Z is
    // required. The next row shows the same for punctuation.
    QTest::newRow("digits only, which no tile uncovers")
        << twoCategories << QStringList{"add", "1984"} + science << none << none << 1 << none
        << error("\"1984\": holds no letter from A to Z, so no tile could uncover it")
        << twoCategories;
    QTest::newRow("marks only") << twoCategories << QStringList{"add", "..."} + science << none
                                << none << 1 << none
                                << error("\"...\": holds no letter from A to Z, so no tile could "
                                         "uncover it")
                                << twoCategories;
}

void tst_Words::add()
{
    runCommandRow();
}

void tst_Words::import_data()
{
    addCommandColumns();
    const QByteArray none;
    const QStringList science = {"--category", "Science"};
    // The blank second line counts as neither added nor refused, and CR LF and LF may be mixed in
    // one list. The words form a block below the header in the order of the list, CELL, ION,
    // FREIND, with the older ATOM after them.
    QTest::newRow("a list file") << twoCategories << QStringList{"import", "list.txt"} + science
                                 << QByteArray("cell\r\n\r\n  ion \nfreind\n") << none << 0
                                 << QByteArray("added 3, already present 0, refused 0\n") << none
                                 << writtenFile({"####Science", "CELL", "ION", "FREIND", "ATOM",
                                                 "####Religion", "PRAYER"});
    // The last line has no line end and still counts as a word.
    QTest::newRow("standard input")
        << twoCategories << QStringList{"import", "-"} + science << none << QByteArray("cell\nion")
        << 0 << QByteArray("added 2, already present 0, refused 0\n") << none
        << writtenFile({"####Science", "CELL", "ION", "ATOM", "####Religion", "PRAYER"});
    QTest::newRow("tabs are trimmed with the spaces")
        << twoCategories << QStringList{"import", "-"} + science << none
        << QByteArray("\tokapi\ncell \t\n") << 0
        << QByteArray("added 2, already present 0, refused 0\n") << none
        << writtenFile({"####Science", "OKAPI", "CELL", "ATOM", "####Religion", "PRAYER"});
    QTest::newRow("present words are counted, refused ones told by line and by reason")
        << twoCategories << QStringList{"import", "list.txt"} + science
        << QByteArray("atom\nab\ncell\nPrayer\nsay \"hi\"\nCELL\ncaf\xE9\nhouse\tHaus\nxy\n")
        << none << 1
        << QByteArray("added 1, already present 3, refused 5 (2 wrong length, 1 a character the "
                      "word file cannot store, 1 not UTF-8, 1 more than one word)\n")
        << error("list.txt:2: \"ab\": 2 characters, but a word has 3 to 25") +
               error("list.txt:5: \"say \"hi\"\": a double quote cannot be stored in the word "
                     "file") +
               error("list.txt:6: \"CELL\": already on line 3") +
               error("list.txt:7: \"caf\xC3\xA9\": not UTF-8 text (byte 0xE9)") +
               error("list.txt:8: \"house\\tHaus\": one word a line: this line holds 2 words "
                     "separated by a tab") +
               error("list.txt:9: \"xy\": 2 characters, but a word has 3 to 25") +
               error("list.txt:1: \"ATOM\": already under \"Science\"") +
               error("list.txt:4: \"PRAYER\": already under \"Religion\"") + windows1252Hint
        << writtenFile({"####Science", "CELL", "ATOM", "####Religion", "PRAYER"});
    QTest::newRow("refused lines of standard input")
        << twoCategories << QStringList{"import", "-"} + science << none << QByteArray("ab\n") << 1
        << QByteArray("added 0, already present 0, refused 1 (1 wrong length)\n")
        << error("(standard input):1: \"ab\": 2 characters, but a word has 3 to 25")
        << twoCategories;
    // A run of separators makes one break, so "ion;", a tab, "quark", two tabs and "okapi" are 3
    // words. The message names the kinds of separator and uses the singular for one and the plural
    // for several: "a semicolon and tabs".
    QTest::newRow("lines of words separated by commas, semicolons or tabs")
        << twoCategories << QStringList{"import", "list.txt"} + science
        << QByteArray("friend,school,because\ncell\nfriend; school\nion;\tquark\t\tokapi\n") << none
        << 1 << QByteArray("added 1, already present 0, refused 3 (3 more than one word)\n")
        << error("list.txt:1: \"friend,school,because\": one word a line: this line holds 3 "
                 "words separated by commas") +
               error("list.txt:3: \"friend; school\": one word a line: this line holds 2 words "
                     "separated by a semicolon") +
               error("list.txt:4: \"ion;\\tquark\\t\\tokapi\": one word a line: this line "
                     "holds 3 words separated by a semicolon and tabs")
        << writtenFile({"####Science", "CELL", "ATOM", "####Religion", "PRAYER"});
    QTest::newRow("a list with old Mac line ends, CR alone")
        << twoCategories << QStringList{"import", "list.txt"} + science
        << QByteArray("cell\rab\rion\r") << none << 1
        << QByteArray("added 2, already present 0, refused 1 (1 wrong length)\n")
        << error("list.txt:2: \"ab\": 2 characters, but a word has 3 to 25")
        << writtenFile({"####Science", "CELL", "ION", "ATOM", "####Religion", "PRAYER"});
    QTest::newRow("a category with spaces at its ends")
        << twoCategories << QStringList{"import", "-", "--category", " science  "} << none
        << QByteArray("cell\n") << 0 << QByteArray("added 1, already present 0, refused 0\n")
        << none << writtenFile({"####Science", "CELL", "ATOM", "####Religion", "PRAYER"});
    // Starting from the unquoted form shows that nothing was saved, as a save would have added the
    // quotes. Words already present do not raise the status: it stays 0.
    QTest::newRow("nothing new leaves the file as it is")
        << unquoted << QStringList{"import", "list.txt"} + science << QByteArray("atom\n") << none
        << 0 << QByteArray("added 0, already present 1, refused 0\n")
        << error("list.txt:1: \"ATOM\": already under \"Science\"") << unquoted;
    QTest::newRow("a dry run tells and writes nothing")
        << twoCategories << QStringList{"import", "list.txt", "--dry-run"} + science
        << QByteArray("cell\natom\nion\n") << none << 0
        << QByteArray("dry run: would add 2, already present 1, refused 0\n")
        << error("list.txt:2: \"ATOM\": already under \"Science\"") << twoCategories;
    const QString cafe = QString::fromUtf8("CAFÉ");
    // Longer than a message will show: of the 70 X the expected text holds the first 60 followed
    // by three dots.
    const QString longHeader = QStringLiteral("####") + QString(70, u'X');
    // CAFÉ stands under Literature and under Food and Drinks, and the one named is the first in
    // the file. LIBRARY stands before the first header, so there is no category to name and the
    // wording differs.
    QTest::newRow("present words by the first header they stand under")
        << writtenFile({"LIBRARY", "####Science", "ATOM", "####Literature", "NOVEL", cafe,
                        "####Food and Drinks", cafe, longHeader, "ION"})
        << QStringList{"import", "list.txt"} + science
        << QByteArray("cell\nion\ncaf\xC3\xA9\n library\nnovel\n") << none << 0
        << QByteArray("added 1, already present 4, refused 0\n")
        << error("list.txt:2: \"ION\": already under \"" + QByteArray(60, 'X') + "...\"") +
               error("list.txt:3: \"CAF\xC3\x89\": already under \"Literature\"") +
               error("list.txt:4: \"LIBRARY\": already in the word file, before the first "
                     "header") +
               error("list.txt:5: \"NOVEL\": already under \"Literature\"")
        << writtenFile({"LIBRARY", "####Science", "CELL", "ATOM", "####Literature", "NOVEL", cafe,
                        "####Food and Drinks", cafe, longHeader, "ION"});
    // The é and ï in the messages come from reading the bytes E9 and EF as Windows-1252, although
    // the lines are refused as not UTF-8. Two such lines still give one hint.
    QTest::newRow("a Windows-1252 list is told how to convert it, once")
        << twoCategories << QStringList{"import", "list.txt"} + science
        << QByteArray("caf\xE9\r\ncell\r\nna\xEFve\r\n") << none << 1
        << QByteArray("added 1, already present 0, refused 2 (2 not UTF-8)\n")
        << error("list.txt:1: \"caf\xC3\xA9\": not UTF-8 text (byte 0xE9)") +
               error("list.txt:3: \"na\xC3\xAFve\": not UTF-8 text (byte 0xEF)") + windows1252Hint
        << writtenFile({"####Science", "CELL", "ATOM", "####Religion", "PRAYER"});
    // Converted, these would come out garbled.
    QTest::newRow("no conversion for a list of UTF-8 and Windows-1252 lines")
        << twoCategories << QStringList{"import", "list.txt", "--dry-run"} + science
        << QByteArray("caf\xE9\nna\xC3\xAFve\n") << none << 1
        << QByteArray("dry run: would add 1, already present 0, refused 1 (1 not UTF-8)\n")
        << error("list.txt:1: \"caf\xC3\xA9\": not UTF-8 text (byte 0xE9)") << twoCategories;
    QTest::newRow("no conversion for bytes Windows-1252 leaves undefined")
        << twoCategories << QStringList{"import", "list.txt", "--dry-run"} + science
        << QByteArray("caf\xE9\nab\x81\x81\n") << none << 1
        << QByteArray("dry run: would add 0, already present 0, refused 2 (2 not UTF-8)\n")
        << error("list.txt:1: \"caf\xC3\xA9\": not UTF-8 text (byte 0xE9)") +
               error("list.txt:2: \"ab\\x81\\x81\": not UTF-8 text (byte 0x81)")
        << twoCategories;
    QTest::newRow("category in other letter case")
        << twoCategories << QStringList{"import", "-", "--category", "RELIGION"} << none
        << QByteArray("hymn\n") << 0 << QByteArray("added 1, already present 0, refused 0\n")
        << none << writtenFile({"####Science", "ATOM", "####Religion", "HYMN", "PRAYER"});
    // The missing header stops the command before any counting, so stdout stays empty instead of
    // showing zeros.
    QTest::newRow("no header for the category")
        << unquoted << QStringList{"import", "list.txt", "--category", "Literature"}
        << QByteArray("cell\n") << none << 1 << none
        << error("the word file has no header for the category \"Literature\"") << unquoted;
    // Follows the list's name and the number of the line in which the first NUL stands. The rows
    // add both in front.
    const QByteArray refusedWhole(
        ": a NUL byte: a binary file or UTF-16 text, not a UTF-8 word list; nothing was taken from "
        "it (iconv -f UTF-16 -t UTF-8 converts a UTF-16 list)");
    QTest::newRow("a binary file is refused as a whole")
        << twoCategories << QStringList{"import", "list.txt"} + science
        << QByteArray("cell\n\x7F"
                      "ELF\x02\x01\x01\0\0\0\0ion\n",
                      20)
        << none << 1 << none << error("list.txt:2" + refusedWhole) << twoCategories;
    QTest::newRow("UTF-16 without a byte-order mark")
        << twoCategories << QStringList{"import", "-"} + science << none
        << QByteArray("Z\0E\0B\0R\0A\0\n\0", 12) << 1 << none
        << error("(standard input):1" + refusedWhole) << twoCategories;
    QTest::newRow("UTF-16 with its byte-order mark")
        << twoCategories << QStringList{"import", "list.txt"} + science
        << QByteArray("\xFF\xFEZ\0E\0B\0R\0A\0\n\0", 14) << none << 1 << none
        << error("list.txt: UTF-16 text (it starts with a UTF-16 byte-order mark), not UTF-8; "
                 "nothing was taken from it: convert it with iconv -f UTF-16 -t UTF-8")
        << twoCategories;
    // /dev/zero has no end and no line ends, so this row finishes only if the tool stops at a NUL
    // instead of reading the list to its end first.
    QTest::newRow("an endless list of NULs")
        << twoCategories << QStringList{"import", "/dev/zero"} + science << none << none << 1
        << none << error("/dev/zero:1" + refusedWhole) << twoCategories;
    // The overlong line costs just itself: "ion" after it is still read and added. The message
    // quotes the first 40 bytes and gives the full length, 300000.
    QTest::newRow("a line longer than any word")
        << twoCategories << QStringList{"import", "-"} + science << none
        << "cell\n" + QByteArray(300000, 'q') + "\nion\n"
        << 1 << QByteArray("added 2, already present 0, refused 1 (1 a line too long)\n")
        << error("(standard input):2: \"" + QByteArray(40, 'q') +
                 "\": a line of 300000 bytes, longer than any word")
        << writtenFile({"####Science", "CELL", "ION", "ATOM", "####Religion", "PRAYER"});
    QTest::newRow("a list that is not there")
        << twoCategories << QStringList{"import", "missing.txt"} + science << none << none << 1
        << none << error("missing.txt: No such file or directory") << twoCategories;
    // Each line would be too rich for Windows-1252 if the accents stayed separate: the combining
    // marks have to be joined with their letters first, E and CC 81 to É (C9), A and CC 8A to Å
    // (C5). NAÏVE is composed already and passes through the same way.
    QTest::newRow("a decomposed list")
        << twoCategories << QStringList{"import", "-"} + science << none
        << QByteArray("CAFE\xCC\x81\nNA\xC3\xAFVE\nA\xCC\x8APLE\n") << 0
        << QByteArray("added 3, already present 0, refused 0\n") << none
        << QByteArray("\"####Science\"\r\n\"CAF\xC9\"\r\n\"NA\xCFVE\"\r\n\"\xC5PLE\"\r\n"
                      "\"ATOM\"\r\n\"####Religion\"\r\n\"PRAYER\"\r\n");
    // "--" holds no letter either but is reported for its length, so the length is looked at
    // before the letters. "..." has 3 characters, passes that step and is refused for the lack of
    // a letter.
    QTest::newRow("lines without a letter")
        << twoCategories << QStringList{"import", "-"} + science << none
        << QByteArray("1984\ncell\n--\n...\n") << 1
        << QByteArray("added 1, already present 0, refused 3 (2 no letter, 1 wrong length)\n")
        << error("(standard input):1: \"1984\": holds no letter from A to Z, so no tile could "
                 "uncover it") +
               error("(standard input):3: \"--\": 2 characters, but a word has 3 to 25") +
               error("(standard input):4: \"...\": holds no letter from A to Z, so no tile could "
                     "uncover it")
        << writtenFile({"####Science", "CELL", "ATOM", "####Religion", "PRAYER"});
}

void tst_Words::import()
{
    runCommandRow();
}

void tst_Words::remove_data()
{
    addCommandColumns();
    const QByteArray none;
    // CELL stands in three places: before the first header, under Science and under Religion.
    // Without a category a removal takes all three; with one it takes a single copy, which the
    // rows below tell apart by what is left.
    const QByteArray twice =
        writtenFile({"CELL", "####Science", "CELL", "ATOM", "####Religion", "CELL", "PRAYER"});
    QTest::newRow("every item equal to the prepared word")
        << twice << QStringList{"remove", " cell "} << none << none << 0
        << QByteArray("removed 3\n") << none
        << writtenFile({"####Science", "ATOM", "####Religion", "PRAYER"});
    QTest::newRow("only under the category")
        << twice << QStringList{"remove", "cell", "--category", "Science"} << none << none << 0
        << QByteArray("removed 1\n") << none
        << writtenFile({"CELL", "####Science", "ATOM", "####Religion", "CELL", "PRAYER"});
    QTest::newRow("the rest comes back written")
        << unquoted << QStringList{"remove", "atom"} << none << none << 0
        << QByteArray("removed 1\n") << none
        << writtenFile({"####Science", "####Religion", "PRAYER"});
    QTest::newRow("UTF-8 word") << QByteArray("\"####Science\"\r\n\"CAF\xC9\"\r\n")
                                << QStringList{"remove", "café"} << none << none << 0
                                << QByteArray("removed 1\n") << none
                                << writtenFile({"####Science"});
    QTest::newRow("every word of a list")
        << twice << QStringList{"remove", "--from-file", "list.txt"}
        << QByteArray("prayer\ncell\nquark\nab\n") << none << 1
        << QByteArray("list.txt:1: \"PRAYER\": taken from \"Religion\"\n"
                      "list.txt:2: \"CELL\": taken from before the first header\n"
                      "list.txt:2: \"CELL\": taken from \"Science\"\n"
                      "list.txt:2: \"CELL\": taken from \"Religion\"\n"
                      "removed 4, not found 1, refused 1 (1 wrong length)\n")
        << error("list.txt:4: \"ab\": 2 characters, but a word has 3 to 25") +
               error("list.txt:3: \"QUARK\": not in the word file")
        << writtenFile({"####Science", "ATOM", "####Religion"});
    QTest::newRow("every word of a list, under the category")
        << twice << QStringList{"remove", "--from-file", "-", "--category", "religion"} << none
        << QByteArray("cell\nprayer\n") << 0
        << QByteArray("(standard input):1: \"CELL\": taken from \"Religion\"\n"
                      "(standard input):2: \"PRAYER\": taken from \"Religion\"\n"
                      "removed 2, not found 0, refused 0\n")
        << none << writtenFile({"CELL", "####Science", "CELL", "ATOM", "####Religion"});
    // The same lines as a real removal, with "would be taken" for "taken", and the file stays as
    // it was, with its three copies.
    QTest::newRow("a dry run of a list")
        << twice << QStringList{"remove", "--from-file", "list.txt", "--dry-run"}
        << QByteArray("cell\n") << none << 0
        << QByteArray("list.txt:1: \"CELL\": would be taken from before the first header\n"
                      "list.txt:1: \"CELL\": would be taken from \"Science\"\n"
                      "list.txt:1: \"CELL\": would be taken from \"Religion\"\n"
                      "dry run: would remove 3, not found 0, refused 0\n")
        << none << twice;
    QTest::newRow("words not found are named, in list order, and counted")
        << twice << QStringList{"remove", "--from-file", "list.txt"}
        << QByteArray("zzqqxx\nprayer\nab\nquark\n") << none << 1
        << QByteArray("list.txt:2: \"PRAYER\": taken from \"Religion\"\n"
                      "removed 1, not found 2, refused 1 (1 wrong length)\n")
        << error("list.txt:3: \"ab\": 2 characters, but a word has 3 to 25") +
               error("list.txt:1: \"ZZQQXX\": not in the word file") +
               error("list.txt:4: \"QUARK\": not in the word file")
        << writtenFile({"CELL", "####Science", "CELL", "ATOM", "####Religion", "CELL"});
    // PRAYER is in the word file, but under Religion. With a category given, the message says so
    // in that sense instead of claiming that the word is absent from the file.
    QTest::newRow("words not under the category, in a dry run")
        << twice << QStringList{"remove", "--from-file", "-", "--category", "science", "--dry-run"}
        << none << QByteArray("atom\nprayer\n") << 1
        << QByteArray("(standard input):1: \"ATOM\": would be taken from \"Science\"\n"
                      "dry run: would remove 1, not found 1, refused 0\n")
        << error("(standard input):2: \"PRAYER\": not under the category \"Science\"") << twice;
    QTest::newRow("none of the list found")
        << unquoted << QStringList{"remove", "--from-file", "-"} << none << QByteArray("zzqqxx\n")
        << 1 << QByteArray("removed 0, not found 1, refused 0\n")
        << error("(standard input):1: \"ZZQQXX\": not in the word file") << unquoted;
    QTest::newRow("a dry run of a word")
        << twice << QStringList{"remove", "cell", "--dry-run"} << none << none << 0
        << QByteArray("dry run: would remove 3\n") << none << twice;
    // The dry run fails just as the real removal does in the next row, with the same message and
    // status 1. Unlike for a list, there is no line number to name.
    QTest::newRow("a dry run of a word not there")
        << unquoted << QStringList{"remove", "--dry-run", "cell"} << none << none << 1 << none
        << error("\"CELL\" is not in the word file") << unquoted;
    QTest::newRow("not there") << unquoted << QStringList{"remove", "cell"} << none << none << 1
                               << none
                               << QByteArray("tamvory-words: \"CELL\" is not in the word file\n")
                               << unquoted;
    QTest::newRow("under a category with spaces at its ends")
        << twice << QStringList{"remove", "cell", "--category", " science "} << none << none << 0
        << QByteArray("removed 1\n") << none
        << writtenFile({"CELL", "####Science", "ATOM", "####Religion", "CELL", "PRAYER"});
    QTest::newRow("not under the category")
        << unquoted << QStringList{"remove", "atom", "--category", "Religion"} << none << none << 1
        << none << QByteArray("tamvory-words: \"ATOM\" is not under the category \"Religion\"\n")
        << unquoted;
    // The stored É is one byte, while the argument holds E and a combining accent. They match
    // because the word to remove is prepared as a word to add would be.
    QTest::newRow("a decomposed word")
        << QByteArray("\"####Science\"\r\n\"CAF\xC9\"\r\n\"ATOM\"\r\n")
        << QStringList{"remove", QString::fromUtf16(u"cafe\u0301")} << none << none << 0
        << QByteArray("removed 1\n") << none << writtenFile({"####Science", "ATOM"});
    QTest::newRow("a decomposed list")
        << QByteArray("\"####Science\"\r\n\"CAF\xC9\"\r\n\"ATOM\"\r\n")
        << QStringList{"remove", "--from-file", "-"} << none << QByteArray("cafe\xCC\x81\n") << 0
        << QByteArray("(standard input):1: \"CAF\xC3\x89\": taken from \"Science\"\n"
                      "removed 1, not found 0, refused 0\n")
        << none << writtenFile({"####Science", "ATOM"});
}

void tst_Words::remove()
{
    runCommandRow();
}

void tst_Words::check_data()
{
    addCommandColumns();
    const QByteArray none;
    // Read from the source tree through a path that the build passes in as a string literal. If it
    // cannot be opened, QVERIFY leaves this function at once, so no row of the table is made.
    QFile oddFile(QStringLiteral(TAMVORY_SOURCE_DIR "/tests/rules/check/oddwords.SYS"));
    QVERIFY(oddFile.open(QIODevice::ReadOnly));
    const QByteArray odd = oddFile.readAll();
    QTest::newRow("every kind of finding")
        << odd << QStringList{"check"} << none << none << 1
        << QByteArray(
               "1: \"STRAY\" stands before the first header, in no category\n"
               "4: empty item\n"
               "5: \"AB\" is shorter than 3 characters\n"
               "6: \"ABCDEFGHIJKLMNOPQRSTUVWXYZ\" is longer than 25 characters (26)\n"
               "7: \"PLANT\" is there already, at line 3\n"
               "8: header \"####Sciense\" names none of the game's categories\n"
               "9: header \"####animals and insects\" differs from \"Animals and Insects\" in "
               "letter case, so Add Word does not find it\n"
               "10: not in the written form: line ends with LF alone, not CR LF\n"
               "11: not in the written form: not one item in double quotes alone on its line\n"
               "12: not in the written form: blank line\n"
               "13: bytes that Windows-1252 leaves undefined: 0x81\n"
               "19: \"PLANT\" is there already, at line 3\n"
               "23: not in the written form: last line has no CR LF at its end\n"
               "2: the category \"Simple Nouns and Verbs\" has no word of 3 or 4 characters: with "
               "the word length Small in Settings, New Game gives \"No word found !\"\n"
               "0: no header for the category \"Animals and Insects\"\n"
               "9: the category \"Animals and Insects\" has no word of 10 or more characters: with "
               "the word length Long in Settings, New Game gives \"No word found !\"\n"
               "14: the category \"Sports and Games\" has no words: New Game gives \"No word found "
               "!\"\n"
               "15: the category \"Countries, Cities and Places\" has no words: New Game gives "
               "\"No word found !\"\n"
               "16: the category \"Food and Drinks\" has no words: New Game gives \"No word found "
               "!\"\n"
               "17: the category \"Computers and IT\" has no words: New Game gives \"No word found "
               "!\"\n"
               "18: the category \"Science\" has no word of 3 or 4 characters: with the word "
               "length Small in Settings, New Game gives \"No word found !\"\n"
               "18: the category \"Science\" has no word of 10 or more characters: with the word "
               "length Long in Settings, New Game gives \"No word found !\"\n"
               "20: the category \"Famous People\" has no words: New Game gives \"No word found "
               "!\"\n"
               "0: no header for the category \"Religion\"\n"
               "21: the category \"Music, Drama and Shows\" has no words: New Game gives \"No word "
               "found !\"\n"
               "22: the category \"Literature\" has no word of 5 to 9 characters: with the word "
               "length Medium in Settings, New Game gives \"No word found !\"\n"
               "22: the category \"Literature\" has no word of 10 or more characters: with the "
               "word length Long in Settings, New Game gives \"No word found !\"\n")
        << QByteArray("tamvory-words: 27 findings in word.SYS\n") << odd;

    QFile shippedFile(QStringLiteral(TAMVORY_SOURCE_DIR "/resources/word.SYS"));
    QVERIFY(shippedFile.open(QIODevice::ReadOnly));
    const QByteArray shipped = shippedFile.readAll();
    // Ties the word list in resources to the rules of check: an edit there that causes a finding
    // fails here, and so does a stricter check. A run without findings prints nothing on either
    // stream and ends with 0.
    QTest::newRow("the shipped list is clean")
        << shipped << QStringList{"check"} << none << none << 0 << none << none << shipped;
    // The appended words stand on the lines after this count. That holds because the shipped list
    // ends with a line end, which the row before makes sure of: a missing one would be a finding.
    const qsizetype shippedLines = shipped.count('\n');
    QTest::newRow("words no tile uncovers")
        << shipped + writtenFile({"1984", "..."}) << QStringList{"check"} << none << none << 1
        << QByteArray::number(shippedLines + 1) +
               ": \"1984\" holds no letter from A to Z, which a tile uncovers: New Game never "
               "draws it\n" +
               QByteArray::number(shippedLines + 2) +
               ": \"...\" holds no letter from A to Z, which a tile uncovers: New Game never "
               "draws it\n"
        << QByteArray("tamvory-words: 2 findings in word.SYS\n")
        << shipped + writtenFile({"1984", "..."});
}

void tst_Words::check()
{
    runCommandRow();
}

// Shows that the limit of 20 messages applies to each reason separately. The list has 28 lines: 25
// of "ab", then a quoted word, "cell" and another quoted word.
void tst_Words::refusalsCountedAfterTwenty()
{
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), twoCategories);
    QByteArray list;
    for (int i = 0; i < 25; ++i)
        list += "ab\n";
    list += "say \"hi\"\ncell\nsay \"ho\"\n";
    words.writeFile(QStringLiteral("list.txt"), list);
    const QByteArray shortLine = "\"ab\": 2 characters, but a word has 3 to 25";
    const QByteArray quote = "a double quote cannot be stored in the word file";
    QByteArray twenty;
    for (int line = 1; line <= 20; ++line)
        twenty += error("list.txt:" + QByteArray::number(line) + ": " + shortLine);
    QByteArray five;
    for (int line = 21; line <= 25; ++line)
        five += error("list.txt:" + QByteArray::number(line) + ": " + shortLine);
    // The two quote refusals are numbers 26 and 27, far beyond 20, and are still printed, since
    // their own reason has had just two. The "5 more lines" note comes after them, not after the
    // twentieth short word.
    const QByteArray quotes = error("list.txt:26: \"say \"hi\"\": " + quote) +
                              error("list.txt:28: \"say \"ho\"\": " + quote);

    // A dry run, so the second call with --verbose meets the same word file and has to give the
    // same refusals.
    const QStringList import = {"--word-file", "word.SYS", "import",   "list.txt",
                                "--category",  "Science",  "--dry-run"};
    WordsRun run = words.run(import);
    QCOMPARE(run.err, twenty + quotes +
                          error("list.txt: 5 more lines refused for wrong length not shown "
                                "(--verbose shows every line)"));
    // The totals count hidden lines as well: 25 and 2 make 27 refused, with "cell" as the one word
    // to add.
    QCOMPARE(run.out, "dry run: would add 1, already present 0, refused 27 (25 wrong length, 2 a "
                      "character the word file cannot store)\n");
    QCOMPARE(run.status, 1);

    run = words.run(import + QStringList{"--verbose"});
    QCOMPARE(run.err, twenty + five + quotes);
    QCOMPARE(run.status, 1);
    QCOMPARE(words.fileBytes(), twoCategories);
}

void tst_Words::wordsCountedAfterTwenty_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QByteArray>("reason");
    // The reason ends each single message, while the hidden column is the wording in the closing
    // "5 more lines ... not shown". For present words the two differ: the single message names the
    // header, the closing line does not.
    QTest::addColumn<QByteArray>("hidden");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<int>("status");
    QTest::newRow("already present")
        << QStringList{"import", "list.txt", "--category", "Science", "--dry-run"}
        << QByteArray("already under \"Science\"") << QByteArray("already present")
        << QByteArray("dry run: would add 0, already present 25, refused 0\n") << 0;
    QTest::newRow("not found") << QStringList{"remove", "--from-file", "list.txt", "--category",
                                              "religion"}
                               << QByteArray("not under the category \"Religion\"")
                               << QByteArray("not under the category \"Religion\"")
                               << QByteArray("removed 0, not found 25, refused 0\n") << 1;
}

void tst_Words::wordsCountedAfterTwenty()
{
    // Told as the refused lines are: the first 20, then how many more.
    QFETCH(QStringList, command);
    QFETCH(QByteArray, reason);
    QFETCH(QByteArray, hidden);
    QFETCH(QByteArray, out);
    QFETCH(int, status);
    QStringList items = {"####Science"};
    QByteArray list;
    QByteArray twenty;
    QByteArray five;
    for (int i = 1; i <= 25; ++i) {
        // The letters run from B for 1 to Z for 25, so the 25 words are distinct and contain
        // letters only. The list holds them in small letters, while the messages show the stored
        // capitals.
        const QByteArray word = "WORD" + QByteArray(1, char('A' + i));
        items << QString::fromLatin1(word);
        list += word.toLower() + '\n';
        (i <= 20 ? twenty : five) +=
            error("list.txt:" + QByteArray::number(i) + ": \"" + word + "\": " + reason);
    }
    WordsProgram words;
    // One word file serves both rows: the 25 words stand under Science, so the import finds each
    // of them present. There is no Religion header at all, so the removal under religion finds
    // none of them.
    words.writeFile(QStringLiteral("word.SYS"), writtenFile(items));
    words.writeFile(QStringLiteral("list.txt"), list);
    command = QStringList{"--word-file", "word.SYS"} + command;
    WordsRun run = words.run(command);
    QCOMPARE(run.err, twenty + error("list.txt: 5 more lines " + hidden +
                                     " not shown (--verbose shows every line)"));
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, status);

    // The second run can expect the same messages because the first changed nothing: the import is
    // a dry run, and the removal found no word to take. With --verbose the closing line goes away
    // and the five held-back lines take its place.
    run = words.run(command + QStringList{"--verbose"});
    QCOMPARE(run.err, twenty + five);
    QCOMPARE(run.status, status);
    QCOMPARE(words.fileBytes(), writtenFile(items));
}

void tst_Words::removeUndoesAnImport()
{
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), twoCategories);
    words.writeFile(QStringLiteral("list.txt"), QByteArray("cell\nion\ncaf\xC3\xA9\n"));
    // The name is a category of the game, but the file has no header for it. The command ends with
    // status 1 and adds none, so the import that follows still finds all three words new.
    WordsRun run = words.run(
        {"--word-file", "word.SYS", "import", "list.txt", "--category", "simple nouns and verbs"});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err,
             error("the word file has no header for the category \"Simple Nouns and Verbs\""));
    run = words.run({"--word-file", "word.SYS", "import", "list.txt", "--category", "science"});
    QCOMPARE(run.out, QByteArray("added 3, already present 0, refused 0\n"));
    QCOMPARE(run.status, 0);
    // Makes sure that the import did change the file; without it the final comparison would also
    // hold if neither command had done anything.
    QVERIFY(words.fileBytes() != twoCategories);
    // No category is given, so the removal would take copies from anywhere. It undoes the import
    // exactly because none of the three words was in the file before and because the file was
    // already in the written form.
    run = words.run({"--word-file", "word.SYS", "remove", "--from-file", "list.txt"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray("list.txt:1: \"CELL\": taken from \"Science\"\n"
                                 "list.txt:2: \"ION\": taken from \"Science\"\n"
                                 "list.txt:3: \"CAF\xC3\x89\": taken from \"Science\"\n"
                                 "removed 3, not found 0, refused 0\n"));
    QCOMPARE(run.status, 0);
    QCOMPARE(words.fileBytes(), twoCategories);
}

void tst_Words::sheet_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("pageSize");
    // The plain literal becomes a QString, as QTest's << does for const char *, which fits the
    // locale column. The byte columns need an explicit QByteArray. The bracketed name is the one
    // pdfinfo prints after the page size.
    QTest::newRow("A4 where the locale measures in metric") << "de_DE.UTF-8" << QByteArray("(A4)");
    QTest::newRow("A4 in the C locale") << "C" << QByteArray("(A4)");
    QTest::newRow("Letter in the US") << "en_US.UTF-8" << QByteArray("(letter)");
}

void tst_Words::sheet()
{
    // The words read back out of the PDF, with poppler's pdftotext.
    QFETCH(QString, locale);
    QFETCH(QByteArray, pageSize);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // Without poppler's two programs the test fails rather than being skipped.
    QVERIFY2(!pdftotext.isEmpty() && !pdfinfo.isEmpty(),
             "poppler-utils is needed (tools/dev installs it)");
    QStringList items = {"####Science"};
    QStringList expected;
    // W1000 to W1149 with 0 to 8 letters Q behind them, so 5 to 13 characters: W1008, for
    // instance, gets eight. CAFÉ below adds a small word. The fixed four digits make the text
    // order of the W words the same as their order by number.
    for (int i = 0; i < 150; ++i) {
        // Of every length class; the sheet sorts them.
        const QString word = QStringLiteral("W%1").arg(1000 + i) + QString(i % 9, u'Q');
        items << word;
        expected << word;
    }
    items << QString::fromUtf8("CAFÉ") << "####Religion"
          << "HYMN";
    expected << QString::fromUtf8("CAFÉ");
    // Puts CAFÉ in front of the W words. HYMN is left out of the expected words as it stands under
    // Religion, which gives 150 + 1 = 151 on the sheet.
    expected.sort();
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), writtenFile(items));
    words.environment.insert(QStringLiteral("LC_ALL"), locale);
    words.environment.insert(QStringLiteral("LANG"), locale);
    // The paper follows the locale; the messages and the sheet's title stay
    // English, which LC_ALL would otherwise override.
    words.environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    const WordsRun run =
        words.run({"--word-file", "word.SYS", "sheet", "science", "-o", "sheet.pdf"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray("151 words on sheet.pdf\n"));
    QCOMPARE(run.status, 0);

    // Gives the program's stdout, or "(failed)" when it does not finish within 30 seconds or ends
    // with another status than 0. That text matches none of the later checks, so a failure appears
    // there as a mismatch.
    const auto output = [&](const QString &program, const QStringList &arguments) {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(30000) && process.exitCode() == 0
                   ? process.readAllStandardOutput()
                   : QByteArray("(failed)");
    };
    const QString pdf = words.dir.filePath(QStringLiteral("sheet.pdf"));
    // pdfinfo pads its columns with blanks. simplified reduces each run of blanks to one, which
    // lets "Title: Science" and "Pages: (\d+)" match.
    const QByteArray info = output(pdfinfo, {pdf}).simplified();
    QVERIFY2(info.contains("Page size:") && info.contains(pageSize), info.constData());
    QVERIFY2(info.contains("Title: Science"), info.constData());
    // They take more than one page: on each, the title at its head, then its
    // words column after column, in order, and its number at its foot.
    const QRegularExpressionMatch pageCount =
        QRegularExpression(QStringLiteral("Pages: (\\d+)")).match(QString::fromUtf8(info));
    QVERIFY(pageCount.hasMatch());
    const int pages = pageCount.captured(1).toInt();
    QVERIFY(pages > 1);
    QStringList shown;
    for (int page = 1; page <= pages; ++page) {
        const QString number = QString::number(page);
        QStringList text =
            QString::fromUtf8(output(pdftotext, {"-f", number, "-l", number, "-raw", pdf, "-"}))
                .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // Picks the sheet's words out of the page's text by their pattern, leaving out the title
        // and the page number. The comparison with the full text further down then shows that the
        // page holds nothing besides.
        const QStringList onPage =
            text.filter(QRegularExpression(QString::fromUtf8("^(W\\d+Q*|CAFÉ)$")));
        // Spread evenly: the first pages hold one word more than the others, if any.
        const qsizetype even = expected.size() / pages;
        // With 2 pages, 151 words give 75 as the even share and 1 left over, so page 1 has to hold
        // 76 and page 2 has to hold 75.
        QCOMPARE(onPage.size(), even + (page <= expected.size() % pages ? 1 : 0));
        const QStringList foot = {number, "/", QString::number(pages)};
        // The whole page in drawing order: the title, the words, then the foot, which arrives as
        // three pieces since the text was split at blanks, such as 1, / and 2. A stray or
        // misplaced piece of text fails here.
        QCOMPARE(text, QStringList{"Science"} + onPage + foot);
        shown += onPage;
    }
    QCOMPARE(shown, expected);
}

void tst_Words::sheetOfOneLength()
{
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"),
                    writtenFile({"####Science", "ATOM", "PLANT", "CELL", "ELECTRICITY"}));
    WordsRun run = words.run(
        {"--word-file", "word.SYS", "sheet", "Science", "--length", "small", "-o", "small.pdf"});
    QCOMPARE(run.out, QByteArray("2 words on small.pdf\n"));
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {"-raw", words.dir.filePath(QStringLiteral("small.pdf")), "-"});
    QVERIFY(process.waitForFinished(30000));
    // With a length given, the title names the class in letters. PLANT and ELECTRICITY are left
    // out, and the two small words come sorted.
    QCOMPARE(process.readAllStandardOutput().simplified(),
             QByteArray("Science: words of 3 or 4 letters ATOM CELL"));
    run = words.run(
        {"--word-file", "word.SYS", "sheet", " science ", "--length", "small", "-o", "spaced.pdf"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray("2 words on spaced.pdf\n"));
    QCOMPARE(run.status, 0);
    // Religion is a category of the game without a header in this word file, so the command fails
    // with 1 and not as a usage error.
    run = words.run({"--word-file", "word.SYS", "sheet", "Religion", "-o", "none.pdf"});
    QCOMPARE(run.err, error("no header for the category \"Religion\""));
    QCOMPARE(run.status, 1);
    run = words.run({"--word-file", "word.SYS", "sheet", "Science", "-o", "no/such/folder.pdf"});
    QCOMPARE(run.err, error("no/such/folder.pdf: No such file or directory"));
    QCOMPARE(run.status, 1);
}

void tst_Words::sheetOfAList()
{
    // Only the words of the week's list that stand under the category; the
    // others named.
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"),
                    writtenFile({"####Science", "ATOM", "PLANT", "CELL", "ELECTRICITY",
                                 "####Religion", "HYMN", "####Science", "ION"}));
    words.writeFile(QStringLiteral("week.txt"),
                    QByteArray("ion\nplant\nhymn\nzebra\nab\nelectricity\nPlant\n"));
    // Reads the text of a PDF in the scratch folder as one line, so the comparisons cover the
    // title and the words together.
    const auto sheetText = [&](const QString &pdf) {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {"-raw", words.dir.filePath(pdf), "-"});
        return process.waitForFinished(30000) ? process.readAllStandardOutput().simplified()
                                              : QByteArray("(failed)");
    };
    WordsRun run = words.run({"--word-file", "word.SYS", "sheet", "science", "--from-file",
                              "week.txt", "-o", "week.pdf"});
    QCOMPARE(run.err, error("week.txt:5: \"ab\": 2 characters, but a word has 3 to 25") +
                          error("week.txt:3: \"HYMN\": not under \"Science\"") +
                          error("week.txt:4: \"ZEBRA\": not under \"Science\""));
    QCOMPARE(run.out, QByteArray("3 words on week.pdf\n"));
    QCOMPARE(run.status, 1);
    QCOMPARE(sheetText(QStringLiteral("week.pdf")), QByteArray("Science ELECTRICITY ION PLANT"));

    run = words.run({"--word-file", "word.SYS", "sheet", "Science", "--length", "medium",
                     "--from-file", "-", "-o", "medium.pdf"},
                    "plant\nelectricity\n");
    // The word is under the category but outside the length asked for, so it gets a wording of its
    // own instead of "not under". PLANT is printed all the same, with status 1.
    QCOMPARE(run.err, error("(standard input):2: \"ELECTRICITY\": under \"Science\", but not one "
                            "of its words of 5 to 9 letters"));
    QCOMPARE(run.out, QByteArray("1 words on medium.pdf\n"));
    QCOMPARE(run.status, 1);
    QCOMPARE(sheetText(QStringLiteral("medium.pdf")),
             QByteArray("Science: words of 5 to 9 letters PLANT"));

    // Every word found: done.
    run = words.run(
        {"--word-file", "word.SYS", "sheet", "Science", "--from-file", "-", "-o", "found.pdf"},
        "cell\natom\n");
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray("2 words on found.pdf\n"));
    QCOMPARE(run.status, 0);
    QCOMPARE(sheetText(QStringLiteral("found.pdf")), QByteArray("Science ATOM CELL"));

    run = words.run(
        {"--word-file", "word.SYS", "sheet", "Science", "--from-file", "-", "-o", "none.pdf"},
        "hymn\n");
    // When no word is left, a second message says so and no PDF is made, which the check for the
    // file below confirms.
    QCOMPARE(run.err, error("(standard input):1: \"HYMN\": not under \"Science\"") +
                          error("no words to print under \"Science\""));
    QCOMPARE(run.status, 1);
    QVERIFY(!QFile::exists(words.dir.filePath(QStringLiteral("none.pdf"))));

    run = words.run({"--word-file", "word.SYS", "sheet", "Science", "--from-file", "missing.txt",
                     "-o", "none.pdf"});
    QCOMPARE(run.err, error("missing.txt: No such file or directory"));
    QCOMPARE(run.status, 1);
}

namespace {

// A word as pdftotext -bbox finds it on the page, in points.
struct WordBox
{
    // These four are filled in this order by the braces in wordBoxes, so reordering them here
    // would mix up the coordinates without a compile error. Left and right are distances from the
    // page's left edge. Bottom is measured downwards from the top, so a larger value lies lower on
    // the page.
    qreal left;
    qreal right;
    qreal bottom;
    QString text;
};

// The words of the sheet's pages, and the size of a page, in points.
std::pair<QList<WordBox>, QSizeF> wordBoxes(const QString &pdf)
{
    // Has pdftotext write the page size and the box of each word as markup, then picks the numbers
    // out with regular expressions. When the program fails or takes too long, the result is an
    // empty list with a default QSizeF, whose width is negative; the caller's check of the page
    // width then catches it.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // Matches the first page element only, so its size stands for the whole document, while the
    // words below are gathered from all pages into one list.
    const QRegularExpressionMatch page =
        QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""))
            .match(html);
    QList<WordBox> boxes;
    // yMin is matched without a group because the tests have no use for it, so the groups 1 to 4
    // are xMin, xMax, yMax and the text. The text is kept as it stands in the markup.
    QRegularExpressionMatchIterator words =
        QRegularExpression(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" "
                                          "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"))
            .globalMatch(html);
    while (words.hasNext()) {
        const QRegularExpressionMatch word = words.next();
        boxes.append({word.captured(1).toDouble(), word.captured(2).toDouble(),
                      word.captured(3).toDouble(), word.captured(4)});
    }
    return {boxes, QSizeF(page.captured(1).toDouble(), page.captured(2).toDouble())};
}

// The columns of a page: the places where the words that start with the
// prefix start.
qsizetype columnsOf(const QList<WordBox> &boxes, const QString &prefix)
{
    // Starts are rounded to whole points, so 51.02 and 51.3 count as one column. Pages are not
    // kept apart: columns at the same place on several pages count once, which lets sheets of
    // different length be compared.
    QList<int> starts;
    for (const WordBox &box : boxes) {
        if (box.text.startsWith(prefix) && !starts.contains(qRound(box.left)))
            starts.append(qRound(box.left));
    }
    return starts.size();
}

} // namespace

void tst_Words::sheetHoldsLongWords_data()
{
    QTest::addColumn<QStringList>("wide");
    // 25 characters is the most that add accepts. The longer items of the other rows get into the
    // word file because the test writes it directly.
    QTest::newRow("25 wide letters") << QStringList{QString(25, u'W')};
    QTest::newRow("64 wide letters, the longest item") << QStringList{QString(64, u'M')};
    QTest::newRow("64 characters in words")
        << QStringList{"THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG AND RUNS AWAY AT ONE"};
    QTest::newRow("two of them") << QStringList{QString(64, u'M'), QString(25, u'W')};
    QStringList many;
    // 62 letters and the two digits of 10 to 39 give 30 distinct items of 64 characters.
    for (int i = 10; i < 40; ++i)
        many << QString(62, u'M') + QString::number(i);
    QTest::newRow("30 of them, on more than one page") << many;
}

void tst_Words::sheetHoldsLongWords()
{
    // A word too wide for its column is shrunk or wrapped, whole within the
    // margins (18 mm, 51 points), and does not narrow the other columns.
    QFETCH(QStringList, wide);
    // Forty short words, CELL10 to CELL49 with 0 to 3 letters S, which share the start "CELL" by
    // which columnsOf finds them. One sheet is made from them alone, as the measure for the number
    // of columns, and one with the wide words added.
    QStringList ordinary;
    for (int i = 0; i < 40; ++i)
        ordinary << QStringLiteral("CELL%1").arg(10 + i) + QString(i % 4, u'S');
    WordsProgram words;
    words.writeFile(QStringLiteral("ordinary.SYS"),
                    writtenFile(QStringList{"####Science"} + ordinary));
    words.writeFile(QStringLiteral("word.SYS"),
                    writtenFile(QStringList{"####Science"} + ordinary + wide));
    QCOMPARE(
        words.run({"--word-file", "ordinary.SYS", "sheet", "Science", "-o", "ordinary.pdf"}).status,
        0);
    QCOMPARE(words.run({"--word-file", "word.SYS", "sheet", "Science", "-o", "sheet.pdf"}).status,
             0);
    const QList<WordBox> ordinaryBoxes =
        wordBoxes(words.dir.filePath(QStringLiteral("ordinary.pdf"))).first;
    const auto [boxes, page] = wordBoxes(words.dir.filePath(QStringLiteral("sheet.pdf")));
    // A4 is about 595 points wide and Letter 612, so this also fails when the PDF could not be
    // read. Without it, an empty list of boxes would pass the loop below.
    QVERIFY(page.width() > 500);
    // 18 mm in points: 18 / 25.4 is 0.709 inch, times 72 gives 51.02. The checks below leave half
    // a point for rounding. They cover the left, right and bottom edges.
    const qreal margin = 18 / 25.4 * 72;
    for (const WordBox &box : boxes) {
        QVERIFY2(box.left >= margin - 0.5 && box.right <= page.width() - margin + 0.5 &&
                     box.bottom <= page.height() - margin + 0.5,
                 qPrintable(QStringLiteral("%1 from %2 to %3, down to %4")
                                .arg(box.text)
                                .arg(box.left)
                                .arg(box.right)
                                .arg(box.bottom)));
    }
    // Every word whole, its lines one after the other as they are drawn.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {"-raw", words.dir.filePath(QStringLiteral("sheet.pdf")), "-"});
    QVERIFY(pdftotext.waitForFinished(30000));
    // With the white space gone, a word that was wrapped over several lines reads as one again,
    // provided its lines are drawn one after the other. The spaces in the wide words are removed
    // below for the same reason.
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput())
                             .remove(QRegularExpression(QStringLiteral("\\s")));
    for (const QString &word : wide)
        QVERIFY2(text.contains(QString(word).remove(u' ')), qPrintable(word));
    for (const QString &word : ordinary)
        QVERIFY2(text.contains(word), qPrintable(word));
    const QString cell = QStringLiteral("CELL");
    // The comparison that follows would say little if the sheet had one column in both cases, so
    // the plain sheet has to have at least three.
    QVERIFY(columnsOf(ordinaryBoxes, cell) > 2);
    QCOMPARE(columnsOf(boxes, cell), columnsOf(ordinaryBoxes, cell));
}

void tst_Words::missingWordFile_data()
{
    // The arguments are complete and correct for each command, so the failure comes from the word
    // file alone. noRegularFile takes over this table as well.
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("list") << QStringList{"list"};
    QTest::newRow("list CATEGORY") << QStringList{"list", "Science"};
    QTest::newRow("add") << QStringList{"add", "CELL", "--category", "Science"};
    QTest::newRow("import") << QStringList{"import", "-", "--category", "Science"};
    QTest::newRow("remove") << QStringList{"remove", "CELL"};
    QTest::newRow("check") << QStringList{"check"};
}

void tst_Words::missingWordFile()
{
    QFETCH(QStringList, arguments);
    WordsProgram words;
    // The stdin text matters for the import row, which reads its list from "-"; the other rows get
    // it too, so that one body serves the whole table.
    const WordsRun run = words.run(QStringList{"--word-file", "word.SYS"} + arguments, "CELL\n");
    QCOMPARE(run.err, QByteArray("tamvory-words: no word file at word.SYS\n"));
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.status, 1);
    // The tool never makes one.
    QCOMPARE(
        QDir(words.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList());
}

void tst_Words::noRegularFile_data()
{
    missingWordFile_data();
}

void tst_Words::noRegularFile()
{
    // Refused at once, with the cause: a FIFO that no one writes would
    // otherwise hold the tool for good.
    QFETCH(QStringList, arguments);
    // A new WordsProgram for each turn gives a new folder, as the name word.SYS is taken by the
    // directory of the first turn when the FIFO is to be made.
    for (const bool directory : {true, false}) {
        WordsProgram words;
        const QByteArray path = words.dir.filePath(QStringLiteral("word.SYS")).toLocal8Bit();
        // mkdir answers with a bool and mkfifo with 0 for success, so the comparison brings both
        // to the same meaning.
        QVERIFY(directory ? QDir(words.dir.path()).mkdir(QStringLiteral("word.SYS"))
                          : ::mkfifo(path.constData(), 0600) == 0);
        const QByteArray kind = directory ? "a directory" : "a FIFO";
        const WordsRun run =
            words.run(QStringList{"--word-file", "word.SYS"} + arguments, "CELL\n");
        QCOMPARE(run.err,
                 "tamvory-words: the word file is no regular file word.SYS: " + kind + '\n');
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.status, 1);
    }
}

void tst_Words::usesTheWordFileBesideItself()
{
    // A copy of the program, with a word file beside it, run from elsewhere.
    WordsProgram words;
    // The copy has to lie in the folder with the word file, as no --word-file is given in this
    // test. QFile::copy carries over the permissions, so the copy can be run.
    const QString program = words.dir.filePath(QStringLiteral("tamvory-words"));
    QVERIFY(QFile::copy(QStringLiteral(TAMVORY_WORDS_PROGRAM), program));
    words.writeFile(QStringLiteral("word.SYS"), twoCategories);
    QTemporaryDir elsewhere;
    // An empty folder as the working directory: if the tool looked for word.SYS there, the first
    // run would find no word file.
    words.workingDirectory = elsewhere.path();

    WordsRun run = words.run({"add", "cell", "--category", "Science"}, QByteArray(), program);
    QCOMPARE(run.out, added);
    QCOMPARE(run.status, 0);
    QCOMPARE(words.fileBytes(),
             writtenFile({"####Science", "CELL", "ATOM", "####Religion", "PRAYER"}));
    run = words.run({"list"}, QByteArray(), program);
    QCOMPARE(run.out, QByteArray("2\tScience\n1\tReligion\n"));

    // With the file gone, the message names the full path beside the program, which shows where
    // the tool looked; elsewhere is not mentioned.
    QVERIFY(QFile::remove(words.dir.filePath(QStringLiteral("word.SYS"))));
    run = words.run({"list"}, QByteArray(), program);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, "tamvory-words: no word file at " +
                          QDir(words.dir.path()).filePath(QStringLiteral("word.SYS")).toUtf8() +
                          '\n');
}

void tst_Words::importsAtOnceLoseNoWord()
{
    // Four imports into one file at the same moment: each is one locked save,
    // so every word of every list ends up in the file.
    // A file large enough for the saves to overlap.
    QStringList filler;
    for (int i = 0; i < 100000; ++i)
        filler << QStringLiteral("FILLER%1").arg(i);
    const QByteArray before =
        writtenFile(QStringList{"####Science"} + filler + QStringList{"####Religion", "PRAYER"});
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), before);
    constexpr int lists = 4;
    constexpr int wordsEach = 300;
    std::vector<std::unique_ptr<QProcess>> imports;
    // Starts the four processes and hands each its list before waiting for one of them. The letter
    // A to D keeps the lists apart, so WORDA0 and WORDB0 are different words and each import has
    // to report 300 added and none present, in whatever order they get to save.
    for (int list = 0; list < lists; ++list) {
        QByteArray listBytes;
        for (int i = 0; i < wordsEach; ++i)
            listBytes += "WORD" + QByteArray(1, char('A' + list)) + QByteArray::number(i) + '\n';
        auto &process = imports.emplace_back(std::make_unique<QProcess>());
        process->setWorkingDirectory(words.dir.path());
        process->start(QStringLiteral(TAMVORY_WORDS_PROGRAM),
                       {"--word-file", "word.SYS", "import", "-", "--category", "Religion"});
        QVERIFY(process->waitForStarted());
        process->write(listBytes);
        // The import reads its list from stdin up to the end, so without closing the channel the
        // process would wait for more lines.
        process->closeWriteChannel();
    }
    for (auto &process : imports) {
        QVERIFY(process->waitForFinished(60000));
        QCOMPARE(process->readAllStandardError(), QByteArray());
        QCOMPARE(process->readAllStandardOutput(),
                 QByteArray("added 300, already present 0, refused 0\n"));
        QCOMPARE(process->exitCode(), 0);
    }
    const QByteArray file = words.fileBytes();
    // 4 lists of 300 words have to add exactly 1200 lines. A save based on an outdated copy of the
    // file would drop another import's words and lower this count; a word stored twice would raise
    // it.
    QCOMPARE(file.count("\r\n"), before.count("\r\n") + lists * wordsEach);
    for (int list = 0; list < lists; ++list) {
        for (int i = 0; i < wordsEach; ++i) {
            // The quotes and the line end belong to the search text, so WORDA1 cannot be taken as
            // found because of WORDA10.
            const QByteArray line =
                "\"WORD" + QByteArray(1, char('A' + list)) + QByteArray::number(i) + "\"\r\n";
            QVERIFY2(file.contains(line), line.constData());
        }
    }
    // Everything up to and including the Religion header has to be as before, and PRAYER has to
    // come last, so the new words lie between the two. Their order there depends on which process
    // saved first and is left open.
    QVERIFY(file.startsWith(before.first(before.size() - writtenFile({"PRAYER"}).size())));
    QVERIFY(file.endsWith(writtenFile({"PRAYER"})));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_Words)
#include "tst_words.moc"
