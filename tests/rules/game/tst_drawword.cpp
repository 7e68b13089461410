// New Game's draw from a word file: uniform among the candidates, never an
// empty one, never one too long to show, and only from regular files.
#include "rules/game/newgame.h"
#include "rules/worddb/wordfile.h"
#include "support/wordfiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

class tst_DrawWord : public QObject
{
    Q_OBJECT
private slots:
    void everyCandidateAsLikely_data();
    void everyCandidateAsLikely();
    void neverTooLongToShow();
    void failureIsLogged();
};

namespace {

struct WordFile
{
    explicit WordFile(const QByteArray &bytes) : path(dir.filePath(QStringLiteral("word.SYS")))
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    QTemporaryDir dir;
    QString path;
};

} // namespace

void tst_DrawWord::everyCandidateAsLikely_data()
{
    QTest::addColumn<int>("candidates");
    QTest::addColumn<QString>("setting");
    QTest::newRow("one") << 1 << "Random";
    QTest::newRow("two") << 2 << "Random";
    QTest::newRow("five, empty ones between") << 5 << "Random";
    QTest::newRow("twelve, other lengths between") << 12 << "Medium";
}

void tst_DrawWord::everyCandidateAsLikely()
{
    QFETCH(int, candidates);
    QFETCH(QString, setting);
    // Candidates among items that are none: empty ones, ones too long to
    // show, ones the class leaves out, and a category of the same words.
    QStringList items{"####Religion", "WORD00"};
    items << "####Science";
    for (int i = 0; i < candidates; ++i) {
        items << QStringLiteral("WORD%1").arg(i, 2, 10, QChar(u'0')) << ""
              << QString(worddb::longestItem + 1, u'T');
        if (setting != u"Random")
            items << "AB";
    }
    const WordFile file(writtenFile(items));
    QRandomGenerator random(20071005);
    constexpr int draws = 6000;
    QMap<QString, int> drawn;
    for (int i = 0; i < draws; ++i)
        ++drawn[drawWord(file.path, QStringLiteral("Science"), setting, random).value()];
    QCOMPARE(drawn.size(), candidates);
    // Each count against its expectation: the sum of squared deviations over
    // the expectation (chi-squared) stays below what a fair draw exceeds once
    // in a thousand runs, for up to 11 degrees of freedom.
    const double expected = double(draws) / candidates;
    double chiSquared = 0;
    for (const int count : std::as_const(drawn))
        chiSquared += (count - expected) * (count - expected) / expected;
    QVERIFY2(chiSquared < 31.3, qPrintable(QStringLiteral("chi squared %1").arg(chiSquared)));
}

void tst_DrawWord::neverTooLongToShow()
{
    const QString longest(worddb::longestItem, u'L');
    const QString tooLong(worddb::longestItem + 1, u'T');
    const WordFile file(writtenFile(
        {"####Science", tooLong, longest, tooLong + tooLong, "####Science" + tooLong, "HIDDEN"}));
    QRandomGenerator random(1);
    for (const char *setting : {"Random", "Long"}) {
        for (int i = 0; i < 20; ++i)
            QCOMPARE(drawWord(file.path, QStringLiteral("Science"), QLatin1String(setting), random),
                     longest);
    }
}

void tst_DrawWord::failureIsLogged()
{
    // The message box says only that something failed; the log tells what.
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("word.SYS"));
    QTest::ignoreMessage(QtWarningMsg, qPrintable("cannot open the word file " + missing +
                                                  ": No such file or directory"));
    QRandomGenerator random(1);
    QVERIFY_THROWS_EXCEPTION(worddb::FileError, drawWord(missing, QStringLiteral("Science"),
                                                         QStringLiteral("Random"), random));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("word.SYS")));
    QTest::ignoreMessage(
        QtWarningMsg, qPrintable("the word file is no regular file " + missing + ": a directory"));
    QVERIFY_THROWS_EXCEPTION(worddb::FileError, drawWord(missing, QStringLiteral("Science"),
                                                         QStringLiteral("Random"), random));
}

QTEST_GUILESS_MAIN(tst_DrawWord)
#include "tst_drawword.moc"
