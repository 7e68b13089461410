#include "rules/check/checkwordfile.h"
#include "rules/check/linereader.h"
#include "rules/check/wordcheck.h"
#include "rules/game/module1.h"
#include "rules/worddb/addwordmessages.h"
#include "rules/worddb/filecommands.h"
#include "rules/worddb/wordfile.h"
#include "support/wordfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

class tst_FileCommands : public QObject
{
    Q_OBJECT
private slots:
    void lineFindings_data();
    void lineFindings();
    void itemFindings_data();
    void itemFindings();
    void repeatedWords();
    void repeatSuspects_data();
    void repeatSuspects();
    void repeatSuspectsBeyondTheirMemory();
    void importList_data();
    void importList();
    void importListOfZeros();
    void importListTellsRepeats();
    void importWords_data();
    void importWords();
    void importWordsTellsWhereTheyStand();
    void removeWord_data();
    void removeWord();
    void removeWords_data();
    void removeWords();
    void removeWordsTellsWhereFrom();
    void listHeadersAndWords();
    void checkWordFile();
    void checkLargeFileInParts();
    void checkAtAnyBufferSize_data();
    void checkAtAnyBufferSize();
    void missingFile();
};

namespace {

const std::array<QString, 3> categories = {QStringLiteral("Science"), QStringLiteral("Religion"),
                                           QStringLiteral("Countries, Cities and Places")};

// Findings as the tool prints them.
struct Findings
{
    worddb::FindingSink sink()
    {
        return [this](const worddb::Finding &finding) {
            lines << QString::number(finding.line) + QStringLiteral(": ") + finding.message;
        };
    }
    QStringList lines;
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(no file)";
    return file.readAll();
}

// A word file in a temporary folder.
struct WordFile
{
    explicit WordFile(const QByteArray &bytes) : path(dir.filePath(QStringLiteral("word.SYS")))
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    QByteArray bytes() const { return fileBytes(path); }

    QTemporaryDir dir;
    QString path;
};

// An item on the line, as the reader hands it out: its head when it is too
// long to hold whole.
worddb::Item itemOn(qint64 line, QByteArrayView bytes)
{
    return {bytes.first(std::min(bytes.size(), worddb::longestItem)), 0, bytes.size(), line};
}

} // namespace

void tst_FileCommands::lineFindings_data()
{
    // A file of one line, read through a buffer of the given size.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qsizetype>("bufferSize");
    QTest::addColumn<QStringList>("findings");
    const qsizetype usual = worddb::readBufferSize;
    const QString written = QStringLiteral("1: not in the written form: ");
    QTest::newRow("written form") << QByteArray("\"CELL\"\r\n") << usual << QStringList();
    QTest::newRow("empty item") << QByteArray("\"\"\r\n") << usual << QStringList();
    QTest::newRow("blank") << QByteArray("\r\n") << usual << QStringList{written + "blank line"};
    QTest::newRow("LF alone") << QByteArray("\"CELL\"\n") << usual
                              << QStringList{written + "line ends with LF alone, not CR LF"};
    QTest::newRow("CR alone") << QByteArray("\"CELL\"\r") << usual
                              << QStringList{written + "line ends with CR alone, not CR LF"};
    QTest::newRow("no line end") << QByteArray("\"CELL\"") << usual
                                 << QStringList{written + "last line has no CR LF at its end"};
    const QString notOne = written + "not one item in double quotes alone on its line";
    QTest::newRow("unquoted") << QByteArray("CELL\r\n") << usual << QStringList{notOne};
    QTest::newRow("two items") << QByteArray("\"A\",\"B\"\r\n") << usual << QStringList{notOne};
    QTest::newRow("space after") << QByteArray("\"CELL\" \r\n") << usual << QStringList{notOne};
    QTest::newRow("one quote") << QByteArray("\"\r\n") << usual << QStringList{notOne};
    QTest::newRow("undefined bytes, each once")
        << QByteArray("\"\x81\x9D\x81\x8D\"\r\n") << usual
        << QStringList{"1: bytes that Windows-1252 leaves undefined: 0x81, 0x8D, 0x9D"};
    QTest::newRow("defined high bytes")
        << QByteArray("\"\x80\x8E\xFF\"\r\n") << usual << QStringList();
    QTest::newRow("both") << QByteArray("\x90\n") << usual
                          << QStringList{written + "line ends with LF alone, not CR LF",
                                         "1: bytes that Windows-1252 leaves undefined: 0x90"};
    QTest::newRow("0x8F") << QByteArray("\"\x8F\"\r\n") << usual
                          << QStringList{"1: bytes that Windows-1252 leaves undefined: 0x8F"};
    QTest::newRow("a UTF-8 byte-order mark, named so")
        << QByteArray("\xEF\xBB\xBF\"CELL\"\r\n") << usual
        << QStringList{"1: the file starts with a UTF-8 byte-order mark (EF BB BF), which the game "
                       "reads as the characters \"" +
                       QString::fromUtf8("ï»¿") + "\" in front of the first item"};
    QTest::newRow("a UTF-16 byte-order mark ends the check")
        << QByteArray("\xFF\xFE\"\0C\0\"\0\r\0\n\0") << usual
        << QStringList{"1: the file is UTF-16 text (it starts with the byte-order mark FF FE), "
                       "not Windows-1252: convert it with iconv -f UTF-16 -t WINDOWS-1252"};
    QTest::newRow("UTF-8 text in the file")
        << QByteArray("\"CAF\xC3\x89\"\r\n") << usual
        << QStringList{QString::fromUtf8("1: UTF-8 text in the Windows-1252 file: the game shows "
                                         "\"CAFÃ‰\" where \"CAFÉ\" was meant")};
    QTest::newRow("Windows-1252 letters are no UTF-8")
        << QByteArray("\"CAF\xC9 \xC0 LA CR\xC8ME\"\r\n") << usual << QStringList();
    QTest::newRow("control characters") << QByteArray("\"HOUSE\tHAUS\"\r\n") << usual
                                        << QStringList{"1: control character tab at character 7"};
    QTest::newRow("a NUL") << QByteArray("\"AB\0C\"\r\n", 8) << usual
                           << QStringList{"1: control character NUL at character 4"};
    QTest::newRow("a line longer than the buffer, in the written form")
        << "\"" + QByteArray(200, 'Q') + "\"\r\n"
        << qsizetype(16) << QStringList();
    QTest::newRow("an undefined byte far into a line longer than the buffer")
        << "\"" + QByteArray(99, 'Q') + "\x9D\"\n"
        << qsizetype(16)
        << QStringList{written + "line ends with LF alone, not CR LF",
                       "1: bytes that Windows-1252 leaves undefined, the first at character 101"};
}

void tst_FileCommands::lineFindings()
{
    QFETCH(QByteArray, file);
    QFETCH(qsizetype, bufferSize);
    QFETCH(QStringList, findings);
    const WordFile wordFile(file);
    Findings found;
    worddb::WordFileCheck check(categories, found.sink());
    worddb::forEachLine(
        worddb::OpenWordFile(wordFile.path),
        [&](const worddb::Line &line) {
            check.line(line);
            return !check.stopped();
        },
        bufferSize);
    QCOMPARE(found.lines, findings);
}

void tst_FileCommands::itemFindings_data()
{
    // Item i stands on line i + 1.
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("findings");
    // Each category with a word of each length Settings offers.
    const QStringList everyHeader = {
        "####Science", "ATOM",         "PLANT",
        "ELECTRICITY", "####Religion", "HYMN",
        "PSALM",       "PILGRIMAGES",  "####Countries, Cities and Places",
        "ROME",        "PARIS",        "WASHINGTON"};
    QTest::newRow("clean") << everyHeader + QStringList{"ABC", QString(25, u'Q')} << QStringList();
    QTest::newRow("before the first header")
        << QStringList{"STRAY"} + everyHeader
        << QStringList{"1: \"STRAY\" stands before the first header, in no category"};
    QTest::newRow("empty items") << everyHeader + QStringList{"", "ATOM2", ""}
                                 << QStringList{"13: empty item", "15: empty item"};
    QTest::newRow("lengths") << everyHeader + QStringList{"AB", QString(26, u'Q'), "A B"}
                             << QStringList{"13: \"AB\" is shorter than 3 characters",
                                            "14: \"QQQQQQQQQQQQQQQQQQQQQQQQQQ\" is longer than 25 "
                                            "characters (26)"};
    QTest::newRow("a long item is shown cut short")
        << everyHeader + QStringList{QString(41, u'Q')}
        << QStringList{"13: \"" + QString(37, u'Q') + "...\" is longer than 25 characters (41)"};
    QTest::newRow("an item too long to hold")
        << everyHeader + QStringList{QString(100, u'Q'), "####" + QString(70, u'Q')}
        << QStringList{"13: \"" + QString(37, u'Q') + "...\" is longer than 25 characters (100)",
                       "14: header \"####" + QString(33, u'Q') +
                           "...\" names none of the game's categories"};
    QTest::newRow("unknown header")
        << everyHeader + QStringList{"####Sciense", "####", "#####Science"}
        << QStringList{"13: header \"####Sciense\" names none of the game's categories",
                       "14: header \"####\" names none of the game's categories",
                       "15: header \"#####Science\" names none of the game's categories"};
    QTest::newRow("spaces around a header's name")
        << everyHeader + QStringList{"####Religion ", "####  science"}
        << QStringList{"13: header \"####Religion \" has spaces around its name, so neither New "
                       "Game nor Add Word finds \"Religion\" there",
                       "14: header \"####  science\" has spaces around its name, so neither New "
                       "Game nor Add Word finds \"Science\" there"};
    QTest::newRow("header in other letter case")
        << QStringList{"####science", "ATOM", "PLANT", "ELECTRICITY"} + everyHeader.sliced(4)
        << QStringList{"1: header \"####science\" differs from \"Science\" in letter case, so "
                       "Add Word does not find it",
                       "0: no header for the category \"Science\""};
    QTest::newRow("categories without a header, in table order")
        << everyHeader.sliced(4, 4)
        << QStringList{"0: no header for the category \"Science\"",
                       "0: no header for the category \"Countries, Cities and Places\""};
    QTest::newRow("a second header of a category")
        << everyHeader + QStringList{"####Science", "ION", "####SCIENCE"}
        << QStringList{"13: a second header of \"Science\", after the one at line 1: New Game "
                       "takes the words after it as words of \"Science\" too",
                       "15: header \"####SCIENCE\" differs from \"Science\" in letter case, so "
                       "Add Word does not find it",
                       "15: a second header of \"Science\", after the one at line 1: New Game "
                       "takes the words after it as words of \"Science\" too"};
    QTest::newRow("a category without words")
        << QStringList{"####Science"} + everyHeader.sliced(4)
        << QStringList{"1: the category \"Science\" has no words: New Game gives \"No word found "
                       "!\""};
    QTest::newRow("a category without words of one length")
        << QStringList{"####Science", "ATOM",           "IO", "IONS", "", "####Religion",
                       "PILGRIMAGES", QString(70, u'Q')} +
               everyHeader.sliced(8)
        << QStringList{"3: \"IO\" is shorter than 3 characters",
                       "5: empty item",
                       "8: \"" + QString(37, u'Q') + "...\" is longer than 25 characters (70)",
                       "1: the category \"Science\" has no word of 5 to 9 characters: with the "
                       "word length Medium in Settings, New Game gives \"No word found !\"",
                       "1: the category \"Science\" has no word of 10 or more characters: with "
                       "the word length Long in Settings, New Game gives \"No word found !\"",
                       "6: the category \"Religion\" has no word of 3 or 4 characters: with the "
                       "word length Small in Settings, New Game gives \"No word found !\"",
                       "6: the category \"Religion\" has no word of 5 to 9 characters: with the "
                       "word length Medium in Settings, New Game gives \"No word found !\""};
    QTest::newRow("Windows-1252 shown as text")
        << everyHeader + QStringList{QString::fromUtf8("É€")}
        << QStringList{QString::fromUtf8("13: \"É€\" is shorter than 3 characters")};
}

void tst_FileCommands::itemFindings()
{
    QFETCH(QStringList, items);
    QFETCH(QStringList, findings);
    Findings found;
    worddb::WordFileCheck check(categories, found.sink());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QByteArray bytes = worddb::encode(items[i]).value();
        check.item(itemOn(i + 1, bytes));
    }
    check.finish();
    QCOMPARE(found.lines, findings);
}

void tst_FileCommands::repeatedWords()
{
    const QStringList items = {"ATOM",        "####Science", "CELL", "ATOM", "",   "",
                               "####Science", "cell",        "ATOM", "CELL", "ION"};
    const QStringList inOnePart = {
        "4: \"ATOM\" is there already, at line 1",
        "8: \"cell\" differs from \"CELL\" at line 3 only in letter case: New Game draws that "
        "word more often, and remove takes out only one of them",
        "9: \"ATOM\" is there already, at line 1", "10: \"CELL\" is there already, at line 3"};
    Findings found;
    worddb::RepeatedWords repeated(found.sink());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QByteArray bytes = items[i].toLatin1();
        repeated.item(itemOn(i + 1, bytes));
    }
    QCOMPARE(found.lines, inOnePart);
    // The costliest file for its size: one-byte words, each followed by a comma.
    QVERIFY(worddb::repeatedWordCost(itemOn(1, "Q")) * worddb::largestFileForOnePart() / 2 <=
            qint64(32 << 20));
}

void tst_FileCommands::repeatSuspects_data()
{
    QTest::addColumn<qint64>("filterBits");
    QTest::addColumn<quint32>("parts");
    QTest::addColumn<bool>("strays");
    // A filter of one block takes words for others; a large one hardly ever.
    QTest::newRow("one block") << qint64(64) << 1u << true;
    QTest::newRow("large") << (qint64(1) << 20) << 1u << false;
    QTest::newRow("one block, in 4 parts") << qint64(64) << 4u << true;
    QTest::newRow("large, in 8 parts") << (qint64(1) << 20) << 8u << false;
}

void tst_FileCommands::repeatSuspects()
{
    QFETCH(qint64, filterBits);
    QFETCH(quint32, parts);
    QFETCH(bool, strays);
    QStringList items = {"ATOM", "####Science", "CELL", "ATOM", "",     "",     "####Science",
                         "cell", "ATOM",        "CELL", "ION",  "Cell", "ATOMS"};
    for (int i = 0; i < 40; ++i)
        items << QStringLiteral("ONCE%1").arg(i);
    items << "atom";
    QList<QByteArray> bytes;
    for (const QString &item : items)
        bytes << item.toLatin1();

    // Each part in two readings: the suspects, then RepeatedWords over them.
    // The words found twice are all suspect, with the first of each, and come
    // in line order; a word merely taken for another makes no finding.
    Findings found;
    int strayWords = 0;
    for (quint32 part = 0; part < parts; ++part) {
        worddb::RepeatSuspects suspects(filterBits, qint64(1) << 20, part, parts);
        for (qsizetype i = 0; i < items.size(); ++i)
            suspects.item(itemOn(i + 1, bytes[i]));
        suspects.finish();
        QVERIFY(suspects.complete());
        worddb::RepeatedWords repeated(found.sink());
        for (qsizetype i = 0; i < items.size(); ++i) {
            const worddb::Item item = itemOn(i + 1, bytes[i]);
            if (!suspects.suspect(item))
                continue;
            strayWords += items[i].startsWith(u"ONCE") ? 1 : 0;
            repeated.item(item);
        }
    }
    const QString caseOnly = QStringLiteral(
        "%1: \"%2\" differs from \"%3\" at line %4 only in letter case: New Game draws that "
        "word more often, and remove takes out only one of them");
    const QStringList expected = {
        "4: \"ATOM\" is there already, at line 1",   caseOnly.arg(8).arg("cell", "CELL").arg(3),
        "9: \"ATOM\" is there already, at line 1",   "10: \"CELL\" is there already, at line 3",
        caseOnly.arg(12).arg("Cell", "CELL").arg(3), caseOnly.arg(54).arg("atom", "ATOM").arg(1)};
    QStringList inLineOrder = found.lines;
    std::stable_sort(inLineOrder.begin(), inLineOrder.end(),
                     [](const QString &a, const QString &b) {
                         return a.section(u':', 0, 0).toInt() < b.section(u':', 0, 0).toInt();
                     });
    QCOMPARE(inLineOrder, expected);
    if (parts == 1)
        QCOMPARE(found.lines, expected);
    QCOMPARE(strayWords > 0, strays);
}

void tst_FileCommands::repeatSuspectsBeyondTheirMemory()
{
    // More suspects than the memory holds: the search says so, and the words
    // must be looked for in parts.
    worddb::RepeatSuspects suspects(64, 64 / 8 + 100);
    for (int i = 0; i < 20; ++i) {
        const QByteArray word = QByteArrayLiteral("TWICE") + QByteArray::number(i);
        suspects.item(itemOn(2 * i + 1, word));
        suspects.item(itemOn(2 * i + 2, word));
    }
    suspects.finish();
    QVERIFY(!suspects.complete());
}

namespace {
// A refusal as the tests show it: its line, its kind and what it names.
QString refusalShown(const worddb::ImportRefusal &refusal)
{
    const QString line = QString::number(refusal.line) + QStringLiteral(": ");
    switch (refusal.why) {
    case worddb::LineRefusal::NotUtf8:
        return line + QStringLiteral("not UTF-8 at %1 in \"%2\"").arg(refusal.at).arg(refusal.text);
    case worddb::LineRefusal::ControlCharacter:
        return line + QStringLiteral("control character at %1 in \"%2\"")
                          .arg(refusal.at)
                          .arg(refusal.text);
    case worddb::LineRefusal::TooLong:
        return line + QStringLiteral("a line of %1 bytes").arg(refusal.bytes);
    case worddb::LineRefusal::Word:
        break;
    }
    return line + u'"' + refusal.text + QStringLiteral("\": ") +
           worddb::outcomeMessage(refusal.outcome);
}

// An endless list of NUL bytes, as /dev/zero is.
class Zeros final : public QIODevice
{
public:
    Zeros() { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 size) override
    {
        std::memset(data, 0, std::size_t(size));
        given += size;
        return size;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

public:
    qint64 given = 0;
};

QByteArrayList copied(const std::vector<QByteArrayView> &words)
{
    QByteArrayList list;
    for (const QByteArrayView word : words)
        list << word.toByteArray();
    return list;
}
} // namespace

void tst_FileCommands::importList_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QByteArrayList>("words");
    QTest::addColumn<qint64>("repeated");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<int>("fault");

    const QString science = QStringLiteral("Science");
    const int none = int(worddb::ListFault::None);
    QTest::newRow("prepared as Add Word prepares them")
        << QByteArray(" atom \nCell\r\nion") << science << QByteArrayList{"ATOM", "CELL", "ION"}
        << qint64(0) << QStringList() << none;
    QTest::newRow("blank lines are passed over, but counted")
        << QByteArray("\n   \n\t\r\nATOM\n\n") << science << QByteArrayList{"ATOM"} << qint64(0)
        << QStringList() << none;
    QTest::newRow("tabs are trimmed with the spaces")
        << QByteArray("\tokapi\n \t cell\t \r\n") << science << QByteArrayList{"OKAPI", "CELL"}
        << qint64(0) << QStringList() << none;
    QTest::newRow("a repeated word is counted once it is taken")
        << QByteArray("atom\nATOM\n  Atom  \nCELL\n") << science << QByteArrayList{"ATOM", "CELL"}
        << qint64(2) << QStringList() << none;
    QTest::newRow("Add Word's checks, in its order")
        << QByteArray("AB\n" + QByteArray(26, 'Q') + "\nSAY \"HI\"\n\xCE\xA9MEGA\nATOM\n")
        << science << QByteArrayList{"ATOM"} << qint64(0)
        << QStringList{"1: \"AB\": Sorry ! The Word length should be in between 3 and 25.",
                       "2: \"" + QString(26, u'Q') +
                           "\": Sorry ! The Word length should be in between 3 and 25.",
                       "3: \"SAY \"HI\"\": Sorry ! The Word can not hold a double quote or a "
                       "character that the database can not store.",
                       QString::fromUtf8("4: \"ΩMEGA\": Sorry ! The Word can not hold a double "
                                         "quote or a character that the database can not store.")}
        << none;
    QTest::newRow("UTF-8 in, Windows-1252 out")
        << QByteArray("\xEF\xBB\xBF"
                      "caf\xC3\xA9\n\xE2\x82\xAC"
                      "uro\n")
        << QStringLiteral("Food and Drinks") << QByteArrayList{"CAF\xC9", "\x80URO"} << qint64(0)
        << QStringList() << none;
    QTest::newRow("lines that are not UTF-8")
        << QByteArray("caf\xE9\nATOM\n\xC3\xA9t\xC3\n\xED\xA0\x80zz\n\xC0\xAFzz\n") << science
        << QByteArrayList{"ATOM"} << qint64(0)
        << QStringList{QString::fromLatin1("1: not UTF-8 at 3 in \"caf\xE9\""),
                       QString::fromLatin1("3: not UTF-8 at 3 in \"\xC3\xA9t\xC3\""),
                       QString::fromLatin1("4: not UTF-8 at 0 in \"\xED\xA0\x80zz\""),
                       QString::fromLatin1("5: not UTF-8 at 0 in \"\xC0\xAFzz\"")}
        << none;
    QTest::newRow("control characters inside a word")
        << QByteArray("house\tHaus\nbell\x07\nze\xC2\x85ro\nATOM\n") << science
        << QByteArrayList{"ATOM"} << qint64(0)
        << QStringList{"1: control character at 5 in \"house\tHaus\"",
                       "2: control character at 4 in \"bell\x07\"",
                       QString::fromUtf8("3: control character at 2 in \"ze\xC2\x85ro\"")}
        << none;
    QTest::newRow("a line longer than any word is passed over")
        << QByteArray("cell\n" + QByteArray(300, 'q') + "\n" + QByteArray(200000, 'q') + "\nion\n" +
                      QByteArray(100000, 'q'))
        << science << QByteArrayList{"CELL", "ION"} << qint64(0)
        << QStringList{"2: a line of 300 bytes", "3: a line of 200000 bytes",
                       "5: a line of 100000 bytes"}
        << none;
    QTest::newRow("a NUL refuses the whole list")
        << QByteArray("cell\nab\nZ\0E\0B\0R\0A\0\nion\n", 20) << science << QByteArrayList{"CELL"}
        << qint64(0)
        << QStringList{"2: \"ab\": Sorry ! The Word length should be in between 3 and 25."}
        << int(worddb::ListFault::Binary);
    QTest::newRow("a NUL far into a long line")
        << QByteArray("cell\n" + QByteArray(100000, 'q') + QByteArray(1, '\0') + "\nion\n")
        << science << QByteArrayList{"CELL"} << qint64(0) << QStringList()
        << int(worddb::ListFault::Binary);
    QTest::newRow("UTF-16 with its byte-order mark")
        << QByteArray("\xFF\xFEZ\0E\0\n\0", 8) << science << QByteArrayList() << qint64(0)
        << QStringList() << int(worddb::ListFault::Utf16);
    QTest::newRow("UTF-16, big-endian")
        << QByteArray("\xFE\xFF\0Z\0E", 6) << science << QByteArrayList() << qint64(0)
        << QStringList() << int(worddb::ListFault::Utf16);
    QTest::newRow("no category") << QByteArray("ATOM\n") << QString() << QByteArrayList()
                                 << qint64(0)
                                 << QStringList{"1: \"ATOM\": Please fill in all the required "
                                                "fields first !"}
                                 << none;
    QTest::newRow("nothing") << QByteArray() << science << QByteArrayList() << qint64(0)
                             << QStringList() << none;
}

void tst_FileCommands::importList()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, category);
    QFETCH(QByteArrayList, words);
    QFETCH(qint64, repeated);
    QFETCH(QStringList, refused);
    QFETCH(int, fault);
    QStringList refusals;
    const worddb::ImportList imported =
        worddb::importList(list, category, [&](const worddb::ImportRefusal &refusal) {
            refusals << refusalShown(refusal);
        });
    QCOMPARE(copied(imported.words()), words);
    QCOMPARE(imported.repeated, repeated);
    QCOMPARE(refusals, refused);
    QCOMPARE(imported.refused, refused.size());
    QCOMPARE(int(imported.fault), fault);
}

void tst_FileCommands::importListOfZeros()
{
    // An endless list is refused at its first line, without reading it all.
    Zeros zeros;
    const worddb::ImportList imported = worddb::readImportList(zeros, QStringLiteral("Science"));
    QCOMPARE(int(imported.fault), int(worddb::ListFault::Binary));
    QCOMPARE(imported.faultLine, 1);
    QVERIFY(zeros.given <= 1 << 16);
}

void tst_FileCommands::importListTellsRepeats()
{
    QStringList repeats;
    const worddb::ImportList imported =
        worddb::importList("cell\nion\nab\n CELL\ncell\nion\n", QStringLiteral("Science"), {},
                           [&](const worddb::ListRepeat &repeat) {
                               repeats << QStringLiteral("%1 %2 %3")
                                              .arg(repeat.line)
                                              .arg(repeat.firstLine)
                                              .arg(QString::fromLatin1(repeat.word));
                           });
    QCOMPARE(repeats, (QStringList{"4 1 CELL", "5 1 CELL", "6 2 ION"}));
    QCOMPARE(imported.repeated, 3);
    QCOMPARE(imported.lineOf(imported.indexOf("ION")), 2);
}

// Where a word stands: its word, and its header's name or "(none)".
QString placeShown(const worddb::ImportList &list, const worddb::WordPlace &place)
{
    return QString::fromLatin1(list.words()[std::size_t(place.word)]) + u' ' +
           place.header.value_or(QStringLiteral("(none)"));
}

void tst_FileCommands::importWords_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("categoryFound");
    QTest::addColumn<qint64>("added");
    QTest::addColumn<qint64>("alreadyPresent");
    QTest::addColumn<QByteArray>("written");

    const QByteArray twoCategories = writtenFile({"####Science", "ATOM", "####Religion", "PRAYER"});
    QTest::newRow("right after the header, in list order")
        << twoCategories << QByteArray("cell\nion\n") << "Science" << true << qint64(2) << qint64(0)
        << writtenFile({"####Science", "CELL", "ION", "ATOM", "####Religion", "PRAYER"});
    QTest::newRow("present anywhere, or earlier in the list, is counted")
        << writtenFile({"HYMN", "####Science", "ATOM", "####Religion", "PRAYER"})
        << QByteArray("atom\ncell\nprayer\nhymn\nCELL\n") << "Science" << true << qint64(1)
        << qint64(4)
        << writtenFile({"HYMN", "####Science", "CELL", "ATOM", "####Religion", "PRAYER"});
    QTest::newRow("first of two headers")
        << writtenFile({"####Science", "ATOM", "####Science", "ION"}) << QByteArray("cell")
        << "Science" << true << qint64(1) << qint64(0)
        << writtenFile({"####Science", "CELL", "ATOM", "####Science", "ION"});
    QTest::newRow("every item comes back written")
        << QByteArray("EARLY,LATE\r\n####Science\n\"ATOM\",\"ION\"\r\n") << QByteArray("cell")
        << "Science" << true << qint64(1) << qint64(0)
        << writtenFile({"EARLY", "LATE", "####Science", "CELL", "ATOM", "ION"});
    QTest::newRow("category with a comma")
        << writtenFile({"####Countries, Cities and Places", "PARIS"}) << QByteArray("rome\noslo")
        << "Countries, Cities and Places" << true << qint64(2) << qint64(0)
        << writtenFile({"####Countries, Cities and Places", "ROME", "OSLO", "PARIS"});
    QTest::newRow("Windows-1252 words")
        << writtenFile({"####Food and Drinks"}) << QByteArray("caf\xC3\xA9\n") << "Food and Drinks"
        << true << qint64(1) << qint64(0)
        << QByteArray("\"####Food and Drinks\"\r\n\"CAF\xC9\"\r\n");

    // Nothing is written in these: the file keeps its bytes, unquoted ones too.
    const QByteArray unquoted("####Science\nATOM\n####Religion\n");
    QTest::newRow("no header for the category") << unquoted << QByteArray("cell") << "Literature"
                                                << false << qint64(0) << qint64(0) << unquoted;
    QTest::newRow("header in other letter case") << unquoted << QByteArray("cell") << "science"
                                                 << false << qint64(0) << qint64(0) << unquoted;
    QTest::newRow("nothing new") << unquoted << QByteArray("atom\nab\n") << "Science" << true
                                 << qint64(0) << qint64(1) << unquoted;
}

void tst_FileCommands::importWords()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, list);
    QFETCH(QString, category);
    QFETCH(bool, categoryFound);
    QFETCH(qint64, added);
    QFETCH(qint64, alreadyPresent);
    QFETCH(QByteArray, written);

    WordFile wordFile(file);
    const worddb::ImportResult result = worddb::importWords(
        wordFile.path, wordFile.path, worddb::importList(list, category), category);
    QCOMPARE(result.categoryFound, categoryFound);
    QCOMPARE(result.added, added);
    QCOMPARE(result.alreadyPresent, alreadyPresent);
    QCOMPARE(wordFile.bytes(), written);

    // A dry run counts the same and writes nothing.
    const WordFile untouched(file);
    const worddb::ImportResult counted =
        worddb::importWords(untouched.path, untouched.path, worddb::importList(list, category),
                            category, worddb::SaveMode::DryRun);
    QCOMPARE(counted.categoryFound, categoryFound);
    QCOMPARE(counted.added, added);
    QCOMPARE(counted.alreadyPresent, alreadyPresent);
    QCOMPARE(untouched.bytes(), file);
    QCOMPARE(QDir(untouched.dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"word.SYS"});

    // Read from one file and written to another, as from the installed list
    // to the player's own copy: the list stays as it is.
    WordFile source(file);
    const QString target = source.dir.filePath(QStringLiteral("own/word.SYS"));
    QVERIFY(QDir().mkpath(source.dir.filePath(QStringLiteral("own"))));
    worddb::importWords(source.path, target, worddb::importList(list, category), category);
    QCOMPARE(source.bytes(), file);
    QCOMPARE(fileBytes(target), added > 0 ? written : QByteArray("(no file)"));
}

void tst_FileCommands::importWordsTellsWhereTheyStand()
{
    // By the first header each stands under, in list order.
    const QByteArray file = writtenFile(
        {"HYMN", "####Science", "ATOM", "####Religion", "PRAYER", "ATOM", "####Science", "ION"});
    const worddb::ImportList list =
        worddb::importList("prayer\ncell\nion\natom\nhymn\n", QStringLiteral("Science"));
    for (const worddb::SaveMode mode : {worddb::SaveMode::DryRun, worddb::SaveMode::Save}) {
        WordFile wordFile(file);
        const worddb::ImportResult result = worddb::importWords(wordFile.path, wordFile.path, list,
                                                                QStringLiteral("Science"), mode);
        QStringList present;
        for (const worddb::WordPlace &place : result.present)
            present << placeShown(list, place);
        QCOMPARE(present,
                 (QStringList{"PRAYER Religion", "ION Science", "ATOM Science", "HYMN (none)"}));
        QCOMPARE(result.alreadyPresent, 4);
        QCOMPARE(result.added, 1);
    }
}

void tst_FileCommands::removeWord_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("word");
    // A null text: remove under every header.
    QTest::addColumn<QString>("category");
    QTest::addColumn<qint64>("removed");
    QTest::addColumn<QByteArray>("written");

    const QByteArray twice =
        writtenFile({"CELL", "####Science", "CELL", "ATOM", "####Religion", "CELL", "PRAYER"});
    QTest::newRow("every item equal to it")
        << twice << "CELL" << QString() << qint64(3)
        << writtenFile({"####Science", "ATOM", "####Religion", "PRAYER"});
    QTest::newRow("only under the category")
        << twice << "CELL"
        << "Religion" << qint64(1)
        << writtenFile({"CELL", "####Science", "CELL", "ATOM", "####Religion", "PRAYER"});
    QTest::newRow("under every header of the category")
        << writtenFile({"####Science", "CELL", "####Religion", "CELL", "####Science", "CELL"})
        << "CELL"
        << "Science" << qint64(2)
        << writtenFile({"####Science", "####Religion", "CELL", "####Science"});
    QTest::newRow("exact letter case")
        << writtenFile({"####Science", "cell", "Cell", "CELL"}) << "CELL" << QString() << qint64(1)
        << writtenFile({"####Science", "cell", "Cell"});
    QTest::newRow("the rest comes back written")
        << QByteArray("####Science\nATOM,CELL\r\n  ION  \r\n") << "CELL" << QString() << qint64(1)
        << writtenFile({"####Science", "ATOM", "ION"});
    QTest::newRow("empty items") << writtenFile({"####Science", "", "ATOM", ""}) << "" << QString()
                                 << qint64(2) << writtenFile({"####Science", "ATOM"});
    QTest::newRow("Windows-1252 word")
        << QByteArray("\"####Food and Drinks\"\r\n\"CAF\xC9\"\r\n\"TEA\"\r\n")
        << QString::fromUtf8("CAFÉ") << QString() << qint64(1)
        << writtenFile({"####Food and Drinks", "TEA"});

    // Nothing matched: nothing is written.
    const QByteArray unquoted("####Science\nATOM\n####Religion\nHYMN\n");
    QTest::newRow("not there") << unquoted << "CELL" << QString() << qint64(0) << unquoted;
    QTest::newRow("under another category") << unquoted << "HYMN"
                                            << "Science" << qint64(0) << unquoted;
    QTest::newRow("no header for the category") << unquoted << "ATOM"
                                                << "Literature" << qint64(0) << unquoted;
    QTest::newRow("not in Windows-1252")
        << unquoted << QString::fromUtf8("ΩMEGA") << QString() << qint64(0) << unquoted;
}

void tst_FileCommands::removeWord()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, word);
    QFETCH(QString, category);
    QFETCH(qint64, removed);
    QFETCH(QByteArray, written);
    WordFile wordFile(file);
    QCOMPARE(worddb::removeWord(wordFile.path, wordFile.path, word,
                                category.isNull() ? std::nullopt : std::optional(category)),
             removed);
    QCOMPARE(wordFile.bytes(), written);
}

void tst_FileCommands::removeWords_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("category");
    QTest::addColumn<qint64>("removed");
    QTest::addColumn<QByteArray>("written");
    const QByteArray file = writtenFile(
        {"CELL", "####Science", "CELL", "ION", "ATOM", "####Religion", "CELL", "HYMN", "cell"});
    QTest::newRow("every word of the list, in one save")
        << file << QByteArray("cell\n ion\nquark\n") << QString() << qint64(4)
        << writtenFile({"####Science", "ATOM", "####Religion", "HYMN", "cell"});
    QTest::newRow("only under the category")
        << file << QByteArray("cell\nhymn\n") << "Science" << qint64(1)
        << writtenFile(
               {"CELL", "####Science", "ION", "ATOM", "####Religion", "CELL", "HYMN", "cell"});
    QTest::newRow("none of them there")
        << file << QByteArray("quark\n") << QString() << qint64(0) << file;
    QTest::newRow("an empty list") << file << QByteArray("\n") << QString() << qint64(0) << file;
}

void tst_FileCommands::removeWords()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, list);
    QFETCH(QString, category);
    QFETCH(qint64, removed);
    QFETCH(QByteArray, written);
    const std::optional<QString> under = category.isNull() ? std::nullopt : std::optional(category);
    WordFile wordFile(file);
    // A dry run counts them and writes nothing; then they go.
    QCOMPARE(worddb::removeWords(wordFile.path, wordFile.path,
                                 worddb::importList(list, QStringLiteral("Science")), under,
                                 worddb::SaveMode::DryRun),
             removed);
    QCOMPARE(wordFile.bytes(), file);
    QCOMPARE(worddb::removeWords(wordFile.path, wordFile.path,
                                 worddb::importList(list, QStringLiteral("Science")), under),
             removed);
    QCOMPARE(wordFile.bytes(), written);
}

void tst_FileCommands::removeWordsTellsWhereFrom()
{
    // Each item taken, in file order, with the header it stood under.
    const QByteArray file = writtenFile({"CELL", "####Science", "CELL", "ION", "####Religion",
                                         "CELL", "HYMN", "####Science", "ION"});
    const worddb::ImportList list =
        worddb::importList("ion\ncell\nquark\n", QStringLiteral("Science"));
    const QStringList everywhere = {"CELL (none)", "CELL Science", "ION Science", "CELL Religion",
                                    "ION Science"};
    for (const worddb::SaveMode mode : {worddb::SaveMode::DryRun, worddb::SaveMode::Save}) {
        WordFile wordFile(file);
        QStringList taken;
        QCOMPARE(worddb::removeWords(
                     wordFile.path, wordFile.path, list, std::nullopt, mode,
                     [&](const worddb::WordPlace &place) { taken << placeShown(list, place); }),
                 5);
        QCOMPARE(taken, everywhere);
    }
    WordFile wordFile(file);
    QStringList taken;
    worddb::removeWords(wordFile.path, wordFile.path, list, QStringLiteral("Religion"),
                        worddb::SaveMode::Save,
                        [&](const worddb::WordPlace &place) { taken << placeShown(list, place); });
    QCOMPARE(taken, QStringList{"CELL Religion"});
}

void tst_FileCommands::listHeadersAndWords()
{
    const WordFile wordFile(QByteArray("\"EARLY\"\r\n\"####Science\"\r\n\"ATOM\"\r\n\"ION\"\r\n"
                                       "\"####\"\r\n\"\"\r\n\"####SCIENCE\"\r\n\"CAF\xC9\"\r\n"
                                       "\"####Religion\"\r\n\"####Science\"\r\n\"CELL\"\r\n"));
    QStringList headers;
    worddb::forEachHeader(wordFile.path, [&](const QString &name, qint64 words) {
        headers << QString::number(words) + u'\t' + name;
    });
    QCOMPARE(headers, (QStringList{"2\tScience", "1\t", QString::fromUtf8("1\tSCIENCE"),
                                   "0\tReligion", "1\tScience"}));

    const auto wordsIn = [&](const QString &category) {
        QStringList words;
        const bool found = worddb::forEachWordIn(wordFile.path, category,
                                                 [&](const QString &word) { words << word; });
        return found ? words : QStringList{"(no header)"};
    };
    QCOMPARE(wordsIn(QStringLiteral("science")),
             (QStringList{"ATOM", "ION", QString::fromUtf8("CAFÉ"), "CELL"}));
    QCOMPARE(wordsIn(QStringLiteral("Religion")), QStringList());
    QCOMPARE(wordsIn(QString()), QStringList{""});
    QCOMPARE(wordsIn(QStringLiteral("Literature")), QStringList{"(no header)"});
}

void tst_FileCommands::checkWordFile()
{
    Findings found;
    Module1::initialise();
    const std::span<const QString> gameCategories = Module1::Categories;
    const QString odd = QStringLiteral(TAMVORY_SOURCE_DIR "/tests/rules/worddb/oddwords.SYS");
    const QStringList expected = {
        "1: \"STRAY\" stands before the first header, in no category",
        "4: empty item",
        "5: \"AB\" is shorter than 3 characters",
        "6: \"ABCDEFGHIJKLMNOPQRSTUVWXYZ\" is longer than 25 characters (26)",
        "7: \"PLANT\" is there already, at line 3",
        "8: header \"####Sciense\" names none of the game's categories",
        "9: header \"####animals and insects\" differs from \"Animals and Insects\" in letter "
        "case, so Add Word does not find it",
        "10: not in the written form: line ends with LF alone, not CR LF",
        "11: not in the written form: not one item in double quotes alone on its line",
        "12: not in the written form: blank line",
        "13: bytes that Windows-1252 leaves undefined: 0x81",
        "19: \"PLANT\" is there already, at line 3",
        "23: not in the written form: last line has no CR LF at its end",
        "2: the category \"Simple Nouns and Verbs\" has no word of 3 or 4 characters: with the "
        "word length Small in Settings, New Game gives \"No word found !\"",
        "0: no header for the category \"Animals and Insects\"",
        "9: the category \"Animals and Insects\" has no word of 10 or more characters: with the "
        "word length Long in Settings, New Game gives \"No word found !\"",
        "14: the category \"Sports and Games\" has no words: New Game gives \"No word found !\"",
        "15: the category \"Countries, Cities and Places\" has no words: New Game gives \"No word "
        "found !\"",
        "16: the category \"Food and Drinks\" has no words: New Game gives \"No word found !\"",
        "17: the category \"Computers and IT\" has no words: New Game gives \"No word found !\"",
        "18: the category \"Science\" has no word of 3 or 4 characters: with the word length Small "
        "in Settings, New Game gives \"No word found !\"",
        "18: the category \"Science\" has no word of 10 or more characters: with the word length "
        "Long in Settings, New Game gives \"No word found !\"",
        "20: the category \"Famous People\" has no words: New Game gives \"No word found !\"",
        "0: no header for the category \"Religion\"",
        "21: the category \"Music, Drama and Shows\" has no words: New Game gives \"No word found "
        "!\"",
        "22: the category \"Literature\" has no word of 5 to 9 characters: with the word length "
        "Medium in Settings, New Game gives \"No word found !\"",
        "22: the category \"Literature\" has no word of 10 or more characters: with the word "
        "length Long in Settings, New Game gives \"No word found !\"",
    };
    QCOMPARE(worddb::checkWordFile(odd, gameCategories, found.sink()), expected.size());
    QCOMPARE(found.lines, expected);

    // The list the game comes with is clean.
    found.lines.clear();
    QCOMPARE(worddb::checkWordFile(QStringLiteral(TAMVORY_SOURCE_DIR "/resources/word.SYS"),
                                   gameCategories, found.sink()),
             0);
    QCOMPARE(found.lines, QStringList());
}

void tst_FileCommands::checkLargeFileInParts()
{
    // Too large for one part: the words found twice are looked for in a
    // second reading, and all of them are found, each once, in line order.
    Module1::initialise();
    QStringList items;
    for (const QString &category : Module1::Categories) {
        const QChar c(char16_t(u'A' + items.size() / 4));
        items << "####" + category << QStringLiteral("AB") + c << QStringLiteral("PLANT") + c
              << QStringLiteral("ELECTRICITY") + c;
    }
    for (int i = 0; items.size() < 200000; ++i)
        items << QStringLiteral("WORD%1").arg(i);
    const QStringList twice = {"WORD5", "WORD77777", "WORD123456", "WORD5"};
    items << twice;
    const WordFile wordFile(writtenFile(items));
    QVERIFY(wordFile.bytes().size() > worddb::largestFileForOnePart());

    Findings found;
    QCOMPARE(worddb::checkWordFile(wordFile.path, Module1::Categories, found.sink()), 4);
    QStringList expected;
    for (qsizetype i = 0; i < twice.size(); ++i)
        expected << QStringLiteral("%1: \"%2\" is there already, at line %3")
                        .arg(200001 + i)
                        .arg(twice[i])
                        .arg(items.indexOf(twice[i]) + 1);
    QCOMPARE(found.lines, expected);
}

void tst_FileCommands::checkAtAnyBufferSize_data()
{
    QTest::addColumn<qsizetype>("bufferSize");
    QTest::addColumn<bool>("twoReadings");
    for (const qsizetype size : {qsizetype(8), qsizetype(13), qsizetype(64), qsizetype(65),
                                 qsizetype(100), worddb::readBufferSize}) {
        for (const bool two : {false, true})
            QTest::addRow("buffer of %lld bytes, %s", qlonglong(size),
                          two ? "two readings" : "one reading")
                << size << two;
    }
}

void tst_FileCommands::checkAtAnyBufferSize()
{
    // Lines in the written form that say nothing, mixed with lines that do
    // (high bytes that are UTF-8 text or not, undefined bytes, control
    // characters, a byte-order mark, a header with a space, an empty item), a
    // line not in the written form with many items, words that differ only
    // in letter case, ASCII or not, and two that do not but have the same
    // hash (AT@HOME, AT`HOME): whatever the buffer cuts and however the words
    // found twice are looked for, the findings are the same.
    QFETCH(qsizetype, bufferSize);
    QFETCH(bool, twoReadings);
    Module1::initialise();
    const QString folder = QStringLiteral(TAMVORY_SOURCE_DIR "/tests/rules/worddb/");
    const QStringList inOneReading =
        QString::fromUtf8(fileBytes(folder + "checkedlines.txt")).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(inOneReading.size(), 35);
    // In two readings the words found twice come after the findings of the
    // lines and items, before those of the file as a whole.
    const qsizetype lastLine =
        inOneReading.indexOf("41: not in the written form: last line has no CR LF at its end") + 1;
    QVERIFY(lastLine > 0);
    QStringList expected;
    QStringList repeated;
    for (const QString &finding : inOneReading.first(lastLine)) {
        const bool twice = finding.contains(QStringLiteral(" is there already, at line ")) ||
                           finding.contains(QStringLiteral(" only in letter case: "));
        (twoReadings && twice ? repeated : expected) << finding;
    }
    QCOMPARE(repeated.size(), twoReadings ? 10 : 0);
    expected << repeated << inOneReading.sliced(lastLine);
    Findings found;
    const worddb::CheckReading how{bufferSize,
                                   twoReadings ? -1 : std::numeric_limits<qint64>::max()};
    QCOMPARE(
        worddb::checkWordFile(folder + "checkedlines.SYS", Module1::Categories, found.sink(), how),
        expected.size());
    QCOMPARE(found.lines, expected);
}

void tst_FileCommands::missingFile()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("word.SYS"));
    const auto nothing = [](auto &&...) {};
    QVERIFY_THROWS_EXCEPTION(worddb::FileError, worddb::forEachHeader(missing, nothing));
    QVERIFY_THROWS_EXCEPTION(worddb::FileError,
                             worddb::forEachWordIn(missing, QStringLiteral("Science"), nothing));
    QVERIFY_THROWS_EXCEPTION(
        worddb::FileError,
        worddb::importWords(missing, missing, worddb::importList("CELL", "Science"), "Science"));
    QVERIFY_THROWS_EXCEPTION(worddb::FileError,
                             worddb::removeWord(missing, missing, "CELL", std::nullopt));
    QVERIFY_THROWS_EXCEPTION(worddb::FileError,
                             worddb::checkWordFile(missing, categories, nothing));
    QVERIFY(!QFile::exists(missing));
}

QTEST_GUILESS_MAIN(tst_FileCommands)
#include "tst_filecommands.moc"
