// tamvory-words in the player's language, run as a program: the game's
// categories shown by their names in that language and taken by either name,
// while the word file keeps its English headers; and words sorted as a
// dictionary of the word list's language sorts them.
#include "support/wordfiles.h"
#include "words/wordsprogram.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

// Each test writes a small word file, runs the tool with chosen environment variables, and judges
// it by its output, its errors, and in one case the bytes left in the file. The French category
// name is loaded once in initTestCase, which Qt Test runs first, and the later tests and data rows
// build their input and expected text from it. Adding a word under a French name must give the
// same bytes as adding it under the English one, and sorting is checked both in a listing and in a
// PDF sheet.
class tst_WordsLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void categoryByEitherName_data();
    void categoryByEitherName();
    void categoriesShownTranslated();
    void sorted_data();
    void sorted();

private:
    // The French catalogue's text, or the English one where it has none.
    QString french(const char *context, const char *text) const;

    QTranslator frenchCatalogue;
    QString science; // "Science" in French
};

namespace {

const QByteArray twoCategories = writtenFile({"####Science", "ATOM", "####Religion", "PRAYER"});

// Only sets the environment for later runs, so it has to be called before run().
void putFrench(WordsProgram &words)
{
    words.environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("fr"));
}

} // namespace

// QTranslator::translate gives an empty string for a text it does not hold, so the English source
// text stands in for it. The context and text must match the catalogue's key exactly.
QString tst_WordsLanguage::french(const char *context, const char *text) const
{
    const QString translated = frenchCatalogue.translate(context, text);
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

void tst_WordsLanguage::initTestCase()
{
    QVERIFY(frenchCatalogue.load(QStringLiteral(":/i18n/tamvory_fr.qm")));
    science = frenchCatalogue.translate("Category", "Science");
    // Were the name missing or the same as in English, the French rows would only repeat the
    // English case and prove nothing.
    QVERIFY2(!science.isEmpty() && science != u"Science",
             "the French catalogue names the category Science in French");
}

void tst_WordsLanguage::categoryByEitherName_data()
{
    QTest::addColumn<QString>("given");
    QTest::newRow("its French name") << science;
    QTest::newRow("its French name in capitals, with spaces at its ends")
        << QStringLiteral(" %1 ").arg(science.toUpper());
    QTest::newRow("its English name, in small letters") << QStringLiteral("science");
}

void tst_WordsLanguage::categoryByEitherName()
{
    QFETCH(QString, given);
    // What the same word makes of the file in English, by the English name.
    WordsProgram english;
    english.writeFile(QStringLiteral("word.SYS"), twoCategories);
    QCOMPARE(
        english.run({"--word-file", "word.SYS", "add", "CELL", "--category", "Science"}).status, 0);
    const QByteArray added = english.fileBytes();
    // Guards the reference itself: the header is still English and the file did change. Otherwise
    // two runs that both did nothing would compare equal at the end.
    QVERIFY(added.contains("\"####Science\"\r\n") && added != twoCategories);

    WordsProgram words;
    putFrench(words);
    words.writeFile(QStringLiteral("word.SYS"), twoCategories);
    WordsRun run =
        words.run({"--word-file", "word.SYS", "add", "CELL", "--category", given, "--dry-run"});
    QCOMPARE(run.err, QByteArray());
    // The word's quotes come with the argument, while the category's are part of the message.
    // Passing both to one arg() call fills the two places in a single pass.
    QCOMPARE(QString::fromUtf8(run.out),
             french("tamvory-words", "dry run: would add %1 under \"%2\"")
                     .arg(QStringLiteral("\"CELL\""), science) +
                 u'\n');
    QCOMPARE(run.status, 0);
    run = words.run({"--word-file", "word.SYS", "add", "CELL", "--category", given});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    // The file must not depend on the language or on how the category was typed.
    QCOMPARE(words.fileBytes(), added);
}

void tst_WordsLanguage::categoriesShownTranslated()
{
    WordsProgram words;
    putFrench(words);
    // Science holds two words and the other two headers none, which gives the counts 2, 0 and 0.
    words.writeFile(QStringLiteral("word.SYS"),
                    writtenFile({"####Science", "ATOM", "CELL", "####Custom", "####science"}));
    WordsRun run = words.run({"--word-file", "word.SYS", "list"});
    QCOMPARE(run.err, QByteArray());
    // Only a header named as the game names its category is that category's.
    QCOMPARE(QString::fromUtf8(run.out),
             QStringLiteral("2\t%1\n0\tCustom\n0\tscience\n").arg(science));
    QCOMPARE(run.status, 0);

    // No header is called Sport, so this is a usage error whose message has to quote the category
    // by its French name.
    run = words.run({"--word-file", "word.SYS", "list", "Sport"});
    QCOMPARE(run.status, 2);
    QVERIFY2(QString::fromUtf8(run.err).contains(QStringLiteral("\"%1\"").arg(science)),
             run.err.constData());
    // The search is case-sensitive, so the file's own "science" header cannot trip it.
    QVERIFY2(!run.err.contains("\"Science\""), run.err.constData());
}

void tst_WordsLanguage::sorted_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("expected");
    // ECLAIR and ÉCLAIR differ only by the accent, which decides after the letters tie; ECLAIRS is
    // longer and follows both. Plain byte order would put ÉCLAIR and ÉTÉ after ZEBRE.
    QTest::newRow("French: an accent after the same letters without it, before longer words")
        << QStringList{"LANGUAGE=fr"}
        << QStringList{"ECLATS", "ZEBRE", "ÉCLAIR", "ECLAIRS", "ECLAIR", "ÉTÉ"}
        << QStringList{"ECLAIR", "ÉCLAIR", "ECLAIRS", "ECLATS", "ÉTÉ", "ZEBRE"};
    // ÄPFEL ties with APFEL on letters and stays before AXT, as P comes before X. STRAßE counts as
    // STRASSE, so it precedes the longer STRASSEN.
    QTest::newRow("German: Ä among the A's, ß as SS")
        << QStringList{"LANGUAGE=de"}
        << QStringList{"BAUM", "ÄPFEL", "AXT", "STRASSEN", "ABEND", "STRAßE", "APFEL", "STRASSE"}
        << QStringList{"ABEND", "APFEL", "ÄPFEL", "AXT", "BAUM", "STRASSE", "STRAßE", "STRASSEN"};
    const QStringList plain = {"PLANT", "ATOM", "ZEBRA", "CELL", "ION", "MOUSE", "AT", "ATOMS"};
    const QStringList alphabetical = {"AT",  "ATOM",  "ATOMS", "CELL",
                                      "ION", "MOUSE", "PLANT", "ZEBRA"};
    QTest::newRow("C: plain words from A to Z") << QStringList{"LC_ALL=C"} << plain << alphabetical;
    QTest::newRow("English: plain words from A to Z")
        << QStringList{"LANGUAGE=en", "LANG=en_US.UTF-8"} << plain << alphabetical;
}

void tst_WordsLanguage::sorted()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, items);
    QFETCH(QStringList, expected);
    WordsProgram words;
    for (const QString &variable : environment)
        words.environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    words.writeFile(QStringLiteral("word.SYS"), writtenFile(QStringList{"####Science"} + items));
    WordsRun run = words.run({"--word-file", "word.SYS", "list", "Science", "--sorted"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(QString::fromUtf8(run.out), expected.join(u'\n') + u'\n');

    // A sheet's words, read back out of the PDF with poppler's pdftotext.
    run = words.run({"--word-file", "word.SYS", "sheet", "Science", "-o", "sheet.pdf"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    QProcess process;
    // With -raw the text comes in the order it was drawn in the PDF, and "-" sends it to standard
    // output. The program must be on the path, or the wait below fails.
    process.start(QStringLiteral("pdftotext"),
                  {"-raw", words.dir.filePath(QStringLiteral("sheet.pdf")), "-"});
    QVERIFY(process.waitForFinished(30000));
    QStringList shown = QString::fromUtf8(process.readAllStandardOutput())
                            .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // Drops any other text on the sheet. A listed word shown twice would stay in and fail the
    // comparison.
    shown.removeIf([&](const QString &word) { return !items.contains(word); });
    QCOMPARE(shown, expected);
}

QTEST_GUILESS_MAIN(tst_WordsLanguage)
#include "tst_wordslanguage.moc"
