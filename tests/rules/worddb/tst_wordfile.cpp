/*
 * Checks that the bytes of a word file split into the right items, that items written out read
 * back the same, and that the quick test for the written form agrees with really writing the file
 * again. The data functions fill tables whose rows Qt Test hands one at a time to the test of the
 * same name. Items are Windows-1252 bytes in the file and QString outside it, so encode() and
 * decode() are tested as the way between the two. The tests share no fields and can run in any
 * order; only the one for failures needs files on disk.
 */
#include "rules/scan/builds.h"
#include "rules/worddb/wordfile.h"
#include "rules/worddb/wordstream.h"
#include "support/listedrules.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace worddb;

class tst_WordFile : public QObject
{
    Q_OBJECT
private slots:
    void readingItems_data();
    void readingItems();
    void writtenFormReadsBack();
    void writtenFormToldAtEveryPlace_data();
    void writtenFormToldAtEveryPlace();
    void headers_data();
    void headers();
    void noHeaderForANameWindows1252Lacks();
    void textIsWindows1252();
    void encodingAsTheConverterDoes();
    void readWordFileFailures();
};

void tst_WordFile::readingItems_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("blanks only") << QByteArray(" \r\n\t\n\r") << QStringList();
    QTest::newRow("written form") << QByteArray("\"####Science\"\r\n\"ATOM\"\r\n")
                                  << QStringList{"####Science", "ATOM"};
    QTest::newRow("empty item") << QByteArray("\"\"\r\n\"A\"\r\n") << QStringList{"", "A"};
    QTest::newRow("quoted keeps commas and spaces")
        << QByteArray("\"####Countries, Cities and Places\"\r\n\" NEW  YORK \"\r\n")
        << QStringList{"####Countries, Cities and Places", " NEW  YORK "};
    // The header of the row before without its quotes: the comma now splits it, and the space
    // after the comma is dropped.
    QTest::newRow("unquoted header stops at the comma")
        << QByteArray("####Countries, Cities and Places\r\n")
        << QStringList{"####Countries", "Cities and Places"};
    QTest::newRow("two quoted on a line")
        << QByteArray("\"ONE\",\"TWO\"\r\n") << QStringList{"ONE", "TWO"};
    QTest::newRow("two unquoted on a line")
        << QByteArray("ONE,TWO\r\n") << QStringList{"ONE", "TWO"};
    QTest::newRow("spaces around unquoted")
        << QByteArray("  ONE  ,\tTWO\t\r\n") << QStringList{"ONE", "TWO"};
    // A comma followed by another comma has an empty item between them, but a comma followed by
    // the line end, as in the next row, starts no further item.
    QTest::newRow("two commas hold an empty item")
        << QByteArray("A,,B\r\n") << QStringList{"A", "", "B"};
    QTest::newRow("comma before line end") << QByteArray("A,\r\nB\r\n") << QStringList{"A", "B"};
    // What follows a closing quote is skipped up to the next comma, so CD is lost and EF is an
    // item of its own.
    QTest::newRow("text after closing quote ignored")
        << QByteArray("\"AB\"CD,EF\r\n") << QStringList{"AB", "EF"};
    QTest::newRow("lone LF") << QByteArray("\"A\"\n\"B\"\n") << QStringList{"A", "B"};
    QTest::newRow("lone CR") << QByteArray("\"A\"\r\"B\"\r") << QStringList{"A", "B"};
    QTest::newRow("unquoted lone CR") << QByteArray("A\rB") << QStringList{"A", "B"};
    QTest::newRow("blank lines") << QByteArray("\r\n\r\n\"A\"\r\n\r\n\"B\"\r\n")
                                 << QStringList{"A", "B"};
    QTest::newRow("no final line end") << QByteArray("\"A\"\r\n\"B\"") << QStringList{"A", "B"};
    // The line end closes the item, so a forgotten quote spoils no more than its own line and CD
    // is still read.
    QTest::newRow("unclosed quote closes at line end")
        << QByteArray("\"AB\r\n\"CD\"\r\n") << QStringList{"AB", "CD"};
    QTest::newRow("unclosed quote at end of file")
        << QByteArray("\"A\"\r\n\"BC") << QStringList{"A", "BC"};
    // An opening quote is enough to make an item: the result is one empty item, not an empty list.
    QTest::newRow("lone quote") << QByteArray("\"") << QStringList{""};
    // The length 7 has to be given: without it QByteArray would measure the literal up to the NUL
    // and keep only the quote and the A.
    QTest::newRow("NUL is a character")
        << QByteArray("\"A\0B\"\r\n", 7) << QStringList{QString::fromUtf16(u"A\0B", 3)};
    QTest::newRow("numbers stay text")
        << QByteArray("007,1/2/03\r\n") << QStringList{"007", "1/2/03"};
    // The As take offsets 1 to 70, the Bs 74 to 173 and the Cs 175 to 234, so each item crosses a
    // multiple of 64, the size of a block.
    QTest::newRow("items across blocks")
        << (QByteArray("\"") + QByteArray(70, 'A') + "\"\r\n" + QByteArray(100, 'B') + "," +
            QByteArray(60, 'C') + "\r\n")
        << QStringList{QString(70, u'A'), QString(100, u'B'), QString(60, u'C')};
}

void tst_WordFile::readingItems()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, items);
    // In every build of the byte kernels this processor runs.
    for (const scan::Build build : scan::buildsHere()) {
        // readItems() is not told the build, so this object has to be made before the call and
        // live until the end of the loop's body.
        const scan::UseBuild inBuild(build);
        QCOMPARE(readItems(bytes), items);
    }
}

void tst_WordFile::writtenFormReadsBack()
{
    // Items that would be split, trimmed or lost without quotes, and two characters beyond ASCII.
    // None holds a double quote or a line end, since reading would end the item there.
    const QStringList items = {"####Music, Drama and Shows",
                               "",
                               "ROCK N ROLL",
                               " SPACED ",
                               "a,b,,c",
                               "####",
                               "#####Odd",
                               QString::fromUtf16(u"CAF\u00c9 \u20ac")};
    QByteArray bytes;
    for (const QString &item : items)
        appendWrittenItem(bytes, encode(item).value());
    QVERIFY(bytes.startsWith("\"####Music, Drama and Shows\"\r\n\"\"\r\n\"ROCK N ROLL\"\r\n"));
    QVERIFY(bytes.endsWith("\r\n"));
    // Every item takes one line, the empty one included.
    QCOMPARE(bytes.count("\r\n"), items.size());
    QCOMPARE(readItems(bytes), items);
}

void tst_WordFile::writtenFormToldAtEveryPlace_data()
{
    // The form is tested 64 bytes at a time, the blocks inside the bytes
    // against their neighbours and the first and last bit by bit: a byte
    // changed or added anywhere must be told alike.
    QTest::addColumn<char>("byte");
    QTest::newRow("double quote") << '"';
    QTest::newRow("CR") << '\r';
    QTest::newRow("LF") << '\n';
    QTest::newRow("letter") << 'X';
}

void tst_WordFile::writtenFormToldAtEveryPlace()
{
    QFETCH(char, byte);
    // Written again item by item, the bytes come back as they are exactly
    // when they are in the written form.
    const auto writtenAsRead = [](QByteArrayView file) {
        QByteArray again;
        ItemReader reader(file);
        while (!reader.atEnd())
            appendWrittenItem(again, reader.next());
        return again == file;
    };
    // A first item of every length puts the lines at every place in the blocks.
    for (qsizetype first = 0; first < 64; ++first) {
        QByteArray bytes;
        appendWrittenItem(bytes, QByteArray(first, 'F'));
        // As 5 and 23 have no common factor, i * 5 % 23 goes through every length from 0 to 22 in
        // the first 23 lines: 0, 5, 10, 15, 20, 2 and so on.
        for (int i = 0; i < 30; ++i)
            appendWrittenItem(bytes, QByteArray(i * 5 % 23, char('A' + i % 26)));
        // The untouched bytes must pass first; otherwise a function that refuses everything could
        // agree on many of the changed ones.
        QVERIFY(isWrittenForm(bytes));
        for (qsizetype at = 0; at < bytes.size(); ++at) {
            QByteArray added = bytes;
            added.insert(at, byte);
            QByteArray changed = bytes;
            changed[at] = byte;
            QByteArray removed = bytes;
            removed.remove(at, 1);
            // Not all of these are out of the written form: an X inside a word only makes it
            // longer, and a quote put over a quote changes nothing. So the answer is compared with
            // writing again, not with false.
            for (const QByteArray &faulty : {added, changed, removed})
                QCOMPARE(isWrittenForm(faulty), writtenAsRead(faulty));
        }
    }
}

void tst_WordFile::headers_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("named") << QByteArray("####Science") << true << QByteArray("Science");
    QTest::newRow("empty name") << QByteArray("####") << true << QByteArray();
    // Only the first four hashes mark the header; a fifth belongs to the name.
    QTest::newRow("five hashes") << QByteArray("#####X") << true << QByteArray("#X");
    // The name keeps its blanks, so this header is not the one for "Science".
    QTest::newRow("untrimmed") << QByteArray("#### Science ") << true << QByteArray(" Science ");
    QTest::newRow("three hashes") << QByteArray("###Science") << false << QByteArray();
    QTest::newRow("word") << QByteArray("ATOM") << false << QByteArray();
    QTest::newRow("empty") << QByteArray() << false << QByteArray();
}

void tst_WordFile::headers()
{
    QFETCH(QByteArray, item);
    QFETCH(bool, header);
    QFETCH(QByteArray, name);
    QCOMPARE(isHeader(item), header);
    // The name is asked for only when the item is a header; in the other rows the name column is a
    // filler.
    if (header) {
        QCOMPARE(headerName(item).toByteArray(), name);
        // Built from its name, the header is the item again.
        QCOMPARE(headerFor(decode(name)).value_or("(none)"), item);
    }
}

void tst_WordFile::noHeaderForANameWindows1252Lacks()
{
    // Windows-1252 has É as the one byte C9, while Ω has no place in it, so no header can be built
    // for the second name.
    QCOMPARE(headerFor(QString::fromUtf8("CAFÉ")).value_or("(none)"), QByteArray("####CAF\xC9"));
    QVERIFY(!headerFor(QString::fromUtf8("ΩMEGA")));
}

void tst_WordFile::textIsWindows1252()
{
    // Each byte is one character, the undefined ones included, so lengths hold.
    const QByteArray bytes("\x80\xe9\x81\x9f", 4);
    // 80 and 9F stand for characters far above one byte, U+20AC and U+0178. 81 is undefined in
    // Windows-1252 and becomes U+0081, which encode() has to turn back into 81.
    const QString text = decode(bytes);
    QCOMPARE(text, QString::fromUtf16(u"\u20ac\u00e9\u0081\u0178"));
    QCOMPARE(encode(text).value(), bytes);
    // The low byte of both characters is 00: cutting a character down to one byte would give a NUL
    // here instead of no value.
    QVERIFY(!encode(QString::fromUtf16(u"\u4e00")).has_value());
    QVERIFY(!encode(QString::fromUtf16(u"\u0100")).has_value());
}

void tst_WordFile::encodingAsTheConverterDoes()
{
    // encode() takes shortcuts past the converter and keeps one from call to
    // call: every character, one at a time and after one the file cannot
    // hold, must give what a fresh Windows-1252 converter gives.
    for (char32_t c = 1; c <= 0x2FFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        // The letters on both sides show whether the text around the character survives, whichever
        // way it is converted.
        const QString text = QStringLiteral("A") + QString::fromUcs4(&c, 1) + QStringLiteral("B");
        // A new converter for each character, because hasError() would go on telling of an earlier
        // one.
        QStringEncoder fresh("windows-1252");
        // Qt's encode() returns an object that converts only when it is turned into bytes. Storing
        // it as a QByteArray does that before hasError() is asked.
        const QByteArray expected = fresh.encode(text);
        const std::optional<QByteArray> bytes = worddb::encode(text);
        QVERIFY2(bytes.has_value() == !fresh.hasError(), qPrintable(QString::number(c, 16)));
        if (bytes)
            QCOMPARE(*bytes, expected);
        QCOMPARE(worddb::encode(QStringLiteral("OK")), std::optional<QByteArray>("OK"));
    }
}

void tst_WordFile::readWordFileFailures()
{
    QTemporaryDir dir;
    QVERIFY_THROWS_EXCEPTION(FileError, readWordFile(dir.filePath("missing")));
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    QVERIFY_THROWS_EXCEPTION(FileError, readWordFile(dir.filePath("folder")));
    QFile empty(dir.filePath("empty"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    // An empty file is no failure: it gives empty bytes, where a missing file or a folder throws.
    QCOMPARE(readWordFile(dir.filePath("empty")), QByteArray());
}

QTEST_GUILESS_MAIN(tst_WordFile)
#include "tst_wordfile.moc"
