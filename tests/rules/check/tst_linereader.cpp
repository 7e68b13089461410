// The lines of a word file as the check reads them, through buffers small
// enough that lines and line ends fall across their edges.
#include "rules/check/linereader.h"
#include "support/wordfiles.h"

#include <QTest>

using namespace worddb;
using namespace check;

class tst_LineReader : public QObject
{
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
};

void tst_LineReader::lines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected"); // number:offset:size:end:written:undefined
    QTest::newRow("written") << writtenFile({"A", ""})
                             << QStringList{"1:0:3:CRLF:1:-1", "2:5:2:CRLF:1:-1"};
    QTest::newRow("not written") << QByteArray("A\n\"B\"\r\"C\"\"\r\n\"D\x81\"")
                                 << QStringList{"1:0:1:LF:0:-1", "2:2:3:CR:0:-1", "3:6:4:CRLF:0:-1",
                                                "4:12:4::0:2"};
    QTest::newRow("long written line")
        << QByteArray("\"" + QByteArray(100, 'X') + "\"\r\n\"\x9D\"\r\n")
        << QStringList{"1:0:102:CRLF:1:-1", "2:104:3:CRLF:1:1"};
    // The inner quote is at index 51, beyond what buffers of 8 or 11 bytes hold, yet it must still
    // clear the written form.
    QTest::newRow("long line, quote inside")
        << QByteArray("\"" + QByteArray(50, 'X') + "\"" + QByteArray(50, 'Y') + "\"\r\n")
        << QStringList{"1:0:103:CRLF:0:-1"};
    QTest::newRow("blank lines") << QByteArray("\r\n\r\n")
                                 << QStringList{"1:0:0:CRLF:0:-1", "2:2:0:CRLF:0:-1"};
}

void tst_LineReader::lines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    // The first two sizes cut the lines at different places; the last holds each of these files
    // whole.
    for (qsizetype bufferSize : {8, 11, 1 << 20}) {
        const MemoryFile memory(bytes);
        const OpenWordFile file(memory.fd, QStringLiteral("memory"));
        QStringList seen;
        bool bytesAsInFile = true;
        forEachLine(
            file,
            [&](const Line &line) -> bool {
                const QByteArray end = line.end == "\r\n" ? "CRLF"
                                       : line.end == "\r" ? "CR"
                                       : line.end == "\n" ? "LF"
                                                          : "";
                seen << QStringLiteral("%1:%2:%3:%4:%5:%6")
                            .arg(line.number)
                            .arg(line.offset)
                            .arg(line.size)
                            .arg(QString::fromLatin1(end))
                            .arg(line.writtenForm ? 1 : 0)
                            .arg(line.firstUndefinedByte);
                const QByteArrayView inFile = QByteArrayView(bytes).sliced(line.offset, line.size);
                // A line must come whole if it leaves two bytes of the buffer free, as many as CR
                // LF takes: up to 6 bytes in a buffer of 8. Of a longer one the bytes handed out
                // must be its beginning. The result is kept for later because QVERIFY returns
                // without a value, which this lambda cannot.
                bytesAsInFile &=
                    line.bytes ==
                    (line.size <= bufferSize - 2 ? inFile : inFile.first(line.bytes.size()));
                return true;
            },
            bufferSize);
        QCOMPARE(seen, expected);
        QVERIFY(bytesAsInFile);
    }
}

QTEST_GUILESS_MAIN(tst_LineReader)
#include "tst_linereader.moc"
