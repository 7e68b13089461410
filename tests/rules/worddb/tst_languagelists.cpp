// The word lists shipped to play in other languages than English: each in the
// written form under the game's eleven English headers, every word playable
// on the board, enough words of every category and length class, nothing that
// tamvory-words check finds, and every part of every word a word of the
// language's dictionary or a name of the list's own names.
#include "rules/game/gamesetup.h"
#include "rules/worddb/addword.h"
#include "rules/worddb/letters.h"
#include "rules/worddb/wordfile.h"
#include "support/listedrules.h"
#include "support/shippedlist.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <optional>

namespace {

// Enough for every choice of the Settings to draw among many words.
constexpr qsizetype wordsPerCategory = 100;
constexpr qsizetype wordsPerLengthClass = 30;

// A word as the dictionary and the names are searched for it: in small
// letters, and with ß as the capitals write it, SS.
QString searchedForm(const QString &word)
{
    return worddb::composed(word).toLower().replace(u'ß', QLatin1String("ss"));
}

// The lines of a UTF-8 text file, in their searched form.
QSet<QString> searchedLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.trimmed().isEmpty())
            lines.insert(searchedForm(line.trimmed()));
    }
    return lines;
}

// The plurals of the dictionary's words by the rules of Spanish spelling:
// Debian's Spanish dictionary holds only the singular (CASA, not CASAS;
// CANCIÓN, not CANCIONES). A word ending in an accented vowel and -n or -s may
// lose its accent (CANCIONES) or keep it (PAÍSES): both are made.
QSet<QString> spanishPlurals(const QSet<QString> &words)
{
    static const QString vowels = QStringLiteral("aeiouáéó");
    QSet<QString> plurals;
    for (const QString &word : words) {
        const QChar last = word.back();
        if (vowels.contains(last)) {
            plurals.insert(word + u's');
        } else if (last == u'z') {
            plurals.insert(word.chopped(1) + QLatin1String("ces"));
        } else {
            plurals.insert(word + QLatin1String("es"));
            if (word.size() > 1 && (last == u'n' || last == u's')) {
                const QChar vowel = QString(word.at(word.size() - 2))
                                        .normalized(QString::NormalizationForm_D)
                                        .front();
                plurals.insert(word.chopped(2) + vowel + last + QLatin1String("es"));
            }
        }
    }
    return plurals;
}

// A word the board can play: capitals a tile uncovers, in parts with one space
// between them.
bool isPlayable(const QString &word)
{
    const QStringList parts = word.split(u' ');
    return std::ranges::all_of(parts, [](const QString &part) {
        return !part.isEmpty() && std::ranges::all_of(part, [](QChar character) {
            return character.isUpper() && worddb::uncoveringTile(character).has_value();
        });
    });
}

QString source(const char *path)
{
    return QStringLiteral(TAMVORY_SOURCE_DIR "/resources/") + QLatin1String(path);
}

// The word list of the test's row, read whole; nothing when it is missing.
std::optional<QByteArray> rowWordList()
{
    QFETCH(QString, wordList);
    if (!QFileInfo(wordList).isFile())
        return std::nullopt;
    return worddb::readWordFile(wordList);
}

} // namespace

class tst_LanguageLists : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void isInTheWrittenForm_data() { languages(); }
    void isInTheWrittenForm();
    void holdsTheEnglishHeadersOnceInOrder_data() { languages(); }
    void holdsTheEnglishHeadersOnceInOrder();
    void wordsArePlayable_data() { languages(); }
    void wordsArePlayable();
    void everyClassHasEnoughWords_data() { languages(); }
    void everyClassHasEnoughWords();
    void passesTheCheck_data() { languages(); }
    void passesTheCheck();
    void wordsAreInTheDictionaryOrTheNames_data() { languages(); }
    void wordsAreInTheDictionaryOrTheNames();

private:
    static void languages();
};

void tst_LanguageLists::initTestCase()
{
    GameSetup::initialise();
}

void tst_LanguageLists::languages()
{
    QTest::addColumn<QString>("wordList");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("dictionary");
    // Whether the dictionary leaves the plurals out, to be made by the language's rule.
    QTest::addColumn<bool>("singularOnly");
    QTest::newRow("fr") << source("word.fr.SYS") << source("names.fr.txt")
                        << QStringLiteral("/usr/share/dict/french") << false;
    QTest::newRow("de") << source("word.de.SYS") << source("names.de.txt")
                        << QStringLiteral("/usr/share/dict/ngerman") << false;
    QTest::newRow("es") << source("word.es.SYS") << source("names.es.txt")
                        << QStringLiteral("/usr/share/dict/spanish") << true;
}

void tst_LanguageLists::isInTheWrittenForm()
{
    const std::optional<QByteArray> bytes = rowWordList();
    QVERIFY2(bytes, "the language has no word list");
    QCOMPARE(writtenAgain(readItems(*bytes)), *bytes);
}

void tst_LanguageLists::holdsTheEnglishHeadersOnceInOrder()
{
    const std::optional<QByteArray> bytes = rowWordList();
    QVERIFY2(bytes, "the language has no word list");
    const QStringList items = readItems(*bytes);
    QCOMPARE(headerNames(items),
             QStringList(GameSetup::Categories.begin(), GameSetup::Categories.end()));
    QVERIFY(items.first().startsWith(QLatin1String("####")));
}

void tst_LanguageLists::wordsArePlayable()
{
    const std::optional<QByteArray> bytes = rowWordList();
    QVERIFY2(bytes, "the language has no word list");
    QSet<QString> seen;
    for (const QString &item : readItems(*bytes)) {
        QVERIFY2(!seen.contains(item), qPrintable("twice: " + item));
        seen.insert(item);
        if (item.startsWith(QLatin1String("####")))
            continue;
        QVERIFY2(isPlayable(item), qPrintable(item));
        QVERIFY2(item.size() >= worddb::shortestWord && item.size() <= worddb::longestWord,
                 qPrintable(item));
    }
}

void tst_LanguageLists::everyClassHasEnoughWords()
{
    const std::optional<QByteArray> bytes = rowWordList();
    QVERIFY2(bytes, "the language has no word list");
    for (const QString &category : GameSetup::Categories) {
        const auto words = collectCandidates(*bytes, category, LengthClass::Random).size();
        QVERIFY2(words >= wordsPerCategory, qPrintable(category));
        for (const char *lengthClass : {"Small", "Medium", "Long"}) {
            const auto count =
                collectCandidates(*bytes, category, *lengthClassNamed(QLatin1String(lengthClass)))
                    .size();
            QVERIFY2(count >= wordsPerLengthClass, qPrintable(category + ' ' + lengthClass));
        }
    }
}

void tst_LanguageLists::passesTheCheck()
{
    const std::optional<QByteArray> bytes = rowWordList();
    QVERIFY2(bytes, "the language has no word list");
    QFETCH(QString, wordList);
    QCOMPARE(checkFindings(wordList), QStringList());
}

void tst_LanguageLists::wordsAreInTheDictionaryOrTheNames()
{
    const std::optional<QByteArray> bytes = rowWordList();
    QVERIFY2(bytes, "the language has no word list");
    QFETCH(QString, names);
    QFETCH(QString, dictionary);
    QFETCH(bool, singularOnly);
    QSet<QString> words = searchedLines(dictionary);
    QVERIFY2(!words.isEmpty(), qPrintable(dictionary + QStringLiteral(" is missing")));
    if (singularOnly)
        words += spanishPlurals(words);
    const QSet<QString> known = words + searchedLines(names);
    QStringList unknown;
    for (const QString &item : readItems(*bytes)) {
        if (item.startsWith(QLatin1String("####")))
            continue;
        for (const QString &part : item.split(u' ')) {
            if (!known.contains(searchedForm(part)))
                unknown << part;
        }
    }
    QCOMPARE(unknown, QStringList());
}

QTEST_GUILESS_MAIN(tst_LanguageLists)
#include "tst_languagelists.moc"
