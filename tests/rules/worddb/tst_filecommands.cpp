/*
 * Checks the functions that read a word list and put its words into, or take them out of, a word
 * file grouped under "####" headers. A `_data` slot fills a table, and the slot of the same name
 * runs once for each row, on a fresh temporary file where a file is involved. Lists go through
 * importList() first, and the ImportList it returns is what importWords() and removeWords() work
 * from, so the expectations for reading a list also hold for the later tests. Results are turned
 * into plain strings and bytes before comparing, so that a failure shows readable text. Several
 * rows compare the whole file, since a save writes back the items it did not change too.
 */
#include "rules/game/gamesetup.h"
#include "rules/worddb/addwordmessages.h"
#include "rules/worddb/filecommands.h"
#include "rules/worddb/wordfile.h"
#include "support/wordfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Qt Test finds the tests through the private slots and runs them in this order. A slot ending in
// `_data` is no test itself: it must keep the exact name of its partner, or the partner runs
// without rows and its QFETCH fails.
class tst_FileCommands : public QObject
{
    Q_OBJECT
private slots:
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
    void missingFile();
};

namespace {

// The marker "(no file)" keeps a file that is absent apart from one that is empty, which gives an
// empty array. importWords() relies on this to check that no target was made.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(no file)";
    return file.readAll();
}

// A refusal as the tests show it: its line, its kind and what it names.
QString refusalShown(const worddb::ImportRefusal &refusal)
{
    const QString line = QString::number(refusal.line) + QStringLiteral(": ");
    // Each kind shows only the fields that matter to it. Word leaves the switch and is shown below
    // with the message for its outcome.
    switch (refusal.why) {
    case worddb::LineRefusal::NotUtf8:
        // The text goes in last, so a percent sign with a digit inside it can not be taken for a
        // place still to be filled.
        return line + QStringLiteral("not UTF-8 at %1 in \"%2\"").arg(refusal.at).arg(refusal.text);
    case worddb::LineRefusal::ControlCharacter:
        return line + QStringLiteral("control character at %1 in \"%2\"")
                          .arg(refusal.at)
                          .arg(refusal.text);
    case worddb::LineRefusal::TooLong:
        // Only the length is shown here, not the text: the rows expect "a line of 200000 bytes"
        // and nothing more.
        return line + QStringLiteral("a line of %1 bytes").arg(refusal.bytes);
    case worddb::LineRefusal::SeveralWords:
        // The separators and the text are given in one arg() call, which fills both places in a
        // single pass, so neither can disturb the other.
        return line + QStringLiteral("%1 words separated by \"%2\" in \"%3\"")
                          .arg(refusal.words)
                          .arg(refusal.separators, refusal.text);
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
    // Opened here, so that the device can be handed straight to a reader.
    Zeros() { open(QIODevice::ReadOnly); }
    // Sequential devices have no size or end to ask for, so a reader can only find out by reading
    // on.
    bool isSequential() const override { return true; }

protected:
    // Fills the whole request each time and reports neither an end nor an error. A reader that
    // waits for the end of the data would therefore never return.
    qint64 readData(char *data, qint64 size) override
    {
        std::memset(data, 0, std::size_t(size));
        // Counts what QIODevice asks for, which can be more than the reader above it has taken,
        // because QIODevice may buffer. The test's limit applies to this larger figure.
        given += size;
        return size;
    }
    // QIODevice requires this override; -1 reports that nothing can be written.
    qint64 writeData(const char *, qint64) override { return -1; }

public:
    qint64 given = 0;
};

// A view owns no bytes, so each word is copied into an array of its own. The result has the type
// of the "words" column and can be compared with it directly.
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
    // The words are expected in list order and in the database's encoding, the refusals in the
    // form refusalShown() gives them. The fault travels as an int, and importList() casts its
    // result the same way.
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QByteArrayList>("words");
    QTest::addColumn<qint64>("repeated");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<int>("fault");

    const QString science = QStringLiteral("Science");
    const int none = int(worddb::ListFault::None);
    // Covers LF, CR LF and a last line without any line end, which still counts as a line.
    QTest::newRow("prepared as Add Word prepares them")
        << QByteArray(" atom \nCell\r\nion") << science << QByteArrayList{"ATOM", "CELL", "ION"}
        << qint64(0) << QStringList() << none;
    QTest::newRow("blank lines are passed over, but counted")
        << QByteArray("\n   \n\t\r\nATOM\n\n") << science << QByteArrayList{"ATOM"} << qint64(0)
        << QStringList() << none;
    // A tab at either end is trimmed, while a tab between two words separates them and refuses the
    // line, as a later row shows.
    QTest::newRow("tabs are trimmed with the spaces")
        << QByteArray("\tokapi\n \t cell\t \r\n") << science << QByteArrayList{"OKAPI", "CELL"}
        << qint64(0) << QStringList() << none;
    // The comparison comes after trimming and upper-casing: three spellings of ATOM give one word
    // and two repeats.
    QTest::newRow("a repeated word is counted once it is taken")
        << QByteArray("atom\nATOM\n  Atom  \nCELL\n") << science << QByteArrayList{"ATOM", "CELL"}
        << qint64(2) << QStringList() << none;
    // Two letters are too few and 26 too many. SAY "HI" has 8 characters and ΩMEGA 5, so both pass
    // the length check and fall at the next one: a double quote, and a letter that Windows-1252
    // lacks.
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
    // The byte-order mark is dropped instead of joining the first word. C3 A9 (é) becomes the
    // single byte C9 (É), and E2 82 AC (€) becomes 80. The literal is broken after \xBF because c,
    // a and f are hex digits and would be read as part of the escape.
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
    // The BEL at the end of "bell" is not trimmed as a space or tab would be. C2 85 is valid UTF-8
    // for U+0085, so that line is refused for the character, not for its encoding.
    QTest::newRow("control characters inside a word")
        << QByteArray("house\x7FHaus\nbell\x07\nze\xC2\x85ro\nATOM\n") << science
        << QByteArrayList{"ATOM"} << qint64(0)
        << QStringList{"1: control character at 5 in \"house\x7FHaus\"",
                       "2: control character at 4 in \"bell\x07\"",
                       QString::fromUtf8("3: control character at 2 in \"ze\xC2\x85ro\"")}
        << none;
    // Separators are told once for each time they occur, so "x,,y" gives two words and ",,". A
    // comma at the edge has a word on one side only, so "cell," and ",ion" are taken with their
    // commas. A space does not separate: RED LAMP is one word.
    QTest::newRow("words separated by commas, semicolons or tabs")
        << QByteArray("friend,school,because\nhouse\tHaus\n red ; lamp \nATOM\na, b;c\tdd\n"
                      "cell,\n,ion\nx,,y\nred lamp\n")
        << science << QByteArrayList{"ATOM", "CELL,", ",ION", "RED LAMP"} << qint64(0)
        << QStringList{"1: 3 words separated by \",,\" in \"friend,school,because\"",
                       "2: 2 words separated by \"\t\" in \"house\tHaus\"",
                       "3: 2 words separated by \";\" in \"red ; lamp\"",
                       "5: 4 words separated by \",;\t\" in \"a, b;c\tdd\"",
                       "8: 2 words separated by \",,\" in \"x,,y\""}
        << none;
    QTest::newRow("CR alone ends a line, as on an old Mac")
        << QByteArray("atom\rab\rcell\r\rion") << science << QByteArrayList{"ATOM", "CELL", "ION"}
        << qint64(0)
        << QStringList{"2: \"ab\": Sorry ! The Word length should be in between 3 and 25."} << none;
    QTest::newRow("CR LF, LF and CR mixed, CR LF one line end")
        << QByteArray("atom\r\nab\ncell\r\r\nxy\n\rion\r\n") << science
        << QByteArrayList{"ATOM", "CELL", "ION"} << qint64(0)
        << QStringList{"2: \"ab\": Sorry ! The Word length should be in between 3 and 25.",
                       "5: \"xy\": Sorry ! The Word length should be in between 3 and 25."}
        << none;
    // The reading buffer holds 64 KiB: its last byte is the CR, the next
    // reading's first the LF.
    QTest::newRow("CR LF across the reading buffer's end")
        << QByteArray(65535, '\n') + "\r\nab\n"
        << science << QByteArrayList() << qint64(0)
        << QStringList{"65537: \"ab\": Sorry ! The Word length should be in between 3 and 25."}
        << none;
    QTest::newRow("CR alone ending a line longer than the buffer")
        << "cell\r" + QByteArray(70000, 'q') + "\r\nab\rion" << science
        << QByteArrayList{"CELL", "ION"} << qint64(0)
        << QStringList{"2: a line of 70000 bytes",
                       "3: \"ab\": Sorry ! The Word length should be in between 3 and 25."}
        << none;
    // A line of 26 letters gets the message on word length, but one of 300 bytes is told by its
    // size alone. The last line has no line end and is still reported, and ION between the long
    // lines is still taken.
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
    // The NUL outweighs the length: the line gives the Binary fault and no refusal for being too
    // long.
    QTest::newRow("a NUL far into a long line")
        << QByteArray("cell\n" + QByteArray(100000, 'q') + QByteArray(1, '\0') + "\nion\n")
        << science << QByteArrayList{"CELL"} << qint64(0) << QStringList()
        << int(worddb::ListFault::Binary);
    // These bytes hold NULs as well, yet the fault is Utf16: the mark at the start decides before
    // any NUL does.
    QTest::newRow("UTF-16 with its byte-order mark")
        << QByteArray("\xFF\xFEZ\0E\0\n\0", 8) << science << QByteArrayList() << qint64(0)
        << QStringList() << int(worddb::ListFault::Utf16);
    QTest::newRow("UTF-16, big-endian")
        << QByteArray("\xFE\xFF\0Z\0E", 6) << science << QByteArrayList() << qint64(0)
        << QStringList() << int(worddb::ListFault::Utf16);
    // The word itself is fine; the null category is what refuses it.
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
    // Collected in the order the callback is called, so the comparison below checks the order of
    // the refusals too.
    QStringList refusals;
    const worddb::ImportList imported =
        worddb::importList(list, category, [&](const worddb::ImportRefusal &refusal) {
            refusals << refusalShown(refusal);
        });
    QCOMPARE(copied(imported.words()), words);
    QCOMPARE(imported.repeated, repeated);
    QCOMPARE(refusals, refused);
    // The count in the result has to match the number of callback calls.
    QCOMPARE(imported.refused, refused.size());
    QCOMPARE(int(imported.fault), fault);
}

void tst_FileCommands::importListOfZeros()
{
    // An endless list is refused at its first line, without reading it all.
    Zeros zeros;
    // No callback is given, so the fault is told by the result alone.
    const worddb::ImportList imported = worddb::readImportList(zeros, QStringLiteral("Science"));
    QCOMPARE(int(imported.fault), int(worddb::ListFault::Binary));
    QCOMPARE(imported.faultLine, 1);
    // 1 << 16 is 65536 bytes, one filling of the reading buffer. The shift binds before the
    // comparison.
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
    // indexOf() gives a place among the words taken, and lineOf() turns it back into a line of the
    // list.
    QCOMPARE(imported.lineOf(imported.indexOf("ION")), 2);
}

// Where a word stands: its word, and its header's name or "(none)".
QString placeShown(const worddb::ImportList &list, const worddb::WordPlace &place)
{
    // `place.word` is an index into the words, so the list passed must be the one the place was
    // found with. A place without a header is a word that stands before the first one.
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
    // New words go between the header and its old first word, and keep their own order: CELL, ION,
    // then ATOM.
    QTest::newRow("right after the header, in list order")
        << twoCategories << QByteArray("cell\nion\n") << "Science" << true << qint64(2) << qint64(0)
        << writtenFile({"####Science", "CELL", "ION", "ATOM", "####Religion", "PRAYER"});
    // ATOM, PRAYER and HYMN are in the file, under any header or none, and the second CELL repeats
    // the list: 3 + 1 = 4. One word, CELL, is added.
    QTest::newRow("present anywhere, or earlier in the list, is counted")
        << writtenFile({"HYMN", "####Science", "ATOM", "####Religion", "PRAYER"})
        << QByteArray("atom\ncell\nprayer\nhymn\nCELL\n") << "Science" << true << qint64(1)
        << qint64(4)
        << writtenFile({"HYMN", "####Science", "CELL", "ATOM", "####Religion", "PRAYER"});
    QTest::newRow("first of two headers")
        << writtenFile({"####Science", "ATOM", "####Science", "ION"}) << QByteArray("cell")
        << "Science" << true << qint64(1) << qint64(0)
        << writtenFile({"####Science", "CELL", "ATOM", "####Science", "ION"});
    // A save writes the whole file anew: each item in quotes on a line of its own ending in CR LF,
    // however it was separated before.
    QTest::newRow("every item comes back written")
        << QByteArray("EARLY,LATE\r\n####Science\n\"ATOM\",\"ION\"\r\n") << QByteArray("cell")
        << "Science" << true << qint64(1) << qint64(0)
        << writtenFile({"EARLY", "LATE", "####Science", "CELL", "ATOM", "ION"});
    // The quotes keep the header one item, so its comma does not split it.
    QTest::newRow("category with a comma")
        << writtenFile({"####Countries, Cities and Places", "PARIS"}) << QByteArray("rome\noslo")
        << "Countries, Cities and Places" << true << qint64(2) << qint64(0)
        << writtenFile({"####Countries, Cities and Places", "ROME", "OSLO", "PARIS"});
    // The expected bytes are spelled out: é comes in as two bytes of UTF-8 and is written as the
    // single byte C9.
    QTest::newRow("Windows-1252 words")
        << writtenFile({"####Food and Drinks"}) << QByteArray("caf\xC3\xA9\n") << "Food and Drinks"
        << true << qint64(1) << qint64(0)
        << QByteArray("\"####Food and Drinks\"\r\n\"CAF\xC9\"\r\n");

    // Nothing is written in these: the file keeps its bytes, unquoted ones too.
    const QByteArray unquoted("####Science\nATOM\n####Religion\n");
    QTest::newRow("no header for the category") << unquoted << QByteArray("cell") << "Literature"
                                                << false << qint64(0) << qint64(0) << unquoted;
    // Importing matches the header by exact letter case, unlike forEachWordIn(), which finds
    // Science when asked for "science".
    QTest::newRow("header in other letter case") << unquoted << QByteArray("cell") << "science"
                                                 << false << qint64(0) << qint64(0) << unquoted;
    // The header is found, but "ab" is refused by importList() and ATOM is already there. With
    // nothing to add, the file is not rewritten.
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

    TemporaryWordFile wordFile(file);
    // The same path is given for reading and writing, so the file is changed in place.
    const worddb::ImportResult result = worddb::importWords(
        wordFile.path, wordFile.path, worddb::importList(list, category), category);
    QCOMPARE(result.categoryFound, categoryFound);
    QCOMPARE(result.added, added);
    QCOMPARE(result.alreadyPresent, alreadyPresent);
    QCOMPARE(wordFile.bytes(), written);

    // A dry run counts the same and writes nothing.
    const TemporaryWordFile untouched(file);
    const worddb::ImportResult counted =
        worddb::importWords(untouched.path, untouched.path, worddb::importList(list, category),
                            category, worddb::SaveMode::DryRun);
    QCOMPARE(counted.categoryFound, categoryFound);
    QCOMPARE(counted.added, added);
    QCOMPARE(counted.alreadyPresent, alreadyPresent);
    QCOMPARE(untouched.bytes(), file);
    // Hidden files are listed too, so a temporary or backup file left behind by the dry run would
    // fail here.
    QCOMPARE(QDir(untouched.dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"word.SYS"});

    // Read from one file and written to another, as from the installed list
    // to the player's own copy: the list stays as it is.
    TemporaryWordFile source(file);
    // The target's folder is made but the target itself is not there yet, so whatever is found in
    // it was written by this call.
    const QString target = source.dir.filePath(QStringLiteral("own/word.SYS"));
    QVERIFY(QDir().mkpath(source.dir.filePath(QStringLiteral("own"))));
    worddb::importWords(source.path, target, worddb::importList(list, category), category);
    QCOMPARE(source.bytes(), file);
    // The target appears only when a word was added. Otherwise fileBytes() finds nothing and gives
    // its marker, even though the source had content.
    QCOMPARE(fileBytes(target), added > 0 ? written : QByteArray("(no file)"));
}

void tst_FileCommands::importWordsTellsWhereTheyStand()
{
    // By the first header each stands under, in list order.
    const QByteArray file = writtenFile(
        {"HYMN", "####Science", "ATOM", "####Religion", "PRAYER", "ATOM", "####Science", "ION"});
    const worddb::ImportList list =
        worddb::importList("prayer\ncell\nion\natom\nhymn\n", QStringLiteral("Science"));
    // Both modes must tell the same places. Each pass makes its own file, as Save changes it.
    for (const worddb::SaveMode mode : {worddb::SaveMode::DryRun, worddb::SaveMode::Save}) {
        TemporaryWordFile wordFile(file);
        const worddb::ImportResult result = worddb::importWords(wordFile.path, wordFile.path, list,
                                                                QStringLiteral("Science"), mode);
        QStringList present;
        for (const worddb::WordPlace &place : result.present)
            present << placeShown(list, place);
        // ATOM stands under Science and under Religion but is told once, for Science, which comes
        // first. ION is found under the second Science header. CELL is new and is missing here.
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
    // A null category also reaches the CELL that stands before the first header, which no category
    // name could.
    QTest::newRow("every item equal to it")
        << twice << "CELL" << QString() << qint64(3)
        << writtenFile({"####Science", "ATOM", "####Religion", "PRAYER"});
    QTest::newRow("only under the category")
        << twice << "CELL"
        << "Religion" << qint64(1)
        << writtenFile({"CELL", "####Science", "CELL", "ATOM", "####Religion", "PRAYER"});
    // Removing goes through both Science headers, while importing uses just the first.
    QTest::newRow("under every header of the category")
        << writtenFile({"####Science", "CELL", "####Religion", "CELL", "####Science", "CELL"})
        << "CELL"
        << "Science" << qint64(2)
        << writtenFile({"####Science", "####Religion", "CELL", "####Science"});
    // The word is compared as given, so "cell" and "Cell" stay.
    QTest::newRow("exact letter case")
        << writtenFile({"####Science", "cell", "Cell", "CELL"}) << "CELL" << QString() << qint64(1)
        << writtenFile({"####Science", "cell", "Cell"});
    // The spaces around an unquoted item are not part of it: ION is written back without them.
    QTest::newRow("the rest comes back written")
        << QByteArray("####Science\nATOM,CELL\r\n  ION  \r\n") << "CELL" << QString() << qint64(1)
        << writtenFile({"####Science", "ATOM", "ION"});
    // An empty word matches the empty items and leaves the header and ATOM alone.
    QTest::newRow("empty items") << writtenFile({"####Science", "", "ATOM", ""}) << "" << QString()
                                 << qint64(2) << writtenFile({"####Science", "ATOM"});
    // The text is turned into Windows-1252 before comparing, so É matches the byte C9.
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
    // A word that can not be stored in the file's encoding can not be in it: the answer is 0, not
    // an error.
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
    TemporaryWordFile wordFile(file);
    // Tested with isNull(), not isEmpty(): an empty name is a category of its own, that of a bare
    // "####" header, and must not turn into "under every header".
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
    // CELL goes from three places and ION from one, which makes 4; QUARK adds nothing. The list's
    // words were upper-cased on import, so the item "cell" stays.
    QTest::newRow("every word of the list, in one save")
        << file << QByteArray("cell\n ion\nquark\n") << QString() << qint64(4)
        << writtenFile({"####Science", "ATOM", "####Religion", "HYMN", "cell"});
    // HYMN is in the list but stands under Religion, so only one CELL goes.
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
    // This alone picks the headers to remove under. The "Science" given to importList() below is
    // there because a list read without a category has its words refused.
    const std::optional<QString> under = category.isNull() ? std::nullopt : std::optional(category);
    TemporaryWordFile wordFile(file);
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
    // CELL stands in three places and ION in two, so five items are told, one call each. They
    // follow the file, whereas importWords() tells the words present in list order.
    const QStringList everywhere = {"CELL (none)", "CELL Science", "ION Science", "CELL Religion",
                                    "ION Science"};
    for (const worddb::SaveMode mode : {worddb::SaveMode::DryRun, worddb::SaveMode::Save}) {
        TemporaryWordFile wordFile(file);
        QStringList taken;
        // The callback is called in a dry run as well, so a caller can show what would go before
        // anything is written.
        QCOMPARE(worddb::removeWords(
                     wordFile.path, wordFile.path, list, std::nullopt, mode,
                     [&](const worddb::WordPlace &place) { taken << placeShown(list, place); }),
                 5);
        QCOMPARE(taken, everywhere);
    }
    // A fresh file, since the last pass of the loop has already taken these words out of its own.
    TemporaryWordFile wordFile(file);
    QStringList taken;
    worddb::removeWords(wordFile.path, wordFile.path, list, QStringLiteral("Religion"),
                        worddb::SaveMode::Save,
                        [&](const worddb::WordPlace &place) { taken << placeShown(list, place); });
    QCOMPARE(taken, QStringList{"CELL Religion"});
}

void tst_FileCommands::listHeadersAndWords()
{
    // Made to hold the odd cases: a word before any header, a header with an empty name over an
    // empty item, two spellings of Science, one of them twice, and a header without words.
    const TemporaryWordFile wordFile(
        QByteArray("\"EARLY\"\r\n\"####Science\"\r\n\"ATOM\"\r\n\"ION\"\r\n"
                   "\"####\"\r\n\"\"\r\n\"####SCIENCE\"\r\n\"CAF\xC9\"\r\n"
                   "\"####Religion\"\r\n\"####Science\"\r\n\"CELL\"\r\n"));
    QStringList headers;
    worddb::forEachHeader(wordFile.path, [&](const QString &name, qint64 words) {
        headers << QString::number(words) + u'\t' + name;
    });
    // Headers are told one by one in file order, and those of the same name are not added up. The
    // empty item counts as a word, while EARLY belongs to no header and is in none of the counts.
    QCOMPARE(headers, (QStringList{"2\tScience", "1\t", QString::fromUtf8("1\tSCIENCE"),
                                   "0\tReligion", "1\tScience"}));

    // The returned bool keeps a header without words, an empty list, apart from a category without
    // a header, which becomes "(no header)".
    const auto wordsIn = [&](const QString &category) {
        QStringList words;
        const bool found = worddb::forEachWordIn(wordFile.path, category,
                                                 [&](const QString &word) { words << word; });
        return found ? words : QStringList{"(no header)"};
    };
    // Letter case is ignored here, so the words under both Science headers and under SCIENCE come
    // as one run, in file order.
    QCOMPARE(wordsIn(QStringLiteral("science")),
             (QStringList{"ATOM", "ION", QString::fromUtf8("CAFÉ"), "CELL"}));
    QCOMPARE(wordsIn(QStringLiteral("Religion")), QStringList());
    // The null name finds the bare "####" header, whose single word is empty: a list of one empty
    // text, not an empty list.
    QCOMPARE(wordsIn(QString()), QStringList{""});
    QCOMPARE(wordsIn(QStringLiteral("Literature")), QStringList{"(no header)"});
}

void tst_FileCommands::missingFile()
{
    QTemporaryDir dir;
    // The folder exists and only the file is missing, so opening it is what has to fail.
    const QString missing = dir.filePath(QStringLiteral("word.SYS"));
    // Takes any arguments, so it fits both callbacks, whose parameters differ.
    const auto nothing = [](auto &&...) {};
    QVERIFY_THROWS_EXCEPTION(worddb::FileError, worddb::forEachHeader(missing, nothing));
    QVERIFY_THROWS_EXCEPTION(worddb::FileError,
                             worddb::forEachWordIn(missing, QStringLiteral("Science"), nothing));
    QVERIFY_THROWS_EXCEPTION(
        worddb::FileError,
        worddb::importWords(missing, missing, worddb::importList("CELL", "Science"), "Science"));
    QVERIFY_THROWS_EXCEPTION(worddb::FileError,
                             worddb::removeWord(missing, missing, "CELL", std::nullopt));
    // Also checks that none of the failed calls left a new file at the path they were to write.
    QVERIFY(!QFile::exists(missing));
}

// Gives a main() with a QCoreApplication, enough for tests that need no window system. The .moc is
// included because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(tst_FileCommands)
#include "tst_filecommands.moc"
