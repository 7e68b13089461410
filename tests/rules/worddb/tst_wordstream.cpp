// The streaming reader and the rewrite, on files in a temporary folder and in
// memory, with reading buffers small enough that lines, items and line ends
// fall across their edges.
#include "rules/worddb/rewrite.h"
#include "rules/worddb/wordstream.h"
#include "support/wordfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace worddb;

// The reader in memory is the measure for the streaming one: streamed() and inMemory() turn the
// same bytes into lists of Seen, which must be equal whatever the size of the buffer. The rewrite
// is tested with TestEdit, whose decisions depend only on the item it is given.
class tst_WordStream : public QObject
{
    Q_OBJECT
private slots:
    void itemsAsInMemory_data();
    void itemsAsInMemory();
    void lineNumbers();
    void onlyRegularFiles_data();
    void onlyRegularFiles();
    void rewriteKeepsDropsInserts();
    void rewriteRefusalLeavesTheFile();
    void rewriteIntoAMissingCopy();
};

namespace {

struct Seen
{
    QByteArray bytes; // the head, or the whole item
    qint64 offset;
    // The whole length of the item, also when bytes holds no more than its head.
    qint64 size;
    qint64 line;
    // Compares all four fields, so an item with the right text at a wrong offset or line still
    // fails.
    bool operator==(const Seen &) const = default;
};

QList<Seen> streamed(QByteArrayView bytes, qsizetype bufferSize)
{
    const MemoryFile memory(bytes);
    const OpenWordFile file(memory.fd, QStringLiteral("memory"));
    WordFileReader reader(file, WordFileReader::LineNumbers::Count, bufferSize);
    QList<Seen> items;
    // The head is copied out before the next call, which fills the same Item again.
    for (Item item; reader.next(item);)
        items.append({item.head.toByteArray(), item.offset, item.size, item.line});
    return items;
}

// The line on which each byte stands, by the reader's rules of line ends.
qint64 lineOfOffset(QByteArrayView bytes, qint64 offset)
{
    qint64 line = 1;
    for (qint64 i = 0; i < offset; ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++line;
    }
    return line;
}

QList<Seen> inMemory(QByteArrayView bytes)
{
    ItemReader reader(bytes);
    QList<Seen> items;
    while (!reader.atEnd()) {
        const QByteArrayView item = reader.next();
        // This holds only while next() returns views into bytes, for empty items too. The text of
        // a quoted item starts after its quote: a file that begins with "A" gives offset 1.
        const qint64 offset = item.data() - bytes.data();
        // Cut to longestItem to match the head that the streaming reader gives, while the size
        // stays that of the whole item.
        items.append({item.first(std::min<qsizetype>(item.size(), longestItem)).toByteArray(),
                      offset, item.size(), lineOfOffset(bytes, offset)});
    }
    return items;
}

} // namespace

void tst_WordStream::itemsAsInMemory_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("written form") << writtenFile({"####Science", "ATOM", "", "RED GIANT"});
    QTest::newRow("mixed line ends") << QByteArray("\"A\"\r\n\"B\"\n\"C\"\r\"D\"\r\n\r\nE,F\r\rG");
    QTest::newRow("many items on one line")
        << QByteArray("ONE,\"TWO, 2\",  THREE  ,,\"FOUR\"junk,FIVE\r\nSIX");
    // The runs of 300 bytes in this and the following rows are longer than every buffer of the
    // test but the largest, so the reader has to refill in the middle of an item, of the skipped
    // text or of the blanks.
    QTest::newRow("long unquoted item")
        << QByteArray("A\r\n" + QByteArray(300, 'L') + "   ,B\r\nC");
    QTest::newRow("long quoted item") << QByteArray("\"" + QByteArray(300, 'Q') + "\",\"B\"\r\n");
    QTest::newRow("long item, no end") << QByteArray("\"" + QByteArray(300, 'Q'));
    QTest::newRow("short item, long junk")
        << QByteArray("\"AB\"" + QByteArray(300, 'J') + ",CD\r\nEF");
    QTest::newRow("long run of blanks") << QByteArray("A," + QByteArray(300, ' ') + "B\r\n");
    // Whether the blanks belong to the item is known only at the comma, 300 bytes after AB; the
    // size must still be 2.
    QTest::newRow("unquoted, long trailing blanks")
        << QByteArray("AB" + QByteArray(300, ' ') + ",C");
    QTest::newRow("unclosed quote") << QByteArray("\"AB\r\n\"CD\"\r\n\"EF");
    QByteArray many;
    // Every seventh line ends in a lone LF and the numbers grow from one digit to three, so the
    // line ends keep shifting against the edges of the buffer.
    for (int i = 0; i < 200; ++i)
        many += "\"WORD" + QByteArray::number(i) + (i % 7 == 0 ? "\"\n" : "\"\r\n");
    QTest::newRow("many lines") << many;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blanks") << QByteArray(" \r\n\t");
}

void tst_WordStream::itemsAsInMemory()
{
    QFETCH(QByteArray, bytes);
    const QList<Seen> expected = inMemory(bytes);
    // The last size, 1 MiB, holds any of the rows whole; the small ones put the edges at many
    // different places.
    for (qsizetype bufferSize : {8, 9, 13, 16, 31, 64, 100, 1 << 20}) {
        const QList<Seen> items = streamed(bytes, bufferSize);
        // Printed here because QCOMPARE has no way to show the fields of a Seen.
        if (items != expected) {
            qWarning() << "buffer of" << bufferSize;
            for (const Seen &seen : items)
                qWarning() << seen.bytes << seen.offset << seen.size << seen.line;
        }
        QCOMPARE(items, expected);
    }
}

void tst_WordStream::lineNumbers()
{
    const QList<Seen> items = streamed("\"A\"\r\n\r\nB,C\n\rD\r\"E", 8);
    QList<qint64> lines;
    for (const Seen &seen : items)
        lines << seen.line;
    QCOMPARE(lines, (QList<qint64>{1, 3, 3, 5, 6}));
}

void tst_WordStream::onlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("device") << "device";
    QTest::newRow("directory") << "directory";
    QTest::newRow("missing") << "missing";
}

void tst_WordStream::onlyRegularFiles()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("word.SYS"));
    // "missing" matches none of the branches, so nothing is made at the path.
    if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"device")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == u"directory")
        QVERIFY(QDir().mkdir(path));
    // At once, without waiting for a writer to the FIFO or reading the device.
    QVERIFY_THROWS_EXCEPTION(FileError, OpenWordFile file(path));
}

namespace {

// Drops every item "DROP", puts "NEW" after every "ADD", and refuses at "STOP".
class TestEdit final : public WordFileEdit
{
public:
    // What is put into after is written behind the item at hand, as NEW behind ADD. The edit keeps
    // no state, so one object can serve several rewrites.
    ItemAction item(const Item &item, QByteArrayList &after) override
    {
        if (item.head == "STOP")
            return ItemAction::Refuse;
        if (item.head == "ADD")
            after << "NEW";
        return item.head == "DROP" ? ItemAction::Drop : ItemAction::Keep;
    }
    // Every rewrite that gets to its end adds one END, which lets a test count the rewrites a file
    // has been through.
    bool finish(QByteArrayList &atEnd) override
    {
        atEnd << "END";
        return true;
    }
};

} // namespace

void tst_WordStream::rewriteKeepsDropsInserts()
{
    const QByteArray longItem(200, 'L');
    // Quoted and unquoted items, a lone LF and a blank before a comma: the target must hold all
    // that is kept in the written form, whatever form it had in the source.
    const QByteArray before =
        "\"A\"\r\nDROP,ADD\n\"" + longItem + "\"\r\n" + longItem + " ,\"B\"\r\n";
    for (qsizetype bufferSize : {8, 17, 1 << 20}) {
        const MemoryFile source(before);
        const MemoryFile target("");
        TestEdit edit;
        QCOMPARE(rewriteItems(OpenWordFile(source.fd, QStringLiteral("memory")), target.fd, edit,
                              bufferSize),
                 RewriteOutcome::Replaced);
        QCOMPARE(target.bytes(), writtenFile({"A", "ADD", "NEW", QString::fromLatin1(longItem),
                                              QString::fromLatin1(longItem), "B", "END"}));
    }
}

void tst_WordStream::rewriteRefusalLeavesTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("word.SYS"));
    const QByteArray before = writtenFile({"A", "STOP", "B"});
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(before), before.size());
    file.close();
    TestEdit edit;
    // A comes before STOP, so the refusal falls when the rewrite is already under way, and the
    // file read is also the one to be replaced.
    QCOMPARE(rewriteWordFile(path, path, edit), RewriteOutcome::Refused);
    QCOMPARE(readWordFile(path), before);
    // Hidden files are listed too, so a temporary file left behind under a dotted name would fail
    // the test.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"word.SYS"});
}

void tst_WordStream::rewriteIntoAMissingCopy()
{
    QTemporaryDir dir;
    const QString installed = dir.filePath(QStringLiteral("installed.SYS"));
    // Neither player nor games exists yet: the rewrite has to make the folders as well as the
    // file.
    const QString copy = dir.filePath(QStringLiteral("player/games/word.SYS"));
    QFile file(installed);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(writtenFile({"ADD"})) > 0);
    file.close();
    TestEdit edit;
    QCOMPARE(rewriteWordFile(installed, copy, edit), RewriteOutcome::Replaced);
    QCOMPARE(readWordFile(copy), writtenFile({"ADD", "NEW", "END"}));
    QCOMPARE(readWordFile(installed), writtenFile({"ADD"}));
    // Once the copy is there, it is what is read.
    QCOMPARE(rewriteWordFile(installed, copy, edit), RewriteOutcome::Replaced);
    // The second rewrite starts from ADD, NEW, END and adds another NEW after ADD and another END.
    // Had it read the installed file again, the copy would hold only ADD, NEW, END.
    QCOMPARE(readWordFile(copy), writtenFile({"ADD", "NEW", "NEW", "END", "END"}));
    QCOMPARE(QDir(dir.filePath("player/games")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"word.SYS"});
}

QTEST_GUILESS_MAIN(tst_WordStream)
#include "tst_wordstream.moc"
