// The check of tamvory-words: its findings over lines and items, its search
// for words found twice, and the whole check over word files.
#include "rules/check/checkwordfile.h"
#include "rules/check/linereader.h"
#include "rules/check/repeatedwords.h"
#include "rules/check/wordcheck.h"
#include "rules/game/gamesetup.h"
#include "rules/worddb/wordfile.h"
#include "support/wordfiles.h"

#include <QTemporaryDir>
#include <QTest>
#include <limits>

// The tests go from the parts to the whole: WordFileCheck given lines, then items, the two classes
// that find repeated words, and last checkWordFile, which reads a file and reports all of these
// findings together. A slot ending in _data supplies the rows for the slot of the same name
// without it.
class tst_WordCheck : public QObject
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
    void checkWordFile();
    void checkLargeFileInParts();
    void checkAtAnyBufferSize_data();
    void checkAtAnyBufferSize();
    void missingFile();
};

namespace {

// Three categories keep the item lists short. Their order matters: findings about missing headers
// are expected in the order of this table.
const std::array<QString, 3> categories = {QStringLiteral("Science"), QStringLiteral("Religion"),
                                           QStringLiteral("Countries, Cities and Places")};

// Findings as the tool prints them.
struct Findings
{
    check::FindingSink sink()
    {
        return [this](const check::Finding &finding) {
            lines << QString::number(finding.line) + QStringLiteral(": ") + finding.message;
        };
    }
    QStringList lines;
};

// An item on the line, as the reader hands it out: its head when it is too
// long to hold whole.
worddb::Item itemOn(qint64 line, QByteArrayView bytes)
{
    // The full size goes along with the shortened bytes. That is how an item of 100 letters can
    // still be reported as "longer than 25 characters (100)" when its end is not held.
    return {bytes.first(std::min(bytes.size(), worddb::longestItem)), 0, bytes.size(), line};
}

} // namespace

void tst_WordCheck::lineFindings_data()
{
    // A file of one line, read through a buffer of the given size.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qsizetype>("bufferSize");
    QTest::addColumn<QStringList>("findings");
    const qsizetype usual = worddb::readBufferSize;
    const QString written = QStringLiteral("1: not in the written form: ");
    QTest::newRow("written form") << QByteArray("\"CELL\"\r\n") << usual << QStringList();
    // An empty item is in the written form, so line() has nothing to say. That it is empty is a
    // finding of item(), expected in itemFindings.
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
    // The one quote is both the first and the last byte of the line, so looking at the two ends is
    // not enough: they must be two different bytes.
    QTest::newRow("one quote") << QByteArray("\"\r\n") << usual << QStringList{notOne};
    // Four bytes give three values: 0x81 occurs twice but is named once, and the values come in
    // ascending order, not in the order of the line. With the rows for 0x90 and 0x8F, the five
    // bytes Windows-1252 leaves undefined are covered.
    QTest::newRow("undefined bytes, each once")
        << QByteArray("\"\x81\x9D\x81\x8D\"\r\n") << usual
        << QStringList{"1: bytes that Windows-1252 leaves undefined: 0x81, 0x8D, 0x9D"};
    QTest::newRow("defined high bytes")
        << QByteArray("\"\x80\x8E\xFF\"\r\n") << usual << QStringList();
    // The line has no quotes either, but the written form gets one finding, and the line end comes
    // before the quotes. The undefined byte is a separate finding and follows it.
    QTest::newRow("both") << QByteArray("\x90\n") << usual
                          << QStringList{written + "line ends with LF alone, not CR LF",
                                         "1: bytes that Windows-1252 leaves undefined: 0x90"};
    QTest::newRow("0x8F") << QByteArray("\"\x8F\"\r\n") << usual
                          << QStringList{"1: bytes that Windows-1252 leaves undefined: 0x8F"};
    // The mark stands in front of the opening quote, yet the line is not also reported as lacking
    // the written form: one cause, one finding.
    QTest::newRow("a UTF-8 byte-order mark, named so")
        << QByteArray("\xEF\xBB\xBF\"CELL\"\r\n") << usual
        << QStringList{"1: the file starts with a UTF-8 byte-order mark (EF BB BF), which the game "
                       "reads as the characters \"" +
                       QString::fromUtf8("ï»¿") + "\" in front of the first item"};
    QTest::newRow("a UTF-16 byte-order mark ends the check")
        << QByteArray("\xFF\xFE\"\0C\0\"\0\r\0\n\0") << usual
        << QStringList{"1: the file is UTF-16 text (it starts with the byte-order mark FF FE), "
                       "not Windows-1252: convert it with iconv -f UTF-16 -t WINDOWS-1252"};
    // É is C3 89 in UTF-8. Read as Windows-1252, C3 is Ã and 89 is ‰, which gives the two
    // characters in the message.
    QTest::newRow("UTF-8 text in the file")
        << QByteArray("\"CAF\xC3\x89\"\r\n") << usual
        << QStringList{QString::fromUtf8("1: UTF-8 text in the Windows-1252 file: the game shows "
                                         "\"CAFÃ‰\" where \"CAFÉ\" was meant")};
    // C9, C0 and C8 would each need a following byte from 80 to BF to pass for UTF-8. A space or
    // an M follows instead, so they are taken as the letters É, À and È.
    QTest::newRow("Windows-1252 letters are no UTF-8")
        << QByteArray("\"CAF\xC9 \xC0 LA CR\xC8ME\"\r\n") << usual << QStringList();
    // Characters are counted from 1 with the opening quote included: the quote is 1, HOUSE takes 2
    // to 6, and the tab is 7.
    QTest::newRow("control characters") << QByteArray("\"HOUSE\tHAUS\"\r\n") << usual
                                        << QStringList{"1: control character tab at character 7"};
    // The size is given because QByteArray would otherwise end at the NUL. The eight bytes are the
    // two quotes, A, B, NUL, C, CR and LF.
    QTest::newRow("a NUL") << QByteArray("\"AB\0C\"\r\n", 8) << usual
                           << QStringList{"1: control character NUL at character 4"};
    QTest::newRow("a line longer than the buffer, in the written form")
        << "\"" + QByteArray(200, 'Q') + "\"\r\n"
        << qsizetype(16) << QStringList();
    // The opening quote and 99 letters come first, so the byte is character 101. For a line longer
    // than the buffer the finding gives this position instead of listing the values.
    QTest::newRow("an undefined byte far into a line longer than the buffer")
        << "\"" + QByteArray(99, 'Q') + "\x9D\"\n"
        << qsizetype(16)
        << QStringList{written + "line ends with LF alone, not CR LF",
                       "1: bytes that Windows-1252 leaves undefined, the first at character 101"};
}

void tst_WordCheck::lineFindings()
{
    QFETCH(QByteArray, file);
    QFETCH(qsizetype, bufferSize);
    QFETCH(QStringList, findings);
    const TemporaryWordFile wordFile(file);
    Findings found;
    // finish() is not called here, so the three categories without a header add nothing to the
    // findings of the lines.
    check::WordFileCheck check(categories, found.sink());
    // The temporary OpenWordFile lives until the whole call has ended, so the file stays open
    // while the lines are handed out.
    check::forEachLine(
        worddb::OpenWordFile(wordFile.path),
        [&](const check::Line &line) {
            check.line(line);
            // After a finding that ends the check, such as the UTF-16 mark, the callback returns
            // false and no further lines are wanted.
            return !check.stopped();
        },
        bufferSize);
    QCOMPARE(found.lines, findings);
}

void tst_WordCheck::itemFindings_data()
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
    // A shown item is cut to 37 characters and three dots, 40 together, while the number in
    // brackets is the full length. The 26 letters of the row before are shown whole.
    QTest::newRow("a long item is shown cut short")
        << everyHeader + QStringList{QString(41, u'Q')}
        << QStringList{"13: \"" + QString(37, u'Q') + "...\" is longer than 25 characters (41)"};
    // The header's four hash marks count towards the 37 characters shown, which leaves 33 letters.
    // Both items must give their findings from the head alone.
    QTest::newRow("an item too long to hold")
        << everyHeader + QStringList{QString(100, u'Q'), "####" + QString(70, u'Q')}
        << QStringList{"13: \"" + QString(37, u'Q') + "...\" is longer than 25 characters (100)",
                       "14: header \"####" + QString(33, u'Q') +
                           "...\" names none of the game's categories"};
    // Four hash marks make a header and what follows is its name. So "####" has an empty name, and
    // a fifth mark belongs to the name, which is then "#Science".
    QTest::newRow("unknown header")
        << everyHeader + QStringList{"####Sciense", "####", "#####Science"}
        << QStringList{"13: header \"####Sciense\" names none of the game's categories",
                       "14: header \"####\" names none of the game's categories",
                       "15: header \"#####Science\" names none of the game's categories"};
    // The name is compared without its outer spaces and without regard to letter case, so "
    // science" leads to "Science". The spaces are the one finding; the small s is not reported as
    // well.
    QTest::newRow("spaces around a header's name")
        << everyHeader + QStringList{"####Religion ", "####  science"}
        << QStringList{"13: header \"####Religion \" has spaces around its name, so neither New "
                       "Game nor Add Word finds \"Religion\" there",
                       "14: header \"####  science\" has spaces around its name, so neither New "
                       "Game nor Add Word finds \"Science\" there"};
    // The category counts as having no header, since none has its exact name. Its words are still
    // counted under the header in other letter case, so there is no finding that Science has no
    // words.
    QTest::newRow("header in other letter case")
        << QStringList{"####science", "ATOM", "PLANT", "ELECTRICITY"} + everyHeader.sliced(4)
        << QStringList{"1: header \"####science\" differs from \"Science\" in letter case, so "
                       "Add Word does not find it",
                       "0: no header for the category \"Science\""};
    // The four items taken are the header of Religion and its three words, which leaves the first
    // and the last category of the table without a header.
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
    // A category with no words gets this one finding in place of three, one for each word length.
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
    // The length is counted in characters of the word file: these two are one byte each in
    // Windows-1252, though five bytes together in UTF-8.
    QTest::newRow("Windows-1252 shown as text")
        << everyHeader + QStringList{QString::fromUtf8("É€")}
        << QStringList{QString::fromUtf8("13: \"É€\" is shorter than 3 characters")};
}

void tst_WordCheck::itemFindings()
{
    QFETCH(QStringList, items);
    QFETCH(QStringList, findings);
    Findings found;
    check::WordFileCheck check(categories, found.sink());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QByteArray bytes = worddb::encode(items[i]).value();
        check.item(itemOn(i + 1, bytes));
    }
    // Whether a category lacks a header or words is known only after the last item, so finish()
    // has to follow the loop.
    check.finish();
    QCOMPARE(found.lines, findings);
}

void tst_WordCheck::repeatedWords()
{
    const QStringList items = {"ATOM",        "####Science", "CELL", "ATOM", "",   "",
                               "####Science", "cell",        "ATOM", "CELL", "ION"};
    const QStringList inOnePart = {
        "4: \"ATOM\" is there already, at line 1",
        "8: \"cell\" differs from \"CELL\" at line 3 only in letter case: New Game draws that "
        "word more often, and remove takes out only one of them",
        "9: \"ATOM\" is there already, at line 1", "10: \"CELL\" is there already, at line 3"};
    Findings found;
    check::RepeatedWords repeated(found.sink());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QByteArray bytes = items[i].toLatin1();
        repeated.item(itemOn(i + 1, bytes));
    }
    QCOMPARE(found.lines, inOnePart);
    // The costliest file for its size: one-byte words, each followed by a comma.
    QVERIFY(check::repeatedWordCost(itemOn(1, "Q")) * check::largestFileForOnePart() / 2 <=
            qint64(32 << 20));
}

void tst_WordCheck::repeatSuspects_data()
{
    QTest::addColumn<qint64>("filterBits");
    QTest::addColumn<quint32>("parts");
    // Tells whether words that occur once are expected among the suspects, which shows that the
    // small filter really does mistake words.
    QTest::addColumn<bool>("strays");
    // A filter of one block takes words for others; a large one hardly ever.
    QTest::newRow("one block") << qint64(64) << 1u << true;
    QTest::newRow("large") << (qint64(1) << 20) << 1u << false;
    QTest::newRow("one block, in 4 parts") << qint64(64) << 4u << true;
    QTest::newRow("large, in 8 parts") << (qint64(1) << 20) << 8u << false;
}

void tst_WordCheck::repeatSuspects()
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
        // The second argument is the memory allowed, ample here: the larger filter takes 2^20
        // bits, which is 131072 bytes, an eighth of it.
        check::RepeatSuspects suspects(filterBits, qint64(1) << 20, part, parts);
        for (qsizetype i = 0; i < items.size(); ++i)
            suspects.item(itemOn(i + 1, bytes[i]));
        // The first reading must be closed before complete() and suspect() are asked.
        suspects.finish();
        QVERIFY(suspects.complete());
        check::RepeatedWords repeated(found.sink());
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
    // With several parts the findings come part by part, so they are sorted by the number before
    // the first colon. It is compared as a number, since as text "10" would come before "4".
    QStringList inLineOrder = found.lines;
    std::stable_sort(inLineOrder.begin(), inLineOrder.end(),
                     [](const QString &a, const QString &b) {
                         return a.section(u':', 0, 0).toInt() < b.section(u':', 0, 0).toInt();
                     });
    QCOMPARE(inLineOrder, expected);
    // A single part must give line order by itself, so here the unsorted list is compared too.
    if (parts == 1)
        QCOMPARE(found.lines, expected);
    QCOMPARE(strayWords > 0, strays);
}

void tst_WordCheck::repeatSuspectsBeyondTheirMemory()
{
    // More suspects than the memory holds: the search says so, and the words
    // must be looked for in parts.
    check::RepeatSuspects suspects(64, 64 / 8 + 100);
    for (int i = 0; i < 20; ++i) {
        const QByteArray word = QByteArrayLiteral("TWICE") + QByteArray::number(i);
        suspects.item(itemOn(2 * i + 1, word));
        suspects.item(itemOn(2 * i + 2, word));
    }
    suspects.finish();
    QVERIFY(!suspects.complete());
}

void tst_WordCheck::checkWordFile()
{
    Findings found;
    GameSetup::initialise();
    // The span refers to the game's table and copies nothing, so initialise() comes before it.
    const std::span<const QString> gameCategories = GameSetup::Categories;
    const QString odd = QStringLiteral(TAMVORY_SOURCE_DIR "/tests/rules/check/oddwords.SYS");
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
    // The returned number must agree with the findings the sink received.
    QCOMPARE(check::checkWordFile(odd, gameCategories, found.sink()), expected.size());
    QCOMPARE(found.lines, expected);
}

void tst_WordCheck::checkLargeFileInParts()
{
    // Too large for one part: the words found twice are looked for in a
    // second reading, and all of them are found, each once, in line order.
    GameSetup::initialise();
    QStringList items;
    for (const QString &category : GameSetup::Categories) {
        // Each category adds four items, so the size divided by 4 gives the letters A, B, C and so
        // on. The letter keeps the words of different categories distinct, and their 3, 6 and 12
        // characters cover Small, Medium and Long, so this part gives no findings.
        const QChar c(char16_t(u'A' + items.size() / 4));
        items << "####" + category << QStringLiteral("AB") + c << QStringLiteral("PLANT") + c
              << QStringLiteral("ELECTRICITY") + c;
    }
    for (int i = 0; items.size() < 200000; ++i)
        items << QStringLiteral("WORD%1").arg(i);
    // WORD5 is repeated twice, and both times the finding must name its first line, not the repeat
    // before.
    const QStringList twice = {"WORD5", "WORD77777", "WORD123456", "WORD5"};
    items << twice;
    const TemporaryWordFile wordFile(writtenFile(items));
    // Makes sure that the file is still too large for one part if that limit changes; otherwise
    // the test would pass without a second reading.
    QVERIFY(wordFile.bytes().size() > check::largestFileForOnePart());

    Findings found;
    QCOMPARE(check::checkWordFile(wordFile.path, GameSetup::Categories, found.sink()), 4);
    QStringList expected;
    for (qsizetype i = 0; i < twice.size(); ++i)
        expected << QStringLiteral("%1: \"%2\" is there already, at line %3")
                        .arg(200001 + i)
                        .arg(twice[i])
                        .arg(items.indexOf(twice[i]) + 1);
    QCOMPARE(found.lines, expected);
}

void tst_WordCheck::checkAtAnyBufferSize_data()
{
    QTest::addColumn<qsizetype>("bufferSize");
    QTest::addColumn<bool>("twoReadings");
    // Each size is run with one reading and with two. The small sizes cut the same lines at
    // different bytes, and the last is the size used by default.
    for (const qsizetype size : {qsizetype(8), qsizetype(13), qsizetype(64), qsizetype(65),
                                 qsizetype(100), worddb::readBufferSize}) {
        for (const bool two : {false, true})
            QTest::addRow("buffer of %lld bytes, %s", qlonglong(size),
                          two ? "two readings" : "one reading")
                << size << two;
    }
}

void tst_WordCheck::checkAtAnyBufferSize()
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
    GameSetup::initialise();
    const QString folder = QStringLiteral(TAMVORY_SOURCE_DIR "/tests/rules/check/");
    const QStringList inOneReading = QString::fromUtf8(readFileBytes(folder + "checkedlines.txt"))
                                         .split(u'\n', Qt::SkipEmptyParts);
    // Guards against a list that was changed without adapting this test, or that came back empty.
    QCOMPARE(inOneReading.size(), 35);
    // In two readings the words found twice come after the findings of the
    // lines and items, before those of the file as a whole.
    const qsizetype lastLine =
        inOneReading.indexOf("41: not in the written form: last line has no CR LF at its end") + 1;
    // indexOf gives -1 for a finding that is not there, which the added 1 turns into 0.
    QVERIFY(lastLine > 0);
    QStringList expected;
    QStringList repeated;
    for (const QString &finding : inOneReading.first(lastLine)) {
        // The two kinds of finding about repeated words are told apart from the rest by their
        // text, so a change of that wording has to be made here too.
        const bool twice = finding.contains(QStringLiteral(" is there already, at line ")) ||
                           finding.contains(QStringLiteral(" only in letter case: "));
        (twoReadings && twice ? repeated : expected) << finding;
    }
    // If the wording no longer matched, the findings would stay in their old places; the count of
    // ten shows that before the order is compared.
    QCOMPARE(repeated.size(), twoReadings ? 10 : 0);
    expected << repeated << inOneReading.sliced(lastLine);
    Findings found;
    // The same small file goes through both ways of searching, chosen by the second value: -1 for
    // two readings, the greatest qint64 for one.
    const check::CheckReading how{bufferSize,
                                  twoReadings ? -1 : std::numeric_limits<qint64>::max()};
    QCOMPARE(
        check::checkWordFile(folder + "checkedlines.SYS", GameSetup::Categories, found.sink(), how),
        expected.size());
    QCOMPARE(found.lines, expected);
}

void tst_WordCheck::missingFile()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("word.SYS"));
    // Takes arguments of whatever kind and drops them, so it can serve as the sink where no
    // finding is looked at.
    const auto nothing = [](auto &&...) {};
    QVERIFY_THROWS_EXCEPTION(worddb::FileError, check::checkWordFile(missing, categories, nothing));
    // The check must report the missing file without creating it.
    QVERIFY(!QFile::exists(missing));
}

QTEST_GUILESS_MAIN(tst_WordCheck)
#include "tst_wordcheck.moc"
