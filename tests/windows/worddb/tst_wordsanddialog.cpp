// tamvory-words' add and the Add Word dialog are one rule: for the same word,
// the same file and the same category they write the same bytes, and refuse
// the same words, each in its own words.
#include "support/dialogwindows.h"
#include "windows/worddb/addworddialog.h"
#include "words/wordsprogram.h"

// Drives the Add Word dialog and the command-line tool from identical starting files and compares
// what each leaves behind. Each data row supplies the file, the typed word, the category and the
// tool's expected error text. The test body runs the dialog first, through real widgets, then the
// tool on its own copy, and matches bytes, messages and exit status. An empty error text is what
// marks a row as one where both sides must add the word.
class tst_WordsAndDialog : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void sameBytesAndMessage_data();
    void sameBytesAndMessage();
};

void tst_WordsAndDialog::cleanup()
{
    // Runs after every row, even one that stopped at a failed check, so a leftover window is
    // reported against the row that left it.
    QVERIFY2(openWindows().isEmpty(), qPrintable(openWindows().join(", ") + " left open"));
}

void tst_WordsAndDialog::sameBytesAndMessage_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("category");
    // What the tool says when the dialog refuses; empty when both add the word.
    QTest::addColumn<QByteArray>("toolRefusal");
    const QByteArray twoCategories = writtenFile({"####Science", "ATOM", "####Religion", "PRAYER"});
    const QByteArray added;
    QTest::newRow("added") << twoCategories << " red lamp "
                           << "Science" << added;
    // The euro sign is byte 0x80 in Windows-1252 and has no place in Latin-1, so this row tells
    // the two encodings apart.
    QTest::newRow("Windows-1252 letters")
        << twoCategories << QString::fromUtf8("café €") << "Religion" << added;
    QTest::newRow("unquoted items come back written")
        << QByteArray("EARLY,LATE\r\n####Science\n\"ATOM\",\"ION\"\r\n####Science\r\n") << "cell"
        << "Science" << added;
    QTest::newRow("a comma in the category")
        << writtenFile({"####Countries, Cities and Places", "PARIS"}) << "rome"
        << "Countries, Cities and Places" << added;
    // PRAYER sits under Religion while the row picks Science, so a duplicate counts in any
    // category and regardless of case.
    QTest::newRow("already present")
        << twoCategories << "prayer"
        << "Science" << QByteArray("tamvory-words: \"prayer\": already in the word file\n");
    QTest::newRow("too short") << twoCategories << "ab"
                               << "Science"
                               << QByteArray("tamvory-words: \"ab\": 2 characters, but a word has "
                                             "3 to 25\n");
    QTest::newRow("no header") << twoCategories << "cell"
                               << "Literature"
                               << QByteArray("tamvory-words: the word file has no header for the "
                                             "category \"Literature\"\n");
}

void tst_WordsAndDialog::sameBytesAndMessage()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, typed);
    QFETCH(QString, category);
    QFETCH(QByteArray, toolRefusal);

    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(file);
    AddWordDialog *dialog = openDialog<AddWordDialog>(game, "addWordButton");
    type(part<QLineEdit>(dialog, "wordBox"), typed);
    choose(part<QComboBox>(dialog, "categoryList"), category);
    QTest::mouseClick(part<QPushButton>(dialog, "confirmButton"), Qt::LeftButton);
    dialog->close();
    // Exactly one message is required on success and refusal alike; the front() calls below rely
    // on it.
    QCOMPARE(spy.shown.size(), 1);
    QFile dialogFile(GameSetup::WordFilePath);
    QVERIFY(dialogFile.open(QIODevice::ReadOnly));

    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), file);
    const WordsRun run =
        words.run({"--word-file", "word.SYS", "add", typed, "--category", category});
    // Compared on refusals too, before the outcome is known.
    QCOMPARE(words.fileBytes(), dialogFile.readAll());
    const bool dialogAdded = spy.shown.front().title == u"Tamvory !";
    QCOMPARE(dialogAdded, toolRefusal.isEmpty());
    if (dialogAdded)
        QCOMPARE(QString::fromUtf8(run.out), spy.shown.front().text + u'\n');
    // For an added word this also demands that the tool's error output be empty.
    QCOMPARE(run.err, toolRefusal);
    QCOMPARE(run.status, dialogAdded ? 0 : 1);
}

QTEST_MAIN(tst_WordsAndDialog)
#include "tst_wordsanddialog.moc"
