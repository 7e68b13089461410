// The rules of starting a game: which items may be drawn, the draw and the mask.
#include "rules/game/newgame.h"
#include "rules/game/spoken.h"
#include "rules/worddb/wordfile.h"
#include "support/listedrules.h"
#include "support/wordfiles.h"

#include <QTest>

#include <cmath>

// Follows the start of a game in order: length classes, the items a category offers, the draw
// among them, then the mask and how it is read aloud. The rows are pure input and output, and word
// files are built in memory as byte arrays.
class tst_NewGameRules : public QObject
{
    Q_OBJECT
private slots:
    void hasHiddenLetters_data();
    void hasHiddenLetters();
    void hasHiddenLettersOfTheWord_data();
    void hasHiddenLettersOfTheWord();
    void lengthClasses_data();
    void lengthClasses();
    void lengthClassNames_data();
    void lengthClassNames();
    void candidates_data();
    void candidates();
    void drawIndexCoversEveryCandidate();
    void maskWord_data();
    void maskWord();
    void spokenWord_data();
    void spokenWord();
};

namespace {
// The views do not own their bytes, so they are decoded into strings of their own while the file's
// bytes are still alive.
QStringList toStrings(const std::vector<QByteArrayView> &items)
{
    QStringList strings;
    for (QByteArrayView item : items)
        strings << worddb::decode(item);
    return strings;
}
} // namespace

// With the mask alone, any ? counts as hidden. The form that also takes the word, tested next, can
// tell a hidden letter from a question mark of the word's own.
void tst_NewGameRules::hasHiddenLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("masked") << "??? ????" << true;
    QTest::newRow("one left") << "PLAN?" << true;
    QTest::newRow("complete") << "PLANT" << false;
    QTest::newRow("spaces") << "   " << false;
}

void tst_NewGameRules::hasHiddenLetters()
{
    QFETCH(QString, text);
    QFETCH(bool, hidden);
    QCOMPARE(HasHiddenLetters(text), hidden);
}

void tst_NewGameRules::hasHiddenLettersOfTheWord_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("no game yet") << ""
                                 << "" << false;
    QTest::newRow("masked") << "??? ????"
                            << "RED LAMP" << true;
    QTest::newRow("one left") << "PLAN?"
                              << "PLANT" << true;
    QTest::newRow("complete") << "PLANT"
                              << "PLANT" << false;
    // The ? at position 2 stands over a Y, so a letter is still hidden; the one at position 3
    // stands over a real question mark and does not count.
    QTest::newRow("own question mark still hidden") << "WH??"
                                                    << "WHY?" << true;
    // With the mask alone this would count as unfinished, and the game could never be seen as
    // complete.
    QTest::newRow("own question mark only") << "WHY?"
                                            << "WHY?" << false;
    QTest::newRow("lost: the word as stored") << "why?"
                                              << "why?" << false;
    QTest::newRow("digits shown") << "?2-?2"
                                  << "R2-D2" << true;
    QTest::newRow("digits and letters") << "R2-D2"
                                        << "R2-D2" << false;
}

void tst_NewGameRules::hasHiddenLettersOfTheWord()
{
    QFETCH(QString, mask);
    QFETCH(QString, word);
    QFETCH(bool, hidden);
    QCOMPARE(HasHiddenLetters(mask, word), hidden);
}

void tst_NewGameRules::lengthClasses_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QList<int>>("admitted");
    // Which of the lengths 0 to 12 each class admits.
    QTest::newRow("Small") << "Small" << QList<int>{3, 4};
    QTest::newRow("Medium") << "Medium" << QList<int>{5, 6, 7, 8, 9};
    QTest::newRow("Long") << "Long" << QList<int>{10, 11, 12};
    QTest::newRow("Random") << "Random" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // An empty list means that the name belongs to no class, not that a class admits nothing; the
    // test turns it into an expected empty optional.
    QTest::newRow("case matters") << "small" << QList<int>{};
    QTest::newRow("unknown") << "Huge" << QList<int>{};
}

void tst_NewGameRules::lengthClasses()
{
    QFETCH(QString, setting);
    QFETCH(QList<int>, admitted);
    // A name that is no class's names none, rather than one that admits no word.
    const std::optional<LengthClass> lengthClass = lengthClassNamed(setting);
    QCOMPARE(lengthClass.has_value(), !admitted.isEmpty());
    // The loop runs only when a class was found, as an empty optional must not be dereferenced.
    // Lengths 0 to 12 cover both edges of each range, such as 4 and 5 between Small and Medium.
    for (int length = 0; lengthClass && length <= 12; ++length)
        QCOMPARE(admitsLength(*lengthClass, length), admitted.contains(length));
}

void tst_NewGameRules::lengthClassNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("caseAside");
    QTest::addColumn<int>("named"); // the LengthClass, or -1 for none
    QTest::newRow("Small") << "Small" << false << int(LengthClass::Small);
    QTest::newRow("Medium") << "Medium" << false << int(LengthClass::Medium);
    QTest::newRow("Long") << "Long" << false << int(LengthClass::Long);
    QTest::newRow("Random") << "Random" << false << int(LengthClass::Random);
    QTest::newRow("small letters") << "long" << false << -1;
    QTest::newRow("small letters, case aside") << "long" << true << int(LengthClass::Long);
    // Ignoring case does not make the match loose: the beginning of a name is not enough.
    QTest::newRow("mistyped") << "Lon" << true << -1;
    QTest::newRow("empty") << "" << true << -1;
}

void tst_NewGameRules::lengthClassNames()
{
    QFETCH(QString, name);
    QFETCH(bool, caseAside);
    QFETCH(int, named);
    const std::optional<LengthClass> found =
        lengthClassNamed(name, caseAside ? Qt::CaseInsensitive : Qt::CaseSensitive);
    // Both sides become int so that "no class" can be compared as -1, the value the rows use for
    // it.
    QCOMPARE(found ? int(*found) : -1, named);
    // The way back from class to name is checked only for exact spelling: "long" finds Long, whose
    // name is "Long" and so differs from the input.
    if (found && !caseAside)
        QCOMPARE(lengthClassName(*found), name);
}

void tst_NewGameRules::candidates_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QStringList>("candidates");

    // The items have lengths 0, 2, 3, 4, 5, 9 and 10, which puts one on each side of the limits
    // between the classes.
    const QByteArray lengths =
        writtenFile({"####Science", "", "AB", "ABC", "ABCD", "ABCDE", "ABCDEFGHI", "ABCDEFGHIJ"});
    QTest::newRow("Small") << lengths << "Science"
                           << "Small" << QStringList{"ABC", "ABCD"};
    QTest::newRow("Medium") << lengths << "Science"
                            << "Medium" << QStringList{"ABCDE", "ABCDEFGHI"};
    QTest::newRow("Long") << lengths << "Science"
                          << "Long" << QStringList{"ABCDEFGHIJ"};
    // Random sets no limit at all, so even the empty item can be drawn.
    QTest::newRow("Random") << lengths << "Science"
                            << "Random" << QStringList{"",      "AB",        "ABC",       "ABCD",
                                                       "ABCDE", "ABCDEFGHI", "ABCDEFGHIJ"};
    QTest::newRow("header case ignored")
        << writtenFile({"####SCIENCE", "ATOM", "####science", "CELL"}) << "Science"
        << "Random" << QStringList{"ATOM", "CELL"};
    // Case is ignored in a header but spaces are not, so "Science " is another category and its
    // words are not offered.
    QTest::newRow("trailing space in header") << writtenFile({"####Science ", "ATOM"}) << "Science"
                                              << "Random" << QStringList{};
    // A word belongs to the header above it; one that has none above it belongs to no category.
    QTest::newRow("words before the first header")
        << writtenFile({"EARLY", "####Science", "ATOM"}) << "Science"
        << "Random" << QStringList{"ATOM"};
    // A later header of the same name adds to the category instead of replacing it, and PRAYER
    // between the two stays out.
    QTest::newRow("two headers of one name, file order")
        << writtenFile({"####Science", "ATOM", "####Religion", "PRAYER", "####Science", "CELL"})
        << "Science"
        << "Random" << QStringList{"ATOM", "CELL"};
    QTest::newRow("headers are never drawn")
        << writtenFile({"####Science", "####Science", "####"}) << "Science"
        << "Random" << QStringList{};
    QTest::newRow("empty header name") << writtenFile({"####", "ATOM"}) << "Science"
                                       << "Random" << QStringList{};
    // The bytes are written by hand to leave the header without quotes. The comma then keeps it
    // from matching the category's full name, while the quoted row below does match.
    QTest::newRow("unquoted comma header")
        << QByteArray("####Countries, Cities and Places\r\nPARIS\r\n")
        << "Countries, Cities and Places"
        << "Random" << QStringList{};
    QTest::newRow("quoted comma header")
        << writtenFile({"####Countries, Cities and Places", "PARIS"})
        << "Countries, Cities and Places"
        << "Random" << QStringList{"PARIS"};
    QTest::newRow("words kept as stored")
        << writtenFile({"####Science", "Atom", "x-ray 2"}) << "Science"
        << "Random" << QStringList{"Atom", "x-ray 2"};
    // With their spaces the items are 9 and 5 characters long, both Medium. Counting letters only,
    // DNA X would have 4 and fall into Small.
    QTest::newRow("space counts") << writtenFile({"####Science", "RED GIANT", "DNA X"}) << "Science"
                                  << "Medium" << QStringList{"RED GIANT", "DNA X"};
}

void tst_NewGameRules::candidates()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, category);
    QFETCH(QString, length);
    QFETCH(QStringList, candidates);
    // The length name is dereferenced unchecked, so a row must spell a class exactly, capitals
    // included.
    QCOMPARE(toStrings(collectCandidates(file, category, *lengthClassNamed(length))), candidates);
}

// drawIndex() maps a number from 0 up to, but not including, 1 onto an index by equal shares. With
// 4 candidates each share is 0.25 wide: 0.7499 gives 2 and 0.75 gives 3.
void tst_NewGameRules::drawIndexCoversEveryCandidate()
{
    QCOMPARE(drawIndex(0.0, 1), 0);
    QCOMPARE(drawIndex(0.9999999999, 1), 0);
    QCOMPARE(drawIndex(0.0, 4), 0);
    QCOMPARE(drawIndex(0.25, 4), 1);
    QCOMPARE(drawIndex(0.7499, 4), 2);
    QCOMPARE(drawIndex(0.75, 4), 3);
    // This is the largest double below 1. Rounding up would give 1000000, one past the last
    // candidate.
    QCOMPARE(drawIndex(std::nextafter(1.0, 0.0), 1000000), 999999);
}

void tst_NewGameRules::maskWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("mask");
    QTest::newRow("word") << "PLANT"
                          << "?????";
    QTest::newRow("two words") << "RED LAMP"
                               << "??? ????";
    // Only characters that a tile can uncover are hidden; a hidden digit or hyphen could never be
    // guessed.
    QTest::newRow("marks and digits shown") << "X-RAY 2"
                                            << "?-??? 2";
    QTest::newRow("apostrophe shown") << "DOG'S"
                                      << "???\'?";
    // The mask looks fully hidden although its last character is shown. This is why
    // HasHiddenLetters() and spokenWord() take the word as well.
    QTest::newRow("own question mark shown") << "WHY?"
                                             << "????";
    QTest::newRow("full stop shown") << "ST. IVES"
                                     << "??. ????";
    QTest::newRow("accented letters hidden") << QString::fromUtf8("ÅNGSTRÖM") << "????????";
    // Æ and ß have no tile, so they are shown from the start, and the mask keeps the word's
    // length.
    QTest::newRow("letters no tile uncovers shown")
        << QString::fromUtf8("Æsop straße") << QString::fromUtf8("Æ??? ????ß?");
    // Nothing is hidden here, so such a word is complete before the first guess.
    QTest::newRow("nothing a tile uncovers") << "1984"
                                             << "1984";
    QTest::newRow("spaces only") << "  "
                                 << "  ";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_NewGameRules::maskWord()
{
    QFETCH(QString, word);
    QFETCH(QString, mask);
    QCOMPARE(::maskWord(word), mask);
}

// The mask is turned into a sentence, with characters that say little by themselves spelled out as
// words.
void tst_NewGameRules::spokenWord_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("no game") << ""
                             << ""
                             << "No word yet";
    QTest::newRow("hidden") << "???"
                            << "OWL"
                            << "3 letters: hidden, hidden, hidden";
    QTest::newRow("uncovered") << "P??N?"
                               << "PLANT"
                               << "5 letters: P, hidden, hidden, N, hidden";
    // The space is spoken in its place but left out of the count: 5 characters, 4 letters.
    QTest::newRow("two words") << "?E? A"
                               << "BED A"
                               << "4 letters: hidden, E, hidden, space, A";
    QTest::newRow("one letter") << "?"
                                << "I"
                                << "1 letter: hidden";
    // The same ? is read as "hidden" over W and H but by its name at the end, where the word
    // itself has one. It is included in the count of 4.
    QTest::newRow("a question mark of the word's own")
        << "??Y?"
        << "WHY?"
        << "4 letters: hidden, hidden, Y, question mark";
}

void tst_NewGameRules::spokenWord()
{
    QFETCH(QString, mask);
    QFETCH(QString, word);
    QFETCH(QString, spoken);
    QCOMPARE(::spokenWord(mask, word), spoken);
}

QTEST_GUILESS_MAIN(tst_NewGameRules)
#include "tst_newgamerules.moc"
