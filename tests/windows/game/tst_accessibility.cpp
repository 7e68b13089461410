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

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
