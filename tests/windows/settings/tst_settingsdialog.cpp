/*
 * Drives the game's Settings dialog with simulated clicks and key presses and checks what it shows
 * and what it stores. A test sets up a message spy and a main window, may preset the window's
 * settings, and then opens the dialog through SettingsControls, which finds its parts by object
 * name. Presets have to come before that, because the dialog shows the settings it finds as it
 * opens. The test then compares the dialog, the recorded messages and the main window's settings,
 * and leaves no window open for cleanup to find.
 */
#include "support/dialogwindows.h"

#include "windows/settings/settingsdialog.h"

#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

// Qt Test runs the private slots as tests, in the order declared here. A slot ending in _data
// fills the table for the test of the same name, which then runs once per row, so the two names
// have to change together.
class tst_SettingsDialog : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this by its name after each test function and each data row, also after one
    // that failed.
    void cleanup();
    void opensWithTheDefaults();
    void looksAsDesigned();
    void controls_data();
    void controls();
    void opensWithTheStoredSettings_data();
    void opensWithTheStoredSettings();
    void confirmStoresTheChoice_data();
    void confirmStoresTheChoice();
    void confirmWithoutChange();
    void cancelKeepsTheSettings();
    void noCategoryChosen();
    void listOnlyOffersTheCategories();
    void tabOrder();
    void enterRightAfterOpeningCancels();
    void enterAfterMovingTheFocusConfirms_data();
    void enterAfterMovingTheFocusConfirms();
    void escapeDoesNothing();
    void secondClickKeepsUnconfirmedChoices();
};

namespace {

// The message after a confirmed change, whether or not a value differs from before. Tests compare
// it whole, so the space before the exclamation mark counts.
const ShownMessage changed{QMessageBox::Information, QStringLiteral("Tamvory !"),
                           QStringLiteral("Game settings has been changed successfully !"),
                           QMessageBox::Ok, QMessageBox::NoButton};
// The message when Change Settings is pressed with no entry selected in the list. The dialog then
// stays open and stores nothing.
const ShownMessage noCategory{QMessageBox::Critical, QStringLiteral("Error !"),
                              QStringLiteral("Please select a category first !"), QMessageBox::Ok,
                              QMessageBox::NoButton};

// The object names of the four radio buttons, from top to bottom in the dialog. The helper
// selected() looks at these names alone, so an option missing here would go unseen.
const QStringList optionNames = {"optSmall", "optMedium", "optLong", "optRandom"};

// The Settings dialog, open on a main window.
struct SettingsControls
{
    // Members are initialised in the order they are declared, not as listed here, so dialog has to
    // stay the first field: the lookups after it search inside it. Creating a second instance
    // while the dialog is open leads to the same dialog, not to a new one.
    explicit SettingsControls(GameWindow &game)
        : dialog(openDialog<SettingsDialog>(game, "settingsButton")),
          categoryList(part<QComboBox>(dialog, "categoryList")),
          confirmButton(part<QPushButton>(dialog, "confirmButton")),
          cancelButton(part<QPushButton>(dialog, "cancelButton"))
    {
    }
    QRadioButton *option(const QString &name)
    {
        // The name goes through Latin-1 because part takes a narrow string; the object names used
        // here are plain ASCII, so nothing is lost.
        return part<QRadioButton>(dialog, name.toLatin1());
    }
    // The one option selected, by name.
    QString selected()
    {
        // Gathers every checked option instead of stopping at the first. No selection gives an
        // empty string, and two at once would give something like "optSmall+optLong", so a
        // comparison with a single name fails in both cases and shows what was found.
        QStringList names;
        for (const QString &name : optionNames) {
            if (option(name)->isChecked())
                names << name;
        }
        return names.join(u'+');
    }
    // A click on the option's round mark, where any option takes it.
    void pick(const QString &name)
    {
        // The click lands 6 pixels from the left edge at half the height, for example at (6, 8) on
        // an option 17 pixels high. The comparison afterwards proves that the click took effect;
        // if it fails, it returns from this helper only, and the calling test runs on with the
        // failure recorded.
        QRadioButton *button = option(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        QCOMPARE(selected(), name);
    }

    // These are plain pointers into a dialog that deletes itself after closing. They stay valid
    // until the event loop handles that deletion, so a test that lets events run after closing
    // watches the dialog through a QPointer instead.
    SettingsDialog *dialog;
    QComboBox *categoryList;
    QPushButton *confirmButton;
    QPushButton *cancelButton;
};

} // namespace

void tst_SettingsDialog::cleanup()
{
    // A dialog left open by one test could take the focus or the clicks of the next, so the tests
    // either close theirs or press a button that does.
    verifyNoWindowLeftOpen();
}

void tst_SettingsDialog::opensWithTheDefaults()
{
    MessageSpy spy;
    GameWindow game;
    SettingsControls settings(game);
    QVERIFY(settings.dialog->isVisible());
    // A new main window starts with Random and the first category, and no test above has stored
    // anything: each test has its own GameWindow.
    QCOMPARE(settings.selected(), QStringLiteral("optRandom"));
    QCOMPARE(settings.categoryList->currentText(), QStringLiteral("Simple Nouns and Verbs"));
    QCOMPARE(settings.categoryList->currentIndex(), 0);
    QVERIFY(spy.shown.isEmpty());
    settings.dialog->close();
}

void tst_SettingsDialog::looksAsDesigned()
{
    MessageSpy spy;
    GameWindow game;
    SettingsControls settings(game);
    SettingsDialog *dialog = settings.dialog;
    QCOMPARE(dialog->parentWidget(), &game.form);
    // A tool window stays above its parent and, not being modal, leaves the main window usable.
    // That is why a second click on the settings button is possible at all.
    QCOMPARE(dialog->windowType(), Qt::Tool);
    QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!dialog->isModal());
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Change Settings of the game."));
    QCOMPARE(dialog->size(), QSize(364, 285));
    // With no window frame the outer size equals the inner one; a title bar or border from the
    // window system would make the two differ.
    QCOMPARE(dialog->frameGeometry().size(), QSize(364, 285));
    // Equal minimum and maximum sizes mean that the dialog can't be resized, which the fixed
    // positions of its controls rely on.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QCOMPARE(dialog->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    const QRect owner = game.form.frameGeometry();
    const QRect placed = dialog->frameGeometry();
    // Compares the left margin with the right one. An odd remainder can't be halved, so one pixel
    // of difference is allowed: in an owner 801 pixels wide, a dialog of 364 leaves 437, which
    // splits into 218 and 219.
    QVERIFY(qAbs((placed.left() - owner.left()) - (owner.right() - placed.right())) <= 1);
    QVERIFY(qAbs((placed.top() - owner.top()) - (owner.bottom() - placed.bottom())) <= 1);
    QCOMPARE(QApplication::activeWindow(), dialog);
    settings.dialog->close();
}

void tst_SettingsDialog::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    // The frame around the dialog has no caption, so its row expects an empty text. The positions
    // in this table are relative to the dialog, in pixels.
    QTest::newRow("border") << "border"
                            << "" << QRect(1, 1, 360, 282);
    QTest::newRow("heading") << "heading"
                             << "Change Settings of the Game :" << QRect(24, 16, 273, 25);
    QTest::newRow("lengthTitle") << "lengthTitle"
                                 << "Word Length :" << QRect(24, 71, 105, 17);
    QTest::newRow("optSmall") << "optSmall"
                              << "Small  ( 3-4 Characters)" << QRect(136, 72, 161, 17);
    QTest::newRow("optMedium") << "optMedium"
                               << "Medium ( 5-9 Characters )" << QRect(136, 96, 161, 17);
    QTest::newRow("optLong") << "optLong"
                             << "Long ( Above 9 Characters )" << QRect(136, 120, 161, 17);
    QTest::newRow("optRandom") << "optRandom"
                               << "Random" << QRect(136, 144, 161, 17);
    QTest::newRow("categoryTitle") << "categoryTitle"
                                   << "Category :" << QRect(24, 185, 73, 17);
    QTest::newRow("categoryList") << "categoryList"
                                  << "Simple Nouns and Verbs" << QRect(136, 184, 185, 21);
    QTest::newRow("confirmButton") << "confirmButton"
                                   << "Change Settings" << QRect(64, 232, 105, 25);
    QTest::newRow("cancelButton") << "cancelButton"
                                  << "Cancel" << QRect(192, 232, 105, 25);
}

void tst_SettingsDialog::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    MessageSpy spy;
    GameWindow game;
    SettingsControls settings(game);
    QWidget *control = part(settings.dialog, name.toLatin1());
    QCOMPARE(control->geometry(), geometry);
    // A combo box has no property called "text", so its shown entry is read from "currentText".
    // For the border, which has no text property either, property() gives an invalid value that
    // turns into an empty string, as its row expects.
    const char *textProperty = qobject_cast<QComboBox *>(control) ? "currentText" : "text";
    QCOMPARE(control->property(textProperty).toString(), text);
    compareDialogLook(control, false);
    // The checks below run in the four option rows only; for other controls the cast gives null.
    if (auto *option = qobject_cast<QRadioButton *>(control)) {
        // Its background as drawn, at the far end of its caption.
        QCOMPARE(option->grab().toImage().pixelColor(option->width() - 1, 0),
                 QColor(0xE0, 0xE0, 0xE0));
        // Auto-exclusive buttons with the same parent uncheck one another, which is what keeps a
        // single option selected without a button group.
        QVERIFY(option->autoExclusive());
        // The whole caption shows.
        const int captionWidth =
            option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
            option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) +
            option->fontMetrics().horizontalAdvance(text);
        // The round mark, the gap after it and the caption have to fit into the 161 pixels of the
        // option, or the end of the caption would be cut off. On failure the needed width is
        // printed.
        QVERIFY2(captionWidth <= option->width(), qPrintable(QString::number(captionWidth)));
    }
    settings.dialog->close();
}

void tst_SettingsDialog::opensWithTheStoredSettings_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("option");
    QTest::newRow("Small") << "Small"
                           << "Animals and Insects"
                           << "optSmall";
    QTest::newRow("Medium") << "Medium"
                            << "Countries, Cities and Places"
                            << "optMedium";
    QTest::newRow("Long") << "Long"
                          << "Literature"
                          << "optLong";
    QTest::newRow("Random") << "Random"
                            << "Music, Drama and Shows"
                            << "optRandom";
}

void tst_SettingsDialog::opensWithTheStoredSettings()
{
    QFETCH(QString, length);
    QFETCH(QString, category);
    QFETCH(QString, option);
    MessageSpy spy;
    GameWindow game;
    // Set before the dialog opens, since that is when it reads the settings. The result of
    // lengthClassNamed is dereferenced at once, so a row may only use a length name that it knows.
    game.form.settings.length = *lengthClassNamed(length);
    game.form.settings.category = category;
    SettingsControls settings(game);
    QCOMPARE(settings.selected(), option);
    QCOMPARE(settings.categoryList->currentText(), category);
    settings.dialog->close();
}

void tst_SettingsDialog::confirmStoresTheChoice_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("length");
    QTest::newRow("Long, Science") << "optLong"
                                   << "Science"
                                   << "Long";
    QTest::newRow("Small, Sports") << "optSmall"
                                   << "Sports and Games"
                                   << "Small";
    QTest::newRow("Medium, Music") << "optMedium"
                                   << "Music, Drama and Shows"
                                   << "Medium";
    QTest::newRow("Random, Literature") << "optRandom"
                                        << "Literature"
                                        << "Random";
}

void tst_SettingsDialog::confirmStoresTheChoice()
{
    QFETCH(QString, option);
    QFETCH(QString, category);
    QFETCH(QString, length);
    MessageSpy spy;
    GameWindow game;
    SettingsControls settings(game);
    // A QPointer turns null when its object is deleted, so it can tell a dialog that is gone from
    // one that is merely hidden.
    const QPointer<SettingsDialog> dialog = settings.dialog;
    settings.pick(option);
    choose(settings.categoryList, category);
    QTest::mouseClick(settings.confirmButton, Qt::LeftButton);
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], changed);
    QCOMPARE(lengthClassName(game.form.settings.length), length);
    QCOMPARE(game.form.settings.category, category);
    // Closing hides the dialog at once but leaves its deletion to the event loop, so the pointer
    // may still be used here. Only after letEventsRun has it become null; the other order would
    // dereference null.
    QVERIFY(!dialog->isVisible());
    letEventsRun();
    QVERIFY(dialog.isNull());

    // The first dialog is gone, so this one is built anew and can know the choice only from the
    // main window's settings.
    SettingsControls reopened(game);
    QCOMPARE(reopened.selected(), option);
    QCOMPARE(reopened.categoryList->currentText(), category);
    reopened.dialog->close();
}

void tst_SettingsDialog::confirmWithoutChange()
{
    MessageSpy spy;
    GameWindow game;
    SettingsControls settings(game);
    // Confirming untouched defaults counts as a change like any other: the message appears, the
    // dialog closes and the same values are stored.
    QTest::mouseClick(settings.confirmButton, Qt::LeftButton);
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], changed);
    QVERIFY(!settings.dialog->isVisible());
    QCOMPARE(lengthClassName(game.form.settings.length), QStringLiteral("Random"));
    QCOMPARE(game.form.settings.category, QStringLiteral("Simple Nouns and Verbs"));
}

void tst_SettingsDialog::cancelKeepsTheSettings()
{
    MessageSpy spy;
    GameWindow game;
    // Values other than the defaults, so that a cancel which reset the settings would be noticed
    // as well as one that stored the new choice.
    game.form.settings.length = *lengthClassNamed(QStringLiteral("Medium"));
    game.form.settings.category = QStringLiteral("Religion");
    SettingsControls settings(game);
    const QPointer<SettingsDialog> dialog = settings.dialog;
    settings.pick(QStringLiteral("optLong"));
    choose(settings.categoryList, QStringLiteral("Science"));
    QTest::mouseClick(settings.cancelButton, Qt::LeftButton);
    // No message and unchanged settings together show that Cancel dropped both choices made above.
    QVERIFY(spy.shown.isEmpty());
    QVERIFY(!dialog->isVisible());
    QCOMPARE(lengthClassName(game.form.settings.length), QStringLiteral("Medium"));
    QCOMPARE(game.form.settings.category, QStringLiteral("Religion"));
    letEventsRun();
    QVERIFY(dialog.isNull());

    SettingsControls reopened(game);
    QCOMPARE(reopened.selected(), QStringLiteral("optMedium"));
    QCOMPARE(reopened.categoryList->currentText(), QStringLiteral("Religion"));
    reopened.dialog->close();
}

void tst_SettingsDialog::noCategoryChosen()
{
    MessageSpy spy;
    GameWindow game;
    // An empty name matches no entry of the list, so the dialog opens with index -1 and all 11
    // categories still on offer.
    game.form.settings.category.clear();
    SettingsControls settings(game);
    QCOMPARE(settings.categoryList->currentIndex(), -1);
    QCOMPARE(settings.categoryList->currentText(), QString());
    QCOMPARE(settings.categoryList->count(), 11);
    settings.pick(QStringLiteral("optLong"));
    QTest::mouseClick(settings.confirmButton, Qt::LeftButton);
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], noCategory);
    QVERIFY(settings.dialog->isVisible());
    // Nothing is stored, not even the length, which comes before the category.
    QCOMPARE(lengthClassName(game.form.settings.length), QStringLiteral("Random"));
    QCOMPARE(game.form.settings.category, QString());
    // The refused confirm also leaves the player's pick in the dialog, so the second attempt below
    // needs nothing but a category.
    QCOMPARE(settings.selected(), QStringLiteral("optLong"));

    // The same dialog goes on: with a category chosen, the confirm stores Long, picked before the
    // refusal, together with the new category.
    choose(settings.categoryList, QStringLiteral("Famous People"));
    QTest::mouseClick(settings.confirmButton, Qt::LeftButton);
    QCOMPARE(spy.shown.size(), 2);
    compareMessage(spy.shown[1], changed);
    QCOMPARE(lengthClassName(game.form.settings.length), QStringLiteral("Long"));
    QCOMPARE(game.form.settings.category, QStringLiteral("Famous People"));
    QVERIFY(!settings.dialog->isVisible());
}

void tst_SettingsDialog::listOnlyOffersTheCategories()
{
    MessageSpy spy;
    GameWindow game;
    SettingsControls settings(game);
    QComboBox *list = settings.categoryList;
    QVERIFY(!list->isEditable());
    QCOMPARE(list->lineEdit(), nullptr);
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    // Compares the order too, not just the names.
    QCOMPARE(entries, categoryNames);

    // Typed letters only pick an entry; the list stays as it is.
    QTest::keyClicks(list, QStringLiteral("xyz"));
    QTest::keyClick(list, Qt::Key_Delete);
    QTest::keyClick(list, Qt::Key_Backspace);
    // Which entry the letters reach is left open; it only has to be one of the categories, since a
    // list that can't be edited takes no text of its own.
    QVERIFY(categoryNames.contains(list->currentText()));
    QCOMPARE(list->count(), 11);
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->currentText(), QStringLiteral("Literature"));
    // Down on the last entry stays there and doesn't wrap round to the first.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentText(), QStringLiteral("Literature"));
    settings.dialog->close();
}

void tst_SettingsDialog::tabOrder()
{
    MessageSpy spy;
    GameWindow game;
    SettingsControls settings(game);
    QCOMPARE(focusName(), QStringLiteral("cancelButton"));

    // The order of the focus chain, the labels and the border left out.
    QStringList chain;
    // The focus chain is a ring through the widgets of the window, so the walk starts at Cancel
    // and ends when it comes back to it. It needs the do loop, as the start is also the end
    // condition.
    QWidget *widget = settings.cancelButton;
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != settings.cancelButton);
    QCOMPARE(chain, QStringList({"cancelButton", "categoryList", "confirmButton", "optSmall",
                                 "optMedium", "optLong", "optRandom"}));

    // The options make one stop for Tab; the arrow keys move among them.
    QStringList tabs;
    // Seven widgets take the focus, but the four options count as one stop, which leaves four
    // stops. The fifth press therefore shows that the round starts again, at the list.
    for (int i = 0; i < 5; ++i) {
        press(Qt::Key_Tab);
        tabs << focusName();
    }
    QCOMPARE(tabs, QStringList({"categoryList", "confirmButton", "optSmall", "cancelButton",
                                "categoryList"}));
    // Two steps back from the list: first to Cancel, then to the options, which are entered at
    // optSmall even though optRandom is the one selected.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("optSmall"));
    // From an option that isn't selected, an arrow key moves the focus only, so optRandom stays
    // chosen. After Space has chosen optMedium, the next arrow key moves the focus and the choice
    // together.
    press(Qt::Key_Down);
    QCOMPARE(focusName(), QStringLiteral("optMedium"));
    QCOMPARE(settings.selected(), QStringLiteral("optRandom"));
    press(Qt::Key_Space);
    QCOMPARE(settings.selected(), QStringLiteral("optMedium"));
    press(Qt::Key_Down);
    QCOMPARE(focusName(), QStringLiteral("optLong"));
    QCOMPARE(settings.selected(), QStringLiteral("optLong"));
    QVERIFY(spy.shown.isEmpty());
    settings.dialog->close();
}

void tst_SettingsDialog::enterRightAfterOpeningCancels()
{
    MessageSpy spy;
    GameWindow game;
    SettingsControls settings(game);
    // Return acts on the button with the focus, so this start position is what makes Enter cancel.
    QCOMPARE(focusName(), QStringLiteral("cancelButton"));
    press(Qt::Key_Return);
    // Change Settings would have said so.
    QVERIFY(spy.shown.isEmpty());
    QVERIFY(!settings.dialog->isVisible());
}

void tst_SettingsDialog::enterAfterMovingTheFocusConfirms_data()
{
    QTest::addColumn<QString>("clicked"); // an option clicked first, if any
    QTest::addColumn<int>("tabs");        // then Tab pressed so often
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("length");
    // The counts start at Cancel, which has the focus after opening: one Tab reaches the list, two
    // the Change Settings button, three the options. A row with a click needs no Tab, as the click
    // itself brings the focus to the option.
    QTest::newRow("list") << "" << 1 << "categoryList" << Qt::Key_Return << "Random";
    QTest::newRow("Change Settings") << "" << 2 << "confirmButton" << Qt::Key_Return << "Random";
    // The option that has the focus is not thereby chosen.
    QTest::newRow("option by Tab") << "" << 3 << "optSmall" << Qt::Key_Return << "Random";
    QTest::newRow("option by click") << "optLong" << 0 << "optLong" << Qt::Key_Return << "Long";
    QTest::newRow("keypad Enter") << "optMedium" << 0 << "optMedium" << Qt::Key_Enter << "Medium";
}

void tst_SettingsDialog::enterAfterMovingTheFocusConfirms()
{
    QFETCH(QString, clicked);
    QFETCH(int, tabs);
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    QFETCH(QString, length);
    MessageSpy spy;
    GameWindow game;
    SettingsControls settings(game);
    // Every row expects this category to be stored. Choosing it here must leave the focus where it
    // was, or the Tab counts of the rows would be off.
    choose(settings.categoryList, QStringLiteral("Religion"));
    if (!clicked.isEmpty())
        settings.pick(clicked);
    for (int i = 0; i < tabs; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focusName(), focus);
    // The Enter key of the number pad arrives with the keypad modifier, Return without it, so both
    // are sent as a keyboard would send them.
    press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], changed);
    QVERIFY(!settings.dialog->isVisible());
    QCOMPARE(lengthClassName(game.form.settings.length), length);
    QCOMPARE(game.form.settings.category, QStringLiteral("Religion"));
}

void tst_SettingsDialog::escapeDoesNothing()
{
    MessageSpy spy;
    GameWindow game;
    SettingsControls settings(game);
    // Four rounds try Escape at all four Tab stops: Cancel, the list, Change Settings and the
    // options. Events run after each press, so that a close or deletion put off until later would
    // show too.
    for (int tab = 0; tab < 4; ++tab) {
        press(Qt::Key_Escape);
        letEventsRun();
        QVERIFY2(settings.dialog->isVisible(), qPrintable(focusName()));
        press(Qt::Key_Tab);
    }
    QVERIFY(spy.shown.isEmpty());
    settings.dialog->close();
}

void tst_SettingsDialog::secondClickKeepsUnconfirmedChoices()
{
    MessageSpy spy;
    GameWindow game;
    SettingsControls settings(game);
    settings.pick(QStringLiteral("optSmall"));
    choose(settings.categoryList, QStringLiteral("Computers and IT"));
    // Opens through the settings button again while the first dialog is still there, and has to
    // get that same dialog with its unconfirmed choices.
    SettingsControls again(game);
    QCOMPARE(again.dialog, settings.dialog);
    QCOMPARE(again.selected(), QStringLiteral("optSmall"));
    QCOMPARE(again.categoryList->currentText(), QStringLiteral("Computers and IT"));
    // The choices live in the dialog alone until they are confirmed.
    QCOMPARE(lengthClassName(game.form.settings.length), QStringLiteral("Random"));
    QCOMPARE(game.form.settings.category, QStringLiteral("Simple Nouns and Verbs"));
    QVERIFY(spy.shown.isEmpty());
    settings.dialog->close();
}

// Supplies main with a QApplication, which the widgets need, and runs the tests. The class is
// declared in a source file, so its moc output has to be included below.
QTEST_MAIN(tst_SettingsDialog)
#include "tst_settingsdialog.moc"
