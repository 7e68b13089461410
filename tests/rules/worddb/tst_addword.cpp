/*
 * Checks how a typed word is made ready, refused or put into the bytes of a word file. The steps
 * are tested in the order a word takes: preparing it, the checks that need no file, then adding it
 * right after the header of its category. Files are byte arrays in memory, and a result holds an
 * outcome and, when the word was added, the complete new file. The last table is run on two forms
 * of each file and with two buffer sizes, which must give the same answer.
 */
#include "rules/worddb/addword.h"
#include "rules/worddb/wordfile.h"
#include "support/listedrules.h"
#include "support/wordfiles.h"

#include <QScopeGuard>
#include <QTest>

using worddb::AddWordOutcome;

class tst_AddWord : public QObject
{
    Q_OBJECT
private slots:
    void preparedWord_data();
    void preparedWord();
    void checksBeforeReading_data();
    void checksBeforeReading();
    void addWord_data();
    void addWord();
};

namespace {
// Every category of the table has its header, with no words under them.
QByteArray allHeaders()
{
    // Eleven headers, one of them with a comma in its name; the test that uses this file counts on
    // that number.
    QStringList headers;
    for (const char *name :
         {"Simple Nouns and Verbs", "Animals and Insects", "Sports and Games",
          "Countries, Cities and Places", "Food and Drinks", "Computers and IT", "Science",
          "Famous People", "Religion", "Music, Drama and Shows", "Literature"})
        headers << QStringLiteral("####") + QLatin1String(name);
    return writtenFile(headers);
}

// The bytes of a literal, NULs included.
template <std::size_t n> QByteArray bytes(const char (&literal)[n])
{
    // The size is given because a QByteArray made from the pointer alone would stop at the first
    // NUL. The 1 taken off is the literal's own closing NUL.
    return QByteArray(literal, n - 1);
}
} // namespace

void tst_AddWord::preparedWord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prepared");
    QTest::newRow("spaces around, lower case") << "  plant  "
                                               << "PLANT";
    QTest::newRow("inner spaces stay") << " red  lamp "
                                       << "RED  LAMP";
    QTest::newRow("mixed case") << "Tiger"
                                << "TIGER";
    QTest::newRow("spaces only") << "    "
                                 << "";
    QTest::newRow("nothing") << ""
                             << "";
    // Just spaces are trimmed, and a tab stops the trimming: the space before the last tab stays.
    // Such a word is refused later as holding a control character.
    QTest::newRow("tabs are no spaces") << "\tcat \t"
                                        << "\tCAT \t";
    QTest::newRow("accented letters") << QString::fromUtf8(" café ") << QString::fromUtf8("CAFÉ");
    // Full upper case would make SS of ß, changing both the spelling and the length.
    QTest::newRow("sharp s stays") << QString::fromUtf8("straße") << QString::fromUtf8("STRAßE");
    QTest::newRow("micro sign, whose capital is Greek, stays")
        << QString::fromUtf8("µmol") << QString::fromUtf8("µMOL");
    // Œ, Ÿ, Š and Ž are outside Latin-1 but have bytes in Windows-1252, so these capitals can be
    // stored. The small ÿ is itself in Latin-1, while its capital is not.
    QTest::newRow("capitals beyond Latin-1")
        << QString::fromUtf8("œuvre ÿ š ž") << QString::fromUtf8("ŒUVRE Ÿ Š Ž");
    // ω keeps its small form because its capital has no byte in the file. Preparing refuses
    // nothing; that is left to the checks.
    QTest::newRow("a capital the file cannot hold is no reason to refuse")
        << QString::fromUtf8("ωmega") << QString::fromUtf8("ωMEGA");
    QTest::newRow("marks and digits") << "x-ray 2"
                                      << "X-RAY 2";
}

void tst_AddWord::preparedWord()
{
    QFETCH(QString, typed);
    QFETCH(QString, prepared);
    QCOMPARE(worddb::preparedWord(typed), prepared);
}

// Several rows break two rules at once to fix the order of the checks: empty fields, length,
// header start, control characters, then characters with no written form.
void tst_AddWord::checksBeforeReading_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("category");
    // Added: the checks pass and the word goes into the file.
    QTest::addColumn<AddWordOutcome>("outcome");
    QTest::newRow("no word") << ""
                             << "Science" << AddWordOutcome::FieldsMissing;
    QTest::newRow("no category") << "CAT"
                                 << "" << AddWordOutcome::FieldsMissing;
    QTest::newRow("neither") << ""
                             << "" << AddWordOutcome::FieldsMissing;
    // AB is also too short, but the empty category is reported first.
    QTest::newRow("no category before the length") << "AB"
                                                   << "" << AddWordOutcome::FieldsMissing;
    QTest::newRow("2 characters") << "AB"
                                  << "Science" << AddWordOutcome::WrongLength;
    // The accepted lengths run from 3 to 25, both included; the rows around this one try 2, 3, 25
    // and 26.
    QTest::newRow("3 characters") << "ABC"
                                  << "Science" << AddWordOutcome::Added;
    QTest::newRow("25 characters") << QString(25, u'Q') << "Science" << AddWordOutcome::Added;
    QTest::newRow("26 characters") << QString(26, u'Q') << "Science" << AddWordOutcome::WrongLength;
    QTest::newRow("inner space counts") << "A B"
                                        << "Literature" << AddWordOutcome::Added;
    // Quotes enclose an item in the written form, so one inside the word cannot be written.
    QTest::newRow("double quote") << "SAY \"HI\""
                                  << "Science" << AddWordOutcome::NoWrittenForm;
    QTest::newRow("length before the quote") << "\"\""
                                             << "Science" << AddWordOutcome::WrongLength;
    QTest::newRow("not in Windows-1252")
        << QString::fromUtf8("ΩMEGA") << "Science" << AddWordOutcome::NoWrittenForm;
    QTest::newRow("line feed") << "AB\nC"
                               << "Science" << AddWordOutcome::ControlCharacter;
    QTest::newRow("carriage return") << "AB\rC"
                                     << "Science" << AddWordOutcome::ControlCharacter;
    // € lies outside Latin-1 but is byte 0x80 in Windows-1252, so the limit is the file's encoding
    // and not Latin-1.
    QTest::newRow("Windows-1252 beyond Latin-1")
        << QString::fromUtf8("€URO") << "Food and Drinks" << AddWordOutcome::Added;
    // A comma separates unquoted items, but words are written in quotes, so it may be part of one.
    QTest::newRow("comma") << "ROCK, PAPER"
                           << "Sports and Games" << AddWordOutcome::Added;
    QTest::newRow("tab") << "\tTAB"
                         << "Science" << AddWordOutcome::ControlCharacter;
    QTest::newRow("tab inside") << "HOUSE\tHAUS"
                                << "Science" << AddWordOutcome::ControlCharacter;
    // The length 4 is passed because the text would otherwise end at the NUL, leaving one
    // character and a different outcome.
    QTest::newRow("NUL") << QString::fromUtf16(u"A\0BC", 4) << "Science"
                         << AddWordOutcome::ControlCharacter;
    QTest::newRow("unit separator, the last C0 code")
        << QString::fromUtf16(u"AB\u001FC") << "Science" << AddWordOutcome::ControlCharacter;
    QTest::newRow("DEL") << QString::fromUtf16(u"AB\u007FC") << "Science"
                         << AddWordOutcome::ControlCharacter;
    // U+0085 has no byte in Windows-1252, where 0x85 is the ellipsis. It would fail the check of
    // the written form too, so the row shows that control characters are looked for first.
    QTest::newRow("C1 code that Windows-1252 lacks")
        << QString::fromUtf16(u"AB\u0085C") << "Science" << AddWordOutcome::ControlCharacter;
    QTest::newRow("C1 code of an undefined byte")
        << QString::fromUtf16(u"AB\u0081C") << "Science" << AddWordOutcome::ControlCharacter;
    QTest::newRow("last C1 code") << QString::fromUtf16(u"AB\u009FC") << "Science"
                                  << AddWordOutcome::ControlCharacter;
    // U+00A0 comes right after the C1 range, which ends at U+009F in the row above, and marks the
    // upper edge of what is refused.
    QTest::newRow("no-break space is no control character")
        << QString::fromUtf16(u"AB\u00A0C") << "Science" << AddWordOutcome::Added;
    // A word that begins with four hashes would be read back as a category header and split the
    // category it was put in.
    QTest::newRow("looks like a header") << "####X"
                                         << "Science" << AddWordOutcome::StartsAsHeader;
    QTest::newRow("header of a category") << "####RELIGION"
                                          << "Science" << AddWordOutcome::StartsAsHeader;
    QTest::newRow("header with an empty name") << "####"
                                               << "Science" << AddWordOutcome::StartsAsHeader;
    QTest::newRow("header before the control character")
        << "####\tX"
        << "Science" << AddWordOutcome::StartsAsHeader;
    // 26 hashes break both the length and the header rule, and the length is reported.
    QTest::newRow("length before the header")
        << QString(26, u'#') << "Science" << AddWordOutcome::WrongLength;
    QTest::newRow("three hashes are no header") << "###X"
                                                << "Science" << AddWordOutcome::Added;
    QTest::newRow("hashes after the start") << "C####"
                                            << "Science" << AddWordOutcome::Added;
    QTest::newRow("sharp s") << QString::fromUtf8("STRAßE") << "Science" << AddWordOutcome::Added;
    QTest::newRow("micro sign") << QString::fromUtf8("µMOL") << "Science" << AddWordOutcome::Added;
}

void tst_AddWord::checksBeforeReading()
{
    QFETCH(QString, word);
    QFETCH(QString, category);
    QFETCH(AddWordOutcome, outcome);
    // An empty optional means no refusal, which the table writes as Added.
    QCOMPARE(worddb::refusalBeforeReading(word, category).value_or(AddWordOutcome::Added), outcome);

    // Adding runs the same checks first; a word that passes them reads back
    // from the new file as it is, right after its header.
    const worddb::AddWordResult added = worddb::addWord(allHeaders(), word, category);
    QCOMPARE(added.outcome, outcome);
    if (outcome != AddWordOutcome::Added) {
        // A refusal carries no file, so the caller has nothing to write by mistake.
        QVERIFY(added.wordFile.isEmpty());
        return;
    }
    const QStringList items = readItems(added.wordFile);
    // The 11 headers and the new word. Literature is the last header, at index 10, so its word has
    // to become the last item, at index 11.
    QCOMPARE(items.size(), 12);
    const qsizetype header = items.indexOf(QStringLiteral("####") + category);
    QVERIFY(header >= 0);
    QCOMPARE(items[header + 1], word);
}

// The written column is the complete file expected after the call, and it is empty in the rows
// that do not end in Added.
void tst_AddWord::addWord_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("category");
    QTest::addColumn<AddWordOutcome>("outcome");
    QTest::addColumn<QByteArray>("written");

    const QByteArray twoCategories = writtenFile({"####Science", "ATOM", "####Religion", "PRAYER"});
    const AddWordOutcome added = AddWordOutcome::Added;
    QTest::newRow("right after its header")
        << twoCategories << "CELL"
        << "Science" << added
        << writtenFile({"####Science", "CELL", "ATOM", "####Religion", "PRAYER"});
    QTest::newRow("second category")
        << twoCategories << "HYMN"
        << "Religion" << added
        << writtenFile({"####Science", "ATOM", "####Religion", "HYMN", "PRAYER"});
    QTest::newRow("header is the last item")
        << writtenFile({"ATOM", "####Science"}) << "CELL"
        << "Science" << added << writtenFile({"ATOM", "####Science", "CELL"});
    // With the header twice, the word goes under the first and the second is left alone.
    QTest::newRow("first of two headers")
        << writtenFile({"####Science", "ATOM", "####Religion", "PRAYER", "####Science", "ION"})
        << "CELL"
        << "Science" << added
        << writtenFile(
               {"####Science", "CELL", "ATOM", "####Religion", "PRAYER", "####Science", "ION"});
    // Commas outside quotes and both kinds of line end separate items, and the spaces around an
    // unquoted item are dropped. The result has one quoted item per line with CRLF, so the whole
    // file changes form and not just the new line.
    QTest::newRow("unquoted and comma-joined items come back written")
        << QByteArray("EARLY,LATE\r\n####Science\n\"ATOM\",\"ION\"\r\n  SPACED OUT  \r\n") << "CELL"
        << "Science" << added
        << writtenFile({"EARLY", "LATE", "####Science", "CELL", "ATOM", "ION", "SPACED OUT"});
    QTest::newRow("empty items stay")
        << writtenFile({"", "####Science", "", ""}) << "CELL"
        << "Science" << added << writtenFile({"", "####Science", "CELL", "", ""});
    // 0x81 has no character in Windows-1252 and 0x00 would end a C string. Both must come back
    // unchanged, so stored items have to be copied as bytes and not by way of text.
    QTest::newRow("other bytes stay as stored")
        << bytes("\"####Science\"\r\n\"\x81\xFF\x00Z\"\r\n") << "CELL"
        << "Science" << added << bytes("\"####Science\"\r\n\"CELL\"\r\n\"\x81\xFF\x00Z\"\r\n");
    // É is byte 0xC9 and € is 0x80 in Windows-1252; in UTF-8 they would take two and three bytes.
    QTest::newRow("word in Windows-1252")
        << writtenFile({"####Food and Drinks"}) << QString::fromUtf8("CAFÉ €") << "Food and Drinks"
        << added << QByteArray("\"####Food and Drinks\"\r\n\"CAF\xC9 \x80\"\r\n");
    QTest::newRow("category with a comma")
        << writtenFile({"####Countries, Cities and Places", "PARIS"}) << "ROME"
        << "Countries, Cities and Places" << added
        << writtenFile({"####Countries, Cities and Places", "ROME", "PARIS"});
    // 100 characters, stored once in quotes and once without, the second followed by a space that
    // is dropped.
    const QByteArray longItem(100, 'L');
    QTest::newRow("item too long to show comes back whole")
        << QByteArray("\"####Science\"\r\n\"" + longItem + "\"\r\n" + longItem + " , \"ION\"\r\n")
        << "CELL"
        << "Science" << added
        << QByteArray("\"####Science\"\r\n\"CELL\"\r\n\"" + longItem + "\"\r\n\"" + longItem +
                      "\"\r\n\"ION\"\r\n");
    // The category given matches the header character for character, 60 spaces included, and still
    // is not found, because a header of this length names no category.
    QTest::newRow("header too long to hold names no category")
        << writtenFile({"####Science" + QString(60, u' '), "ATOM"}) << "CELL"
        << "Science" + QString(60, u' ') << AddWordOutcome::CategoryNotFound << QByteArray();
    // The search for the same word minds the case, so cell and Cell do not count as CELL.
    QTest::newRow("lower-case word does not block")
        << writtenFile({"####Science", "cell", "Cell"}) << "CELL"
        << "Science" << added << writtenFile({"####Science", "CELL", "cell", "Cell"});

    const AddWordOutcome present = AddWordOutcome::AlreadyPresent;
    // A word may be in the file once, whatever its category: PRAYER under Religion keeps it out of
    // Science.
    QTest::newRow("present under another category") << twoCategories << "PRAYER"
                                                    << "Science" << present << QByteArray();
    QTest::newRow("present under its category") << twoCategories << "ATOM"
                                                << "Science" << present << QByteArray();
    QTest::newRow("present before the first header")
        << writtenFile({"CELL", "####Science"}) << "CELL"
        << "Science" << present << QByteArray();
    // The item is already there, but the header check needs no file and so answers first.
    QTest::newRow("equal to a header item, so beginning as one")
        << writtenFile({"####Science", "####RELIGION"}) << "####RELIGION"
        << "Science" << AddWordOutcome::StartsAsHeader << QByteArray();
    // ß is compared as its own byte 0xDF, so MASSE is another word. The literal is split after the
    // escape because E is a hexadecimal digit and would be taken as part of it.
    QTest::newRow("present with a sharp s, not as double s")
        << writtenFile({"####Science", "MASSE"}) << QString::fromUtf8("MAßE") << "Science" << added
        << QByteArray("\"####Science\"\r\n\"MA\xDF"
                      "E\"\r\n\"MASSE\"\r\n");
    QTest::newRow("present unquoted") << QByteArray("####Science\r\nATOM,CELL\r\n") << "CELL"
                                      << "Science" << present << QByteArray();
    // The typed É has to be encoded as 0xC9 before it can equal the stored item.
    QTest::newRow("present in Windows-1252")
        << QByteArray("\"####Science\"\r\n\"CAF\xC9\"\r\n") << QString::fromUtf8("CAFÉ")
        << "Science" << present << QByteArray();
    // Both faults apply here, no header and a word already there; the word already there is
    // reported.
    QTest::newRow("present with no header") << writtenFile({"CELL"}) << "CELL"
                                            << "Science" << present << QByteArray();

    const AddWordOutcome noHeader = AddWordOutcome::CategoryNotFound;
    QTest::newRow("empty file") << QByteArray() << "CELL"
                                << "Science" << noHeader << QByteArray();
    // The name of a category must match exactly, in case and, as the next row shows, in trailing
    // spaces.
    QTest::newRow("header in another case") << writtenFile({"####science", "ATOM"}) << "CELL"
                                            << "Science" << noHeader << QByteArray();
    QTest::newRow("header with a trailing space") << writtenFile({"####Science ", "ATOM"}) << "CELL"
                                                  << "Science" << noHeader << QByteArray();
    // Without quotes the comma ends the item, so the file holds ####Countries and Cities and
    // Places as two items, and neither is the header looked for.
    QTest::newRow("comma header unquoted")
        << QByteArray("####Countries, Cities and Places\r\n") << "ROME"
        << "Countries, Cities and Places" << noHeader << QByteArray();
    QTest::newRow("header with an empty name") << writtenFile({"####", "ATOM"}) << "CELL"
                                               << "Science" << noHeader << QByteArray();

    // The word would have a valid place in this file, but an empty field is refused before the
    // file matters.
    QTest::newRow("checks come first")
        << twoCategories << ""
        << "Science" << AddWordOutcome::FieldsMissing << QByteArray();
}

namespace {

// The same items in the other form: a file in the written form with LF line
// ends, which the save reads item by item, or the items of any other file in
// the written form, which the save searches line by line.
QByteArray inTheOtherForm(const QByteArray &file)
{
    if (worddb::isWrittenForm(file)) {
        // replace() changes the array it is called on, so it needs a copy of the const parameter.
        QByteArray withLf = file;
        return withLf.replace("\r\n", "\n");
    }
    QByteArray written;
    // Any other file is read item by item and each item is written again in quotes, in the same
    // order, which changes the form but not the items.
    worddb::ItemReader reader(file);
    while (!reader.atEnd())
        worddb::appendWrittenItem(written, reader.next());
    return written;
}

} // namespace

void tst_AddWord::addWord()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, word);
    QFETCH(QString, category);
    QFETCH(AddWordOutcome, outcome);
    QFETCH(QByteArray, written);
    // Both forms answer to the same row, read with the full buffer and with
    // one so small that lines and items fall across its edges.
    for (const QByteArray &form : {file, inTheOtherForm(file)}) {
        // The first line, "####Science" with quotes and CRLF, takes 15 bytes. With a buffer of 16
        // the line after it therefore starts just before the edge and runs over it, while 1 << 20
        // bytes hold any file of the table whole.
        for (const qsizetype bufferSize : {qsizetype(1) << 20, qsizetype(16)}) {
            // A failing QCOMPARE returns from the slot at once. The guard still runs on the way
            // out and names the form and the buffer size, which the row's name does not tell.
            const auto where = qScopeGuard([&] {
                if (QTest::currentTestFailed())
                    qWarning() << "in" << form << "with a buffer of" << bufferSize;
            });
            const worddb::AddWordResult result = worddb::addWord(form, word, category, bufferSize);
            QCOMPARE(result.outcome, outcome);
            // The same bytes are expected for both forms, since the output is in the written form
            // whatever form came in.
            QCOMPARE(result.wordFile, written);
        }
    }
}

QTEST_GUILESS_MAIN(tst_AddWord)
#include "tst_addword.moc"
