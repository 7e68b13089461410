#include "support/gamewindow.h"
#include "support/messagespy.h"

#include <QAccessible>
#include <QApplication>

class tst_Accessibility : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void tilesAreNamedByTheirLetter();
    void stateLabelsSayWhatTheyShow();
    void buttonsAreNamedAndDescribed();
    void dialogControlsAreNamed_data();
    void dialogControlsAreNamed();
    void tilesArePressButtonsOutOfTheFocusChain();
    void pressActionPlaysTheGuessAsAClickDoes_data();
    void pressActionPlaysTheGuessAsAClickDoes();
    void pressOnAHiddenTileDoesNothing();
};

namespace {
QString accessibleText(QWidget *widget, QAccessible::Text kind)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(widget);
    return interface ? interface->text(kind) : QStringLiteral("<no interface>");
}

// The interface of a widget as it stands in the window's accessibility tree.
QAccessibleInterface *findInTree(QAccessibleInterface *root, QWidget *widget)
{
    if (root->object() == widget)
        return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface *found = findInTree(root->child(i), widget))
            return found;
    }
    return nullptr;
}

// A press by assistive technology, through the tile's action interface as the
// AT-SPI bridge makes it. The press arrives the way the event loop delivers it
// next.
void pressThroughAccessibility(GameWindow &game, char capital)
{
    QAccessibleInterface *tile = QAccessible::queryAccessibleInterface(game.tile(capital));
    QVERIFY(tile);
    QAccessibleActionInterface *actions = tile->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
}

void clickWithTheMouse(GameWindow &game, char capital)
{
    game.guess(capital);
}

// What the player meets after each guess of a game of the word: the word
// display, the three counters, the letters taken off the board, the messages
// so far and the beeps.
QStringList play(const QString &word, const QByteArray &letters, void (*guess)(GameWindow &, char))
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(word);
    QStringList seen;
    for (char capital : letters) {
        guess(game, capital);
        QString hidden;
        for (char c = 'A'; c <= 'Z'; ++c) {
            if (game.tile(c)->isHidden())
                hidden += QLatin1Char(c);
        }
        QStringList messages;
        for (const ShownMessage &message : spy.shown)
            messages << message.title + u'|' + message.text;
        seen << QStringList{game.caption("lblHiddenWord"),
                            game.caption("lblChances"),
                            game.caption("lblCorrectGuess"),
                            game.caption("lblWrongGuess"),
                            hidden,
                            messages.join(u';'),
                            QString::number(spy.beeps)}
                    .join(u' ');
    }
    return seen;
}
} // namespace

void tst_Accessibility::cleanup()
{
    verifyNoWindowLeftOpen();
}

void tst_Accessibility::tilesAreNamedByTheirLetter()
{
    MessageSpy spy;
    GameWindow game;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&game.form);
    QVERIFY(window);
    for (char c = 'A'; c <= 'Z'; ++c) {
        QAccessibleInterface *tile = findInTree(window, game.tile(c));
        QVERIFY2(tile, &c);
        QCOMPARE(tile->text(QAccessible::Name), QStringLiteral("Letter ") + QChar(c));
    }
}

void tst_Accessibility::stateLabelsSayWhatTheyShow()
{
    MessageSpy spy;
    GameWindow game;
    auto *word = game.control(QStringLiteral("lblHiddenWord"));
    auto *chances = game.control(QStringLiteral("lblChances"));
    auto *correct = game.control(QStringLiteral("lblCorrectGuess"));
    auto *wrong = game.control(QStringLiteral("lblWrongGuess"));
    QCOMPARE(accessibleText(word, QAccessible::Name), QStringLiteral("Word"));
    QCOMPARE(accessibleText(word, QAccessible::Description), QStringLiteral("No word yet"));
    QCOMPARE(accessibleText(chances, QAccessible::Name), QStringLiteral("Chances left"));
    QCOMPARE(accessibleText(chances, QAccessible::Description), QStringLiteral("Chances left: 0"));
    QCOMPARE(accessibleText(correct, QAccessible::Name), QStringLiteral("Correct guesses"));
    QCOMPARE(accessibleText(wrong, QAccessible::Name), QStringLiteral("Wrong guesses"));

    game.startGame(QStringLiteral("OWL"));
    game.guessAll("WX");
    QCOMPARE(accessibleText(word, QAccessible::Description),
             QStringLiteral("3 letters: hidden, W, hidden"));
    QCOMPARE(accessibleText(chances, QAccessible::Description), QStringLiteral("Chances left: 6"));
    QCOMPARE(accessibleText(correct, QAccessible::Description),
             QStringLiteral("Correct guesses: 1"));
    QCOMPARE(accessibleText(wrong, QAccessible::Description), QStringLiteral("Wrong guesses: 1"));
}

void tst_Accessibility::buttonsAreNamedAndDescribed()
{
    MessageSpy spy;
    GameWindow game;
    for (const char *name : {"cmdNewGame", "cmdAddWord", "cmdSettings", "cmdAbout", "cmdQuit"}) {
        auto *button = game.control<QPushButton>(QLatin1String(name));
        QCOMPARE(accessibleText(button, QAccessible::Name), button->text());
        QCOMPARE(accessibleText(button, QAccessible::Description), button->toolTip());
        QVERIFY(!button->toolTip().isEmpty());
    }
}

void tst_Accessibility::dialogControlsAreNamed_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("Add Word") << "cmdAddWord"
                              << "frmAddWord"
                              << QStringList{"txtWord", "CategoryCombo", "Command1", "cmdCancel"}
                              << QStringList{"Word", "Category :", "Add Word", "Cancel"};
    QTest::newRow("Settings") << "cmdSettings"
                              << "frmSettings"
                              << QStringList{"optSmall", "optRandom", "CategoryCombo", "Command1",
                                             "cmdCancel"}
                              << QStringList{"Small  ( 3-4 Characters)", "Random",
                                             "Category :", "Change Settings", "Cancel"};
}

void tst_Accessibility::dialogControlsAreNamed()
{
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(QStringList, controls);
    QFETCH(QStringList, names);
    MessageSpy spy;
    GameWindow game;
    game.click(button.toLatin1());
    QWidget *window = game.control(dialog);
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    QVERIFY(root);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QAccessibleInterface *control = findInTree(root, window->findChild<QWidget *>(controls[i]));
        QVERIFY2(control, qPrintable(controls[i]));
        // A list is named by its label, since its own name is the entry chosen.
        if (controls[i] == "CategoryCombo") {
            const auto labels = control->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->text(QAccessible::Name), names[i]);
        } else {
            QCOMPARE(control->text(QAccessible::Name), names[i]);
        }
        if (controls[i] != "optSmall" && controls[i] != "optRandom")
            QVERIFY2(!control->text(QAccessible::Description).isEmpty(), qPrintable(controls[i]));
    }
    window->close();
}

void tst_Accessibility::tilesArePressButtonsOutOfTheFocusChain()
{
    MessageSpy spy;
    GameWindow game;
    for (char c = 'A'; c <= 'Z'; ++c) {
        QAccessibleInterface *tile = QAccessible::queryAccessibleInterface(game.tile(c));
        QVERIFY(tile);
        QCOMPARE(tile->role(), QAccessible::Button);
        QVERIFY(tile->actionInterface());
        QVERIFY2(tile->actionInterface()->actionNames().contains(
                     QAccessibleActionInterface::pressAction()),
                 &c);
        QVERIFY(!tile->state().focusable);
        QCOMPARE(game.tile(c)->focusPolicy(), Qt::NoFocus);
    }
    // Tab goes round the five buttons only.
    QVERIFY(game.activate());
    QStringList reached;
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached.mid(0, 5),
             QStringList({"cmdAddWord", "cmdSettings", "cmdAbout", "cmdQuit", "cmdNewGame"}));
    QCOMPARE(reached.mid(5), reached.mid(0, 5));
}

void tst_Accessibility::pressActionPlaysTheGuessAsAClickDoes_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QByteArray>("letters");
    QTest::addColumn<QString>("last");
    // Guesses right and wrong to the end of the game, then one that only beeps.
    QTest::newRow("won") << "Owl" << QByteArray("OXWLA")
                         << "OWL 4 3 1 LOWX Tamvory !|Congratulations ! You won the game. \r\n"
                            "Correct Guesses: 3\r\nWrong Guesses: 1\r\nPoints: 46 1";
    QTest::newRow("lost") << "Owl" << QByteArray("WABCDEFGH")
                          << "Owl 0 1 7 ABCDEFGW Tamvory !|Sorry ! You lose the game ...  1";
}

void tst_Accessibility::pressActionPlaysTheGuessAsAClickDoes()
{
    QFETCH(QString, word);
    QFETCH(QByteArray, letters);
    QFETCH(QString, last);
    const QStringList clicked = play(word, letters, clickWithTheMouse);
    const QStringList pressed = play(word, letters, pressThroughAccessibility);
    QCOMPARE(pressed, clicked);
    QCOMPARE(pressed.size(), letters.size());
    QCOMPARE(pressed.last(), last);
}

void tst_Accessibility::pressOnAHiddenTileDoesNothing()
{
    MessageSpy spy;
    GameWindow game;
    game.startGame(QStringLiteral("OWL"));
    pressThroughAccessibility(game, 'X');
    QVERIFY(game.tile('X')->isHidden());
    pressThroughAccessibility(game, 'X');
    QCOMPARE(game.caption("lblHiddenWord"), QStringLiteral("???"));
    QCOMPARE(game.caption("lblChances"), QStringLiteral("7"));
    QCOMPARE(game.caption("lblWrongGuess"), QStringLiteral("1"));
    QCOMPARE(spy.beeps, 0);
    QVERIFY(spy.shown.isEmpty());
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
