// The word file shipped with the game: in the written form, every category of
// the game once, enough words of every length class, every word playable on
// the board, and nothing that tamvory-words check finds.
#include "rules/game/gamesetup.h"
#include "rules/game/newgame.h"
#include "rules/worddb/wordfile.h"
#include "support/listedrules.h"
#include "support/shippedlist.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

class tst_ShippedWords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void isInTheWrittenForm();
    void holdsEveryCategoryOnce();
    void wordsArePlayable();
    void everyClassHasEnoughWords();
    void passesTheCheck();

private:
    // The file as it was read and the items split from it. Qt Test runs initTestCase() before the
    // tests, which only read these two.
    QByteArray bytes;
    QStringList items;
};

void tst_ShippedWords::initTestCase()
{
    bytes = worddb::readWordFile(QStringLiteral(TAMVORY_SOURCE_DIR "/resources/word.SYS"));
    items = readItems(bytes);
    GameSetup::initialise();
}

void tst_ShippedWords::isInTheWrittenForm()
{
    QCOMPARE(writtenAgain(items), bytes);
}

void tst_ShippedWords::holdsEveryCategoryOnce()
{
    // Compared as lists, so a header that is missing, repeated or out of order fails alike.
    QCOMPARE(headerNames(items),
             QStringList(GameSetup::Categories.begin(), GameSetup::Categories.end()));
    // A word before the first header would stand under no category, and the names of the headers
    // alone would not show it.
    QVERIFY(items.first().startsWith(QLatin1String("####")));
}

void tst_ShippedWords::wordsArePlayable()
{
    // Allows one space between parts and none at either end: ROCK N ROLL matches, a doubled space
    // does not.
    static const QRegularExpression playable(QStringLiteral("^[A-Z]+( [A-Z]+)*$"));
    // One set for the whole file, so a word listed under two categories fails as well.
    QSet<QString> seen;
    for (const QString &item : std::as_const(items)) {
        QVERIFY2(!seen.contains(item), qPrintable("twice: " + item));
        seen.insert(item);
        if (item.startsWith(QLatin1String("####")))
            continue;
        QVERIFY2(playable.match(item).hasMatch(), qPrintable(item));
        // The size counts the spaces between the parts too.
        QVERIFY2(item.size() >= 3 && item.size() <= 25, qPrintable(item));
    }
}

void tst_ShippedWords::everyClassHasEnoughWords()
{
    int words = 0;
    for (const QString &category : GameSetup::Categories) {
        for (const char *lengthClass : {"Small", "Medium", "Long"}) {
            const auto count =
                collectCandidates(bytes, category, *lengthClassNamed(QLatin1String(lengthClass)))
                    .size();
            QVERIFY2(count >= 25, qPrintable(category + ' ' + lengthClass));
            words += int(count);
        }
    }
    // With eleven categories the loop's minimum alone gives 11 * 3 * 25 = 825. Were Categories
    // empty, the loop would test nothing and pass; here words would still be 0 and fail.
    QVERIFY(words >= 825);
}

void tst_ShippedWords::passesTheCheck()
{
    // The list the game comes with is clean.
    QCOMPARE(checkFindings(QStringLiteral(TAMVORY_SOURCE_DIR "/resources/word.SYS")),
             QStringList());
}

QTEST_GUILESS_MAIN(tst_ShippedWords)
#include "tst_shippedwords.moc"
