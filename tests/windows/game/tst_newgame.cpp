#include "support/gamewindow.h"
#include "support/messagespy.h"

#include "rules/game/newgame.h"
#include "rules/worddb/wordfile.h"

#include <QApplication>

class tst_NewGame : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void hasHiddenLetters_data();
    void hasHiddenLetters();
    void lengthClasses_data();
    void lengthClasses();
    void candidates_data();
    void candidates();
    void drawIndexCoversEveryCandidate();
    void maskWord_data();
    void maskWord();

    void firstGameAsksNothing();
    void twoWordItem();
    void singleCandidateIsAlwaysDrawn();
    void answeringNoLeavesTheGameAsItWas();
    void answeringYesStartsAFreshGame();
    void noWordFound();
    void missingWordFile();
    void onlyEmptyCandidates();
    void emptyCandidatesAreNeverDrawn();
};

namespace {
QStringList toStrings(const std::vector<QByteArrayView> &items)
{
    QStringList strings;
    for (QByteArrayView item : items)
        strings << worddb::decode(item);
    return strings;
}

const QString noWordText(const QString &category, const QString &length)
{
    return "Sorry ! No word was found in \"" + category + "\" category with " + length +
           " word length !\r\nChange the Word length or Category from Settings then try again.";
}

const QString errorText = QStringLiteral(
    "Sorry ! An unexpected error occured.\r\nPlease contact the software developer !");
} // namespace

void tst_NewGame::cleanup()
{
    QVERIFY2(openWindows().isEmpty(), qPrintable(openWindows().join(", ") + " left open"));
}

void tst_NewGame::hasHiddenLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("masked") << "??? ????" << true;
    QTest::newRow("one left") << "PLAN?" << true;
    QTest::newRow("complete") << "PLANT" << false;
    QTest::newRow("spaces") << "   " << false;
}

void tst_NewGame::hasHiddenLetters()
{
    QFETCH(QString, text);
    QFETCH(bool, hidden);
    QCOMPARE(HasHiddenLetters(text), hidden);
}

void tst_NewGame::lengthClasses_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QList<int>>("admitted");
    // Which of the lengths 0 to 12 each class admits.
    QTest::newRow("Small") << "Small" << QList<int>{3, 4};
    QTest::newRow("Medium") << "Medium" << QList<int>{5, 6, 7, 8, 9};
    QTest::newRow("Long") << "Long" << QList<int>{10, 11, 12};
    QTest::newRow("Random") << "Random" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    QTest::newRow("case matters") << "small" << QList<int>{};
    QTest::newRow("unknown") << "Huge" << QList<int>{};
}

void tst_NewGame::lengthClasses()
{
    QFETCH(QString, setting);
    QFETCH(QList<int>, admitted);
    const LengthClass lengthClass = lengthClassNamed(setting);
    for (int length = 0; length <= 12; ++length)
        QCOMPARE(admitsLength(lengthClass, length), admitted.contains(length));
}

void tst_NewGame::candidates_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QStringList>("candidates");

    const QByteArray lengths =
        writtenFile({"####Science", "", "AB", "ABC", "ABCD", "ABCDE", "ABCDEFGHI", "ABCDEFGHIJ"});
    QTest::newRow("Small") << lengths << "Science"
                           << "Small" << QStringList{"ABC", "ABCD"};
    QTest::newRow("Medium") << lengths << "Science"
                            << "Medium" << QStringList{"ABCDE", "ABCDEFGHI"};
    QTest::newRow("Long") << lengths << "Science"
                          << "Long" << QStringList{"ABCDEFGHIJ"};
    QTest::newRow("Random") << lengths << "Science"
                            << "Random" << QStringList{"",      "AB",        "ABC",       "ABCD",
                                                       "ABCDE", "ABCDEFGHI", "ABCDEFGHIJ"};
    QTest::newRow("header case ignored")
        << writtenFile({"####SCIENCE", "ATOM", "####science", "CELL"}) << "Science"
        << "Random" << QStringList{"ATOM", "CELL"};
    QTest::newRow("trailing space in header") << writtenFile({"####Science ", "ATOM"}) << "Science"
                                              << "Random" << QStringList{};
    QTest::newRow("words before the first header")
        << writtenFile({"EARLY", "####Science", "ATOM"}) << "Science"
        << "Random" << QStringList{"ATOM"};
    QTest::newRow("two headers of one name, file order")
        << writtenFile({"####Science", "ATOM", "####Religion", "PRAYER", "####Science", "CELL"})
        << "Science"
        << "Random" << QStringList{"ATOM", "CELL"};
    QTest::newRow("headers are never drawn")
        << writtenFile({"####Science", "####Science", "####"}) << "Science"
        << "Random" << QStringList{};
    QTest::newRow("empty header name") << writtenFile({"####", "ATOM"}) << "Science"
                                       << "Random" << QStringList{};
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
    QTest::newRow("space counts") << writtenFile({"####Science", "RED GIANT", "DNA X"}) << "Science"
                                  << "Medium" << QStringList{"RED GIANT", "DNA X"};
}

void tst_NewGame::candidates()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, category);
    QFETCH(QString, length);
    QFETCH(QStringList, candidates);
    QCOMPARE(toStrings(collectCandidates(file, category, length)), candidates);
}

void tst_NewGame::drawIndexCoversEveryCandidate()
{
    QCOMPARE(drawIndex(0.0, 1), 0);
    QCOMPARE(drawIndex(0.9999999999, 1), 0);
    QCOMPARE(drawIndex(0.0, 4), 0);
    QCOMPARE(drawIndex(0.25, 4), 1);
    QCOMPARE(drawIndex(0.7499, 4), 2);
    QCOMPARE(drawIndex(0.75, 4), 3);
    QCOMPARE(drawIndex(std::nextafter(1.0, 0.0), 1000000), 999999);
}

void tst_NewGame::maskWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("mask");
    QTest::newRow("word") << "PLANT"
                          << "?????";
    QTest::newRow("two words") << "RED LAMP"
                               << "??? ????";
    QTest::newRow("marks and digits") << "X-RAY 2"
                                      << "????? ?";
    QTest::newRow("spaces only") << "  "
                                 << "  ";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_NewGame::maskWord()
{
    QFETCH(QString, word);
    QFETCH(QString, mask);
    QCOMPARE(::maskWord(word), mask);
}

void tst_NewGame::firstGameAsksNothing()
{
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "PLANT"}));
    game.click("cmdNewGame");
    QVERIFY(spy.shown.isEmpty());
    QCOMPARE(game.form.CurrentWord, QStringLiteral("PLANT"));
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("?????"));
    QCOMPARE(game.caption("lblChances"), QStringLiteral("10"));
    QCOMPARE(game.caption("lblCorrectGuess"), QStringLiteral("00"));
    QCOMPARE(game.caption("lblWrongGuess"), QStringLiteral("00"));
}

void tst_NewGame::twoWordItem()
{
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "RED LAMP", "AB"}));
    Module1::WordLengthSetting = QStringLiteral("Medium");
    game.click("cmdNewGame");
    QCOMPARE(game.form.CurrentWord, QStringLiteral("RED LAMP"));
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("??? ????"));
    QCOMPARE(game.caption("lblChances"), QStringLiteral("13"));
}

void tst_NewGame::singleCandidateIsAlwaysDrawn()
{
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(
        writtenFile({"####Simple Nouns and Verbs", "CAT", "HORSE", "####Science", "ION"}));
    Module1::WordLengthSetting = QStringLiteral("Small");
    for (int i = 0; i < 20; ++i) {
        game.click("cmdNewGame");
        QCOMPARE(game.form.CurrentWord, QStringLiteral("CAT"));
        spy.answers = {QMessageBox::Yes};
    }
}

void tst_NewGame::answeringNoLeavesTheGameAsItWas()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("PLANT"));
    game.guessAll("PQ");
    const QStringList labels = {"lblHiddenWord", "lblChances", "lblCorrectGuess", "lblWrongGuess"};
    QStringList before;
    for (const QString &label : labels)
        before << game.caption(label.toLatin1());
    QCOMPARE(before, QStringList({"P????", "8", "1", "1"}));

    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "TIGER"}));
    spy.answers = {QMessageBox::No};
    game.click("cmdNewGame");
    QCOMPARE(spy.shown.size(), 1);
    const ShownMessage &question = spy.shown[0];
    QCOMPARE(question.text, QStringLiteral("Do you want to close the current game ?"));
    QCOMPARE(question.title, QStringLiteral("Tamvory !"));
    QCOMPARE(question.icon, QMessageBox::NoIcon);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.defaultButton, QMessageBox::Yes);

    QStringList after;
    for (const QString &label : labels)
        after << game.caption(label.toLatin1());
    QCOMPARE(after, before);
    QCOMPARE(game.form.CurrentWord, QStringLiteral("PLANT"));
    QVERIFY(!game.tile('P')->isVisible());
    QVERIFY(!game.tile('Q')->isVisible());
    QCOMPARE(game.visibleTiles(), 24);
}

void tst_NewGame::answeringYesStartsAFreshGame()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("PLANT"));
    game.guessAll("PQ");
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "TIGER"}));
    spy.answers = {QMessageBox::Yes};
    game.click("cmdNewGame");
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(game.form.CurrentWord, QStringLiteral("TIGER"));
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("?????"));
    QCOMPARE(game.caption("lblChances"), QStringLiteral("10"));
    QCOMPARE(game.caption("lblCorrectGuess"), QStringLiteral("00"));
    QCOMPARE(game.caption("lblWrongGuess"), QStringLiteral("00"));
    QCOMPARE(game.visibleTiles(), 26);
}

void tst_NewGame::noWordFound()
{
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "PLANT", "####Science", "AB"}));
    game.click("cmdNewGame");
    game.guessAll("PX");
    Module1::SelectedCategory = QStringLiteral("Science");
    Module1::WordLengthSetting = QStringLiteral("Small");
    spy.answers = {QMessageBox::Yes, QMessageBox::Ok};
    game.click("cmdNewGame");
    QCOMPARE(spy.shown.size(), 2);
    const ShownMessage &message = spy.shown[1];
    QCOMPARE(message.text, noWordText("Science", "Small"));
    QCOMPARE(message.title, QStringLiteral("No word found !"));
    QCOMPARE(message.icon, QMessageBox::Information);
    QCOMPARE(message.buttons, QMessageBox::Ok);
    // The counters and tiles were reset; the running game keeps its word and chances.
    QCOMPARE(game.caption("lblCorrectGuess"), QStringLiteral("00"));
    QCOMPARE(game.caption("lblWrongGuess"), QStringLiteral("00"));
    QCOMPARE(game.visibleTiles(), 26);
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("P????"));
    QCOMPARE(game.caption("lblChances"), QStringLiteral("8"));
    QCOMPARE(game.form.CurrentWord, QStringLiteral("PLANT"));
}

void tst_NewGame::missingWordFile()
{
    MessageSpy spy;
    GameWindow game;
    game.click("cmdNewGame");
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(spy.shown[0].text, errorText);
    QCOMPARE(spy.shown[0].title, QStringLiteral("Error !"));
    QCOMPARE(spy.shown[0].icon, QMessageBox::Critical);
    QCOMPARE(spy.shown[0].buttons, QMessageBox::Ok);
    QCOMPARE(game.caption("lblHiddenWord"), QString());
    QCOMPARE(game.caption("lblChances"), QStringLiteral("00"));

    // As soon as the file is there, New Game works.
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "PLANT"}));
    game.click("cmdNewGame");
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("?????"));
}

void tst_NewGame::onlyEmptyCandidates()
{
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "", ""}));
    game.click("cmdNewGame");
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(spy.shown[0].title, QStringLiteral("No word found !"));
    QCOMPARE(spy.shown[0].text, noWordText("Simple Nouns and Verbs", "Random"));
    QCOMPARE(game.caption("lblHiddenWord"), QString());
}

void tst_NewGame::emptyCandidatesAreNeverDrawn()
{
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "", "", "OWL", "", ""}));
    for (int i = 0; i < 20; ++i) {
        game.click("cmdNewGame");
        QCOMPARE(game.form.CurrentWord, QStringLiteral("OWL"));
        spy.answers = {QMessageBox::Yes};
    }
}

QTEST_MAIN(tst_NewGame)
#include "tst_newgame.moc"
