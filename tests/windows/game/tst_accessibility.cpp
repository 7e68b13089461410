#include "support/gamewindow.h"
#include "support/messagespy.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

class tst_Accessibility : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void tilesAreNamedByTheirLetter();
    void stateLabelsSayWhatTheyShow();
    void windowIsAFrameNamedByItsTitle();
    void startingSaysNothing();
    void eachStepIsSpoken_data();
    void eachStepIsSpoken();
    void failureReasonIsHeard();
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
        seen << QStringList{game.caption("wordDisplay"),
                            game.caption("chancesCaption"),
                            game.caption("correctCaption"),
                            game.caption("wrongCaption"),
                            hidden,
                            messages.join(u';'),
                            QString::number(spy.beeps)}
                    .join(u' ');
    }
    return seen;
}

// What a screen reader is told while a test listens, as the game sends it: on
// Qt 6.8 and later each announcement's message, before it the name of the
// notification each time it shows. Were both sent, each text would come twice.
QStringList heard;

void hear(QAccessibleEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        heard << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
        return;
    }
#endif
    if (event->type() != QAccessible::ObjectShow)
        return;
    QAccessibleInterface *shown = event->accessibleInterface();
    if (shown && shown->role() == QAccessible::Notification)
        heard << shown->text(QAccessible::Name);
}

// A message box as a screen reader reads it, as an alert: by the names of its
// labels. The label of the text shows the text alone; one under it, such as a
// failure's reason, is read after it.
void hearBox(QMessageBox &box)
{
    heard << "box: " + box.text().section(u'\r', 0, 0);
    QStringList under;
    for (QLabel *label : box.findChildren<QLabel *>()) {
        const QString name = accessibleText(label, QAccessible::Name);
        if (label->text() == box.text() && name != box.text()) {
            QVERIFY(name.startsWith(box.text()));
            heard << "with the box: " + name.mid(box.text().size()).trimmed();
        } else if (label->text() != box.text() && !label->text().isEmpty()) {
            under << "under the box: " + name;
        }
    }
    heard << under;
}

// Accessibility switched on, as the platform's bridge switches it on for a
// screen reader (Qt's own tests do it so), with the events going to hear()
// in place of the bridge.
class Listening
{
public:
    Listening() : previous(QAccessible::installUpdateHandler(hear))
    {
        heard.clear();
        platform()->setActive(true);
    }
    ~Listening()
    {
        platform()->setActive(false);
        QAccessible::installUpdateHandler(previous);
    }
    Listening(const Listening &) = delete;
    Listening &operator=(const Listening &) = delete;

private:
    static QPlatformAccessibility *platform()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    QAccessible::UpdateHandler previous;
};

// One step of a played game: "New Game" clicks the button ("New Game, Yes"
// answers its question Yes), "key X" types the letter to the control with
// focus, and a letter alone is a guess made the given way.
void playStep(GameWindow &game, MessageSpy &spy, const QString &step, const QString &input)
{
    if (step.startsWith(u"New Game")) {
        if (step.endsWith(u"Yes"))
            spy.answers << QMessageBox::Yes;
        game.click("newGameButton");
        return;
    }
    const bool typed = step.startsWith(u"key ");
    const char capital = step.back().toLatin1();
    if (typed || input == u"key") {
        QWidget *focused = game.form.focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, static_cast<Qt::Key>(Qt::Key_A + (capital - 'A')));
    } else if (input == u"press") {
        pressThroughAccessibility(game, capital);
    } else {
        clickWithTheMouse(game, capital);
    }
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
    auto *word = game.control(QStringLiteral("wordDisplay"));
    auto *chances = game.control(QStringLiteral("chancesCaption"));
    auto *correct = game.control(QStringLiteral("correctCaption"));
    auto *wrong = game.control(QStringLiteral("wrongCaption"));
    QCOMPARE(accessibleText(word, QAccessible::Name), QStringLiteral("Word: No word yet"));
    QCOMPARE(accessibleText(chances, QAccessible::Name), QStringLiteral("Chances left: 0"));
    QCOMPARE(accessibleText(correct, QAccessible::Name), QStringLiteral("Correct guesses: 0"));
    QCOMPARE(accessibleText(wrong, QAccessible::Name), QStringLiteral("Wrong guesses: 0"));

    game.startGame(QStringLiteral("OWL"));
    game.guessAll("WX");
    QCOMPARE(accessibleText(word, QAccessible::Name),
             QStringLiteral("Word: 3 letters: hidden, W, hidden"));
    QCOMPARE(accessibleText(chances, QAccessible::Name), QStringLiteral("Chances left: 6"));
    QCOMPARE(accessibleText(correct, QAccessible::Name), QStringLiteral("Correct guesses: 1"));
    QCOMPARE(accessibleText(wrong, QAccessible::Name), QStringLiteral("Wrong guesses: 1"));
    // The name says it all; a description would only repeat it.
    for (QWidget *label : {word, chances, correct, wrong})
        QCOMPARE(accessibleText(label, QAccessible::Description), QString());
}

void tst_Accessibility::windowIsAFrameNamedByItsTitle()
{
    MessageSpy spy;
    GameWindow game;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&game.form);
    QVERIFY(window);
    // Qt's bridge makes a window role a frame on AT-SPI.
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tamvory ! Developed by Quinbel."));
    QCOMPARE(game.form.windowTitle(), QStringLiteral("  Tamvory !") + QString(50, u' ') +
                                          QStringLiteral("Developed by Quinbel."));
    QCOMPARE(window->parent(), QAccessible::queryAccessibleInterface(qApp));
}

void tst_Accessibility::startingSaysNothing()
{
    const Listening listening;
    MessageSpy spy;
    GameWindow game;
    QVERIFY(game.form.isVisible());
    QCOMPARE(heard, QStringList());
}

void tst_Accessibility::eachStepIsSpoken_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("spoken");
    // Message boxes stand in the list as "box: " and their first line, where
    // they come among the announcements, and then "with the box: " and what a
    // screen reader reads of them beyond their text. The guess that ends a
    // game is told by its box alone.
    const QString newPlant = QStringLiteral("New game: 5 letters, 10 chances.");
    const QString rightP = QStringLiteral("P is in the word. P, hidden, hidden, hidden, hidden. 9 "
                                          "chances left.");
    for (const char *input : {"click", "key", "press"}) {
        const auto row = [input](const char *name) {
            return &QTest::newRow(qPrintable(QString::fromLatin1(name) + " by " + input));
        };
        *row("before any game") << "PLANT" << input << QStringList{"P"}
                                << QStringList{"No game is running."};
        *row("right guess") << "PLANT" << input << QStringList{"New Game", "P"}
                            << QStringList{newPlant, rightP};
        *row("wrong guess") << "PLANT" << input << QStringList{"New Game", "P", "Z"}
                            << QStringList{newPlant, rightP,
                                           "Z is not in the word. P, hidden, hidden, hidden, "
                                           "hidden. 8 chances left."};
        *row("won") << "Owl" << input << QStringList{"New Game", "O", "X", "W", "L", "A"}
                    << QStringList{"New game: 3 letters, 8 chances.",
                                   "O is in the word. O, hidden, hidden. 7 chances left.",
                                   "X is not in the word. O, hidden, hidden. 6 chances left.",
                                   "W is in the word. O, W, hidden. 5 chances left.",
                                   "box: Congratulations ! You won the game. ",
                                   "with the box: The word was Owl.",
                                   "No game is running."};
        *row("lost") << "Owl" << input
                     << QStringList{"New Game", "W", "A", "B", "C", "D", "E", "F", "G", "H"}
                     << QStringList{"New game: 3 letters, 8 chances.",
                                    "W is in the word. hidden, W, hidden. 7 chances left.",
                                    "A is not in the word. hidden, W, hidden. 6 chances left.",
                                    "B is not in the word. hidden, W, hidden. 5 chances left.",
                                    "C is not in the word. hidden, W, hidden. 4 chances left.",
                                    "D is not in the word. hidden, W, hidden. 3 chances left.",
                                    "E is not in the word. hidden, W, hidden. 2 chances left.",
                                    "F is not in the word. hidden, W, hidden. 1 chance left.",
                                    "box: Sorry ! You lose the game ... ",
                                    "with the box: The word was Owl.",
                                    "No game is running."};
        *row("two words") << "ICE AGE" << input << QStringList{"New Game", "E"}
                          << QStringList{"New game: 6 letters, 12 chances.",
                                         "E is in the word. hidden, hidden, E, space, hidden, "
                                         "hidden, E. 11 chances left."};
    }
    // A tile already played is out of reach of clicks and presses; its key
    // is said to be played, as often as it is typed.
    QTest::newRow("repeated key") << "PLANT"
                                  << "key" << QStringList{"New Game", "P", "key P", "key P", "Z"}
                                  << QStringList{newPlant, rightP, "P was already guessed.",
                                                 "P was already guessed.",
                                                 "Z is not in the word. P, hidden, hidden, "
                                                 "hidden, hidden. 8 chances left."};
    QTest::newRow("new game again")
        << "PLANT"
        << "click" << QStringList{"New Game", "P", "New Game, Yes"}
        << QStringList{newPlant, rightP, "box: Do you want to close the current game ?", newPlant};
}

void tst_Accessibility::eachStepIsSpoken()
{
    QFETCH(QString, word);
    QFETCH(QString, input);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, spoken);
    MessageSpy spy;
    spy.onShow = hearBox;
    GameWindow game;
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", word}));
    QWidget *focused = game.form.focusWidget();
    const Listening listening;
    for (const QString &step : steps)
        playStep(game, spy, step, input);
    QCOMPARE(heard, spoken);
    // Spoken, whatever has focus, and the focus left where it was.
    QCOMPARE(game.form.focusWidget(), focused);
}

void tst_Accessibility::failureReasonIsHeard()
{
    // New Game without a word file: the reason under the box's text is read
    // with it.
    MessageSpy spy;
    spy.onShow = hearBox;
    GameWindow game;
    const Listening listening;
    game.click("newGameButton");
    QCOMPARE(heard, (QStringList{"box: Sorry ! An unexpected error occured.",
                                 "under the box: Cannot open the word file " +
                                     GameSetup::WordFilePath + ": No such file or directory."}));
}

void tst_Accessibility::buttonsAreNamedAndDescribed()
{
    MessageSpy spy;
    GameWindow game;
    for (const char *name :
         {"newGameButton", "addWordButton", "settingsButton", "aboutButton", "quitButton"}) {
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
    QTest::newRow("Add Word") << "addWordButton"
                              << "AddWordDialog"
                              << QStringList{"wordBox", "categoryList", "confirmButton",
                                             "cancelButton"}
                              << QStringList{"Word", "Category :", "Add Word", "Cancel"};
    QTest::newRow("Settings") << "settingsButton"
                              << "SettingsDialog"
                              << QStringList{"optSmall", "optRandom", "categoryList",
                                             "confirmButton", "cancelButton"}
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
        if (controls[i] == "categoryList") {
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
    QCOMPARE(reached.mid(0, 5), QStringList({"addWordButton", "settingsButton", "aboutButton",
                                             "quitButton", "newGameButton"}));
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
    QCOMPARE(game.caption("wordDisplay"), QStringLiteral("???"));
    QCOMPARE(game.caption("chancesCaption"), QStringLiteral("7"));
    QCOMPARE(game.caption("wrongCaption"), QStringLiteral("1"));
    QCOMPARE(spy.beeps, 0);
    QVERIFY(spy.shown.isEmpty());
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
