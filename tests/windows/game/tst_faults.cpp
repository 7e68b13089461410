// Word files that are missing, unreadable, read-only, empty or damaged, met
// through the game's own buttons: each gets its clear message, with the
// reason and the file under it, or a sound reading, and a save into a damaged
// file keeps every other item byte for byte. (A missing
// file for Add Word and a write failing part-way are tried in tst_addworddialog.)
#include "support/dialogwindows.h"

#include "rules/game/newgame.h"
#include "windows/worddb/addworddialog.h"

#include <QDir>
#include <QPushButton>
#include <sys/stat.h>

class tst_Faults : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void newGameWithoutAWordFile_data();
    void newGameWithoutAWordFile();
    void addWordWithoutAWordFile_data();
    void addWordWithoutAWordFile();
    void damagedWordFile_data();
    void damagedWordFile();
};

namespace {

const QString snv = QStringLiteral("Simple Nouns and Verbs");

enum class Place { Missing, Folder, EmptyFile, Fifo, Device, OwnerMayNotWrite };

void makePlace(Place place)
{
    if (place == Place::Folder)
        QVERIFY(QDir().mkdir(GameSetup::WordFilePath));
    if (place == Place::EmptyFile)
        writeFileBytes(GameSetup::WordFilePath, QByteArray());
    // A FIFO that no one writes, and a link to a device that never ends:
    // refused at once rather than waited on or read for good.
    if (place == Place::Fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(GameSetup::WordFilePath).constData(), 0600), 0);
    if (place == Place::Device)
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), GameSetup::WordFilePath));
    // Mode 464: the owner took the right to write it away, from root too.
    if (place == Place::OwnerMayNotWrite) {
        writeFileBytes(GameSetup::WordFilePath, writtenFile({"####Simple Nouns and Verbs", "OWL"}));
        QVERIFY(QFile::setPermissions(GameSetup::WordFilePath, QFile::ReadOwner | QFile::ReadGroup |
                                                                   QFile::WriteGroup |
                                                                   QFile::ReadOther));
    }
}

// The message with the reason, "%1" in it standing for the word file's path.
ShownMessage withReasonAbout(const ShownMessage &message, const QString &reason)
{
    return withReason(message,
                      reason.contains(u"%1") ? reason.arg(GameSetup::WordFilePath) : reason);
}

// The Add Word dialog used as a player would: the word typed, the category
// picked, Add Word clicked. The dialog stays open for the caller to look at.
AddWordDialog *addThroughDialog(GameWindow &game, const QString &word, const QString &category)
{
    auto *dialog = openDialog<AddWordDialog>(game, "addWordButton");
    type(part<QLineEdit>(dialog, "wordBox"), word);
    choose(part<QComboBox>(dialog, "categoryList"), category);
    QTest::mouseClick(part<QPushButton>(dialog, "confirmButton"), Qt::LeftButton);
    return dialog;
}

} // namespace

void tst_Faults::cleanup()
{
    verifyNoWindowLeftOpen();
}

void tst_Faults::newGameWithoutAWordFile_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<ShownMessage>("message");
    QTest::addColumn<QString>("reason"); // under the message's text; %1 is the word file
    QTest::newRow("missing") << Place::Missing << newGameError
                             << "Cannot open the word file %1: No such file or directory.";
    QTest::newRow("a folder in its place")
        << Place::Folder << newGameError << "The word file is no regular file %1: a directory.";
    QTest::newRow("a FIFO in its place")
        << Place::Fifo << newGameError << "The word file is no regular file %1: a FIFO.";
    QTest::newRow("a link to /dev/zero in its place")
        << Place::Device << newGameError << "The word file is no regular file %1: a device.";
    QTest::newRow("empty") << Place::EmptyFile << noWordFoundMessage(snv, "Random") << QString();
}

void tst_Faults::newGameWithoutAWordFile()
{
    QFETCH(Place, place);
    QFETCH(ShownMessage, message);
    QFETCH(QString, reason);
    MessageSpy spy;
    GameWindow game;
    makePlace(place);
    game.click("newGameButton");
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], withReasonAbout(message, reason));
    QCOMPARE(game.caption("wordDisplay"), QString());
    QCOMPARE(game.caption("chancesCaption"), QStringLiteral("00"));
    QCOMPARE(game.form.round().word(), QString());
    QCOMPARE(game.visibleTiles(), 26);
    // Nothing was made in the word file's place.
    QCOMPARE(QFileInfo(GameSetup::WordFilePath).isDir(), place == Place::Folder);
    QCOMPARE(QFileInfo(GameSetup::WordFilePath).isFile(), place == Place::EmptyFile);
}

void tst_Faults::addWordWithoutAWordFile_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<ShownMessage>("message");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder in its place")
        << Place::Folder << unexpectedError << "The word file is no regular file %1: a directory.";
    QTest::newRow("a FIFO in its place")
        << Place::Fifo << unexpectedError << "The word file is no regular file %1: a FIFO.";
    // The save follows the link.
    QTest::newRow("a link to /dev/zero in its place")
        << Place::Device << unexpectedError
        << "The word file is no regular file /dev/zero: a device.";
    QTest::newRow("read-only to its owner (464)")
        << Place::OwnerMayNotWrite << unexpectedError << "The word file is read-only: %1.";
    QTest::newRow("empty") << Place::EmptyFile
                           << ShownMessage{QMessageBox::Critical, QStringLiteral("Error !"),
                                           QStringLiteral("Sorry ! The category was not found in "
                                                          "the database."),
                                           QMessageBox::Ok, QMessageBox::NoButton}
                           << QString();
}

void tst_Faults::addWordWithoutAWordFile()
{
    QFETCH(Place, place);
    QFETCH(ShownMessage, message);
    QFETCH(QString, reason);
    MessageSpy spy;
    GameWindow game;
    makePlace(place);
    // A regular file's bytes, which the failure leaves as they were.
    const bool regularFile = place == Place::EmptyFile || place == Place::OwnerMayNotWrite;
    const QByteArray before = regularFile ? readFileBytes(GameSetup::WordFilePath) : QByteArray();
    AddWordDialog *dialog = addThroughDialog(game, QStringLiteral("zebra"), snv);
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], withReasonAbout(message, reason));
    QVERIFY(dialog->isVisible());
    QCOMPARE(part<QLineEdit>(dialog, "wordBox")->text(), QStringLiteral("zebra"));
    QCOMPARE(QFileInfo(GameSetup::WordFilePath).isDir(), place == Place::Folder);
    if (regularFile)
        QCOMPARE(game.wordFileBytes(), before);
    dialog->close();
}

void tst_Faults::damagedWordFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArrayList>("items");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("drawn");

    {
        // Over 5 MB without a line end, the wanted header near its end.
        QByteArrayList items{"####Science"};
        const QByteArray filler("FILLER");
        for (int i = 0; i < 600000; ++i)
            items << filler;
        items << "####" + windows1252(snv) << "OWL";
        QByteArray line = '"' + items.join("\",\"") + '"';
        QVERIFY(line.size() > 5000000);
        QTest::newRow("5 MB on one line") << line << items << snv << "OWL";
    }
    // Longer than the game shows: never drawn, and written back as it was.
    const QByteArray longWord(100000, 'Q');
    QTest::newRow("item of 100000 characters")
        << writtenBytes({"####" + windows1252(snv), longWord, "OWL"})
        << QByteArrayList{"####" + windows1252(snv), longWord, "OWL"} << snv << "OWL";
    QTest::newRow("NUL bytes")
        << bytesOf("\"####Simple Nouns and Verbs\"\r\n\"A\0B\"\r\n\"####Science\"\r\n\0\0,X\0Y\r\n")
        << QByteArrayList{"####Simple Nouns and Verbs", bytesOf("A\0B"), "####Science",
                          bytesOf("\0\0"), bytesOf("X\0Y")}
        << snv << QString::fromUtf16(u"A\0B", 3);
    QTest::newRow("unclosed quotes")
        << QByteArray("\"####Science\"\r\n\"OWL\r\n\"####Simple Nouns and Verbs\"\r\n\"CAT")
        << QByteArrayList{"####Science", "OWL", "####Simple Nouns and Verbs", "CAT"} << "Science"
        << "OWL";
    QTest::newRow("lone CR line ends")
        << QByteArray("\"####Science\"\r\"ATOM\"\r\"####Simple Nouns and Verbs\"\rOWL\r")
        << QByteArrayList{"####Science", "ATOM", "####Simple Nouns and Verbs", "OWL"} << snv
        << "OWL";
    QTest::newRow("lone LF line ends")
        << QByteArray("\"####Simple Nouns and Verbs\"\n\"OWL\"\n\"####Science\"\nATOM")
        << QByteArrayList{"####Simple Nouns and Verbs", "OWL", "####Science", "ATOM"} << snv
        << "OWL";
    QTest::newRow("bytes that Windows-1252 leaves undefined, and high bytes")
        << QByteArray("\"####Simple Nouns and Verbs\"\r\n\"\x81\x8D\x8F\x90\x9D\xFF\xC9\"\r\n")
        << QByteArrayList{"####Simple Nouns and Verbs", "\x81\x8D\x8F\x90\x9D\xFF\xC9"} << snv
        << QString::fromUtf16(u"\u0081\u008d\u008f\u0090\u009d\u00ff\u00c9");
    QTest::newRow("hashes that start no header")
        << QByteArray("\"####Science\"\r\n\"C#\"\r\n\"F#,#\"\r\n##,###\r\n\"A,####Simple Nouns and "
                      "Verbs\"\r\n####Simple Nouns and Verbs,OWL\r\n")
        << QByteArrayList{"####Science",
                          "C#",
                          "F#,#",
                          "##",
                          "###",
                          "A,####Simple Nouns and Verbs",
                          "####Simple Nouns and Verbs",
                          "OWL"}
        << snv << "OWL";
}

void tst_Faults::damagedWordFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArrayList, items);
    QFETCH(QString, category);
    QFETCH(QString, drawn);
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(file);
    game.form.settings.category = category;

    game.click("newGameButton");
    QCOMPARE(spy.shown.size(), 0);
    QCOMPARE(game.form.round().word(), drawn);
    // NULs and control characters, which no tile uncovers, show as they are.
    QCOMPARE(game.caption("wordDisplay"), maskWord(drawn));
    QCOMPARE(game.caption("chancesCaption"), QString::number(drawn.size() + 5));

    // The save writes every item back in the written form, the new word right
    // after the first header of its category.
    QByteArrayList expected = items;
    expected.insert(items.indexOf("####" + windows1252(category)) + 1, "ZEBRA");
    AddWordDialog *dialog = addThroughDialog(game, QStringLiteral("zebra"), category);
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(spy.shown[0].text,
             QStringLiteral("The Word has been successfully added to the database !"));
    QVERIFY(game.wordFileBytes() == writtenBytes(expected));
    dialog->close();
}

QTEST_MAIN(tst_Faults)
#include "tst_faults.moc"
