// tamvory-words' add and the Add Word dialog are one rule: for the same word,
// the same file and the same category they write the same bytes and say the
// same.
#include "support/dialogwindows.h"
#include "windows/worddb/frmaddword.h"
#include "words/wordsprogram.h"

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
    QVERIFY2(openWindows().isEmpty(), qPrintable(openWindows().join(", ") + " left open"));
}

void tst_WordsAndDialog::sameBytesAndMessage_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("category");
    const QByteArray twoCategories = writtenFile({"####Science", "ATOM", "####Religion", "PRAYER"});
    QTest::newRow("added") << twoCategories << " red lamp "
                           << "Science";
    QTest::newRow("Windows-1252 letters")
        << twoCategories << QString::fromUtf8("café €") << "Religion";
    QTest::newRow("unquoted items come back written")
        << QByteArray("EARLY,LATE\r\n####Science\n\"ATOM\",\"ION\"\r\n####Science\r\n") << "cell"
        << "Science";
    QTest::newRow("a comma in the category")
        << writtenFile({"####Countries, Cities and Places", "PARIS"}) << "rome"
        << "Countries, Cities and Places";
    QTest::newRow("already present") << twoCategories << "prayer"
                                     << "Science";
    QTest::newRow("too short") << twoCategories << "ab"
                               << "Science";
    QTest::newRow("no header") << twoCategories << "cell"
                               << "Literature";
}

void tst_WordsAndDialog::sameBytesAndMessage()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, typed);
    QFETCH(QString, category);

    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(file);
    frmAddWord *dialog = openDialog<frmAddWord>(game, "cmdAddWord");
    type(part<QLineEdit>(dialog, "txtWord"), typed);
    choose(part<QComboBox>(dialog, "CategoryCombo"), category);
    QTest::mouseClick(part<QPushButton>(dialog, "Command1"), Qt::LeftButton);
    dialog->close();
    QCOMPARE(spy.shown.size(), 1);
    QFile dialogFile(Module1::WordFilePath);
    QVERIFY(dialogFile.open(QIODevice::ReadOnly));

    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), file);
    const WordsRun run =
        words.run({"--word-file", "word.SYS", "add", typed, "--category", category});
    QCOMPARE(words.fileBytes(), dialogFile.readAll());
    QCOMPARE(QString::fromUtf8(run.out + run.err), spy.shown.front().text + u'\n');
    QCOMPARE(run.status, spy.shown.front().title == u"Tamvory !" ? 0 : 1);
}

QTEST_MAIN(tst_WordsAndDialog)
#include "tst_wordsanddialog.moc"
