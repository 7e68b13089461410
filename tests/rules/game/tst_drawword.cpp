// New Game's draw from a word file: uniform among the candidates, never an
// empty one, never one too long to show, and only from regular files.
#include "rules/game/newgame.h"
#include "rules/scan/builds.h"
#include "rules/worddb/wordfile.h"
#include "support/listedrules.h"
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
    void manyCandidatesAsLikely();
    void sameDrawAsOfferingEach_data();
    void sameDrawAsOfferingEach();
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
    // Lines that New Game walks from their line ends, and lines it reads item
    // by item where every third line ends with a lone LF.
    QTest::addColumn<bool>("mixedForms");
    QTest::newRow("one") << 1 << "Random" << false;
    QTest::newRow("two") << 2 << "Random" << false;
    QTest::newRow("five, empty ones between") << 5 << "Random" << false;
    QTest::newRow("twelve, other lengths between") << 12 << "Medium" << false;
    QTest::newRow("five, mixed forms") << 5 << "Random" << true;
    QTest::newRow("twelve, mixed forms") << 12 << "Medium" << true;
}

void tst_DrawWord::everyCandidateAsLikely()
{
    QFETCH(int, candidates);
    QFETCH(QString, setting);
    QFETCH(bool, mixedForms);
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
    QByteArray bytes = writtenFile(items);
    if (mixedForms) {
        QList<QByteArray> lines = bytes.split('\n');
        for (qsizetype i = 0; i < lines.size(); i += 3)
            lines[i].chop(1);
        bytes = lines.join('\n');
    }
    const WordFile file(bytes);
    QRandomGenerator random(20071005);
    constexpr int draws = 6000;
    QMap<QString, int> drawn;
    for (int i = 0; i < draws; ++i)
        ++drawn[drawWord(file.path, QStringLiteral("Science"), *lengthClassNamed(setting), random)
                    .value()];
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

void tst_DrawWord::manyCandidatesAsLikely()
{
    // So many that most of them go by counted, not looked at: each tenth of
    // the file is drawn from as often as any other.
    QStringList items{"####Science"};
    constexpr int candidates = 5000;
    for (int i = 0; i < candidates; ++i)
        items << QStringLiteral("W%1").arg(i, 5, 10, QChar(u'0'));
    const WordFile file(writtenFile(items));
    QRandomGenerator random(20071005);
    constexpr int draws = 4000;
    std::array<int, 10> tenths{};
    for (int i = 0; i < draws; ++i) {
        const QString word =
            drawWord(file.path, QStringLiteral("Science"), LengthClass::Random, random).value();
        ++tenths[std::size_t(word.sliced(1).toInt() * 10 / candidates)];
    }
    double chiSquared = 0;
    for (const int count : tenths)
        chiSquared += (count - draws / 10.0) * (count - draws / 10.0) / (draws / 10.0);
    // What a fair draw exceeds once in a thousand runs, for 9 degrees of freedom.
    QVERIFY2(chiSquared < 27.9, qPrintable(QStringLiteral("chi squared %1").arg(chiSquared)));
}

void tst_DrawWord::sameDrawAsOfferingEach_data()
{
    // New Game counts whole blocks of plain lines where no candidate among
    // them is drawn; every kind of line that must stop that counting stands
    // among many plain ones.
    QTest::addColumn<QStringList>("odd");
    // Each line of the odd item "RAW", when there is one, is written so instead.
    QTest::addColumn<QByteArray>("rawLine");
    QTest::newRow("plain lines only") << QStringList() << QByteArray();
    QTest::newRow("empty items") << QStringList{""} << QByteArray();
    QTest::newRow("items too long to show")
        << QStringList{QString(worddb::longestItem + 1, u'T')} << QByteArray();
    QTest::newRow("items of the longest length")
        << QStringList{QString(worddb::longestItem, u'L')} << QByteArray();
    QTest::newRow("another category between")
        << QStringList{"####Religion", "NOT DRAWN", "####Science"} << QByteArray();
    QTest::newRow("headers of the category") << QStringList{"####Science"} << QByteArray();
    QTest::newRow("words with a hash mark")
        << QStringList{"C#", "#", "NO. #5", "###TOO FEW"} << QByteArray();
    QTest::newRow("lines ended by LF alone") << QStringList{"RAW"} << QByteArray("\"LONE\"\n");
    QTest::newRow("lines of one double quote") << QStringList{"RAW"} << QByteArray("\"\r\n");
}

void tst_DrawWord::sameDrawAsOfferingEach()
{
    QFETCH(QStringList, odd);
    QFETCH(QByteArray, rawLine);
    QStringList items{"####Science"};
    for (int i = 0; i < 20000; ++i) {
        // Words of 1 to 40 letters, so that lines fall across the 64-byte blocks every way.
        items << QString(1 + i * 7 % 40, QChar(u'A' + i % 26));
        if (i % 97 == 96)
            items << odd;
    }
    QByteArray bytes = writtenFile(items);
    if (!rawLine.isEmpty())
        bytes.replace("\"RAW\"\r\n", rawLine);
    const WordFile file(bytes);
    // In every build of the byte kernels that this processor runs.
    for (const scan::Build build : scan::buildsHere()) {
        const scan::UseBuild inBuild(build);
        for (const char *setting : {"Random", "Small", "Medium", "Long"}) {
            for (quint32 seed = 1; seed <= 20; ++seed) {
                QRandomGenerator fromFile(seed);
                QRandomGenerator fromList(seed);
                const std::optional<QString> drawn =
                    drawWord(file.path, QStringLiteral("Science"),
                             *lengthClassNamed(QLatin1String(setting)), fromFile);
                QVERIFY2(drawn, qPrintable(scan::buildName(build)));
                QCOMPARE(drawn,
                         drawAmong(collectCandidates(bytes, QStringLiteral("Science"),
                                                     *lengthClassNamed(QLatin1String(setting))),
                                   fromList));
            }
        }
    }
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
            QCOMPARE(drawWord(file.path, QStringLiteral("Science"),
                              *lengthClassNamed(QLatin1String(setting)), random),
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
                                                         LengthClass::Random, random));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("word.SYS")));
    QTest::ignoreMessage(
        QtWarningMsg, qPrintable("the word file is no regular file " + missing + ": a directory"));
    QVERIFY_THROWS_EXCEPTION(worddb::FileError, drawWord(missing, QStringLiteral("Science"),
                                                         LengthClass::Random, random));
}

QTEST_GUILESS_MAIN(tst_DrawWord)
#include "tst_drawword.moc"
