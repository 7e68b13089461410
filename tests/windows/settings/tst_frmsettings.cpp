/*
 * Drives the Settings dialog by simulated clicks and key presses, and checks its look, its focus
 * order and the game settings it leaves behind. A test sets up a MessageSpy, then a GameWindow,
 * then a SettingsDialog, which opens the dialog and finds its controls by object name. The state
 * they share is game.form.settings: the dialog is filled from it on opening, so a test that needs
 * other starting values writes them there first. Change Settings writes the choice back and closes
 * the dialog, while Cancel closes it without writing. What the player was told is read from
 * spy.shown.
 */
#include "support/dialogwindows.h"

#include "windows/settings/frmsettings.h"

#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

class tst_FrmSettings : public QObject
{
    Q_OBJECT
private slots:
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

// Expected after every accepted confirmation, even one that changes nothing, as
// confirmWithoutChange() shows.
const ShownMessage changed{QMessageBox::Information, QStringLiteral("Tamvory !"),
                           QStringLiteral("Game settings has been changed successfully !"),
                           QMessageBox::Ok, QMessageBox::NoButton};
// Expected in place of the message above when no category is selected; the dialog then stays open
// and nothing is stored.
const ShownMessage noCategory{QMessageBox::Critical, QStringLiteral("Error !"),
                              QStringLiteral("Please select a category first !"), QMessageBox::Ok,
                              QMessageBox::NoButton};

// Object names of the radio buttons, used both to find them and to report which one is selected,
// so they must match the names in the dialog.
const QStringList optionNames = {"optSmall", "optMedium", "optLong", "optRandom"};

// The Settings dialog, open on a main window.
struct SettingsDialog
{
    // Opens the dialog as part of construction, so the stored settings must be in place before
    // this runs. The wrapper does not own the dialog: a test has to close it, and the pointers
    // below dangle once the closed dialog has been deleted.
    explicit SettingsDialog(GameWindow &game)
        : dialog(openDialog<frmSettings>(game, "cmdSettings")),
          CategoryCombo(part<QComboBox>(dialog, "CategoryCombo")),
          Command1(part<QPushButton>(dialog, "Command1")),
          cmdCancel(part<QPushButton>(dialog, "cmdCancel"))
    {
    }
    QRadioButton *option(const QString &name)
    {
        return part<QRadioButton>(dialog, name.toLatin1());
    }
    // The one option selected, by name.
    QString selected()
    {
        // All checked options are gathered rather than the first one found, so a broken exclusion
        // shows up: optSmall and optLong both checked would give "optSmall+optLong", and none
        // checked gives an empty string. Neither equals a single expected name.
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
        QRadioButton *button = option(name);
        // The options are 17 pixels high, so the click lands at (6, 8), near the left edge. A
        // click at the centre of the widget could miss a short caption such as "Random".
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        // A failure here is recorded for the running test but returns only from pick(); the test
        // itself goes on with its next statement.
        QCOMPARE(selected(), name);
    }

    frmSettings *dialog;
    QComboBox *CategoryCombo;
    QPushButton *Command1;
    QPushButton *cmdCancel;
};

} // namespace

// Qt Test calls this after each test function and after each row of a data-driven one. A test that
// forgets to close its dialog therefore fails here, instead of leaving a window that disturbs the
// focus checks of the next one.
void tst_FrmSettings::cleanup()
{
    verifyNoWindowLeftOpen();
}

void tst_FrmSettings::opensWithTheDefaults()
{
    MessageSpy spy;
    GameWindow game;
    SettingsDialog settings(game);
    QVERIFY(settings.dialog->isVisible());
    // With nothing stored by the test, these are the values a new game starts with: Random, and
    // the first entry of the category list.
    QCOMPARE(settings.selected(), QStringLiteral("optRandom"));
    QCOMPARE(settings.CategoryCombo->currentText(), QStringLiteral("Simple Nouns and Verbs"));
    QCOMPARE(settings.CategoryCombo->currentIndex(), 0);
    QVERIFY(spy.shown.isEmpty());
    settings.dialog->close();
}

void tst_FrmSettings::looksAsDesigned()
{
    MessageSpy spy;
    GameWindow game;
    SettingsDialog settings(game);
    frmSettings *dialog = settings.dialog;
    QCOMPARE(dialog->parentWidget(), &game.form);
    QCOMPARE(dialog->windowType(), Qt::Tool);
    QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!dialog->isModal());
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Change Settings of the game."));
    QCOMPARE(dialog->size(), QSize(364, 285));
    // Equal to the size without the frame, so the window system adds no border or title bar. Equal
    // minimum and maximum sizes in the next check mean that the player cannot resize the dialog.
    QCOMPARE(dialog->frameGeometry().size(), QSize(364, 285));
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QCOMPARE(dialog->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    // The dialog must be centred on the main window. The gaps on opposite sides may differ by one
    // pixel, since an odd remainder cannot be halved: an owner 601 pixels wide leaves 601 - 364 =
    // 237, which splits into 118 and 119.
    const QRect owner = game.form.frameGeometry();
    const QRect placed = dialog->frameGeometry();
    QVERIFY(qAbs((placed.left() - owner.left()) - (owner.right() - placed.right())) <= 1);
    QVERIFY(qAbs((placed.top() - owner.top()) - (owner.bottom() - placed.bottom())) <= 1);
    QCOMPARE(QApplication::activeWindow(), dialog);
    settings.dialog->close();
}

void tst_FrmSettings::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    // The rectangles are relative to each control's parent widget, in pixels. The text is the
    // control's own caption, or the current entry in the case of the list.
    QTest::newRow("Shape1") << "Shape1"
                            << "" << QRect(1, 1, 360, 282);
    QTest::newRow("Label1") << "Label1"
                            << "Change Settings of the Game :" << QRect(24, 16, 273, 25);
    QTest::newRow("Label2") << "Label2"
                            << "Word Length :" << QRect(24, 71, 105, 17);
    QTest::newRow("optSmall") << "optSmall"
                              << "Small  ( 3-4 Characters)" << QRect(136, 72, 161, 17);
    QTest::newRow("optMedium") << "optMedium"
                               << "Medium ( 5-9 Characters )" << QRect(136, 96, 161, 17);
    QTest::newRow("optLong") << "optLong"
                             << "Long ( Above 9 Characters )" << QRect(136, 120, 161, 17);
    QTest::newRow("optRandom") << "optRandom"
                               << "Random" << QRect(136, 144, 161, 17);
    QTest::newRow("Label3") << "Label3"
                            << "Category :" << QRect(24, 185, 73, 17);
    QTest::newRow("CategoryCombo") << "CategoryCombo"
                                   << "Simple Nouns and Verbs" << QRect(136, 184, 185, 21);
    QTest::newRow("Command1") << "Command1"
                              << "Change Settings" << QRect(64, 232, 105, 25);
    QTest::newRow("cmdCancel") << "cmdCancel"
                               << "Cancel" << QRect(192, 232, 105, 25);
}

void tst_FrmSettings::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    MessageSpy spy;
    GameWindow game;
    SettingsDialog settings(game);
    QWidget *control = part(settings.dialog, name.toLatin1());
    QCOMPARE(control->geometry(), geometry);
    // A combo box has no "text" property; its shown entry is "currentText". A property that a
    // control lacks reads as an invalid QVariant, whose string is empty, and so agrees with the
    // empty text expected of Shape1.
    const char *textProperty = qobject_cast<QComboBox *>(control) ? "currentText" : "text";
    QCOMPARE(control->property(textProperty).toString(), text);
    compareDialogLook(control, false);
    if (auto *option = qobject_cast<QRadioButton *>(control)) {
        // Its background as drawn, at the far end of its caption.
        QCOMPARE(option->grab().toImage().pixelColor(option->width() - 1, 0),
                 QColor(0xE0, 0xE0, 0xE0));
        // Without this, options under the same parent could be checked together, and selected()
        // would report more than one name.
        QVERIFY(option->autoExclusive());
        // The whole caption shows.
        const int captionWidth =
            option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
            option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) +
            option->fontMetrics().horizontalAdvance(text);
        // The round mark, the gap after it and the caption must fit into the option's 161 pixels,
        // measured with the style and font in use. On failure the message gives the width needed.
        QVERIFY2(captionWidth <= option->width(), qPrintable(QString::number(captionWidth)));
    }
    settings.dialog->close();
}

void tst_FrmSettings::opensWithTheStoredSettings_data()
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

void tst_FrmSettings::opensWithTheStoredSettings()
{
    QFETCH(QString, length);
    QFETCH(QString, category);
    QFETCH(QString, option);
    MessageSpy spy;
    GameWindow game;
    // The length name is dereferenced unchecked, so each row must use a name that
    // lengthClassNamed() knows. Both values are set before the dialog is built, because it takes
    // them over as it opens.
    game.form.settings.length = *lengthClassNamed(length);
    game.form.settings.category = category;
    SettingsDialog settings(game);
    QCOMPARE(settings.selected(), option);
    QCOMPARE(settings.CategoryCombo->currentText(), category);
    settings.dialog->close();
}

void tst_FrmSettings::confirmStoresTheChoice_data()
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

void tst_FrmSettings::confirmStoresTheChoice()
{
    QFETCH(QString, option);
    QFETCH(QString, category);
    QFETCH(QString, length);
    MessageSpy spy;
    GameWindow game;
    SettingsDialog settings(game);
    // A QPointer becomes null when the dialog is deleted, which lets the test check the deletion
    // itself. A raw pointer could not tell.
    const QPointer<frmSettings> dialog = settings.dialog;
    settings.pick(option);
    choose(settings.CategoryCombo, category);
    QTest::mouseClick(settings.Command1, Qt::LeftButton);
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], changed);
    QCOMPARE(lengthClassName(game.form.settings.length), length);
    QCOMPARE(game.form.settings.category, category);
    // Closing hides the dialog at once, but WA_DeleteOnClose only schedules the deletion. The
    // object is still there to be asked until letEventsRun() lets the event loop carry the
    // deletion out.
    QVERIFY(!dialog->isVisible());
    letEventsRun();
    QVERIFY(dialog.isNull());

    // The first dialog is gone by now, so the choice can only have come back through the stored
    // settings, not from controls that were left as they were.
    SettingsDialog reopened(game);
    QCOMPARE(reopened.selected(), option);
    QCOMPARE(reopened.CategoryCombo->currentText(), category);
    reopened.dialog->close();
}

void tst_FrmSettings::confirmWithoutChange()
{
    MessageSpy spy;
    GameWindow game;
    SettingsDialog settings(game);
    QTest::mouseClick(settings.Command1, Qt::LeftButton);
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], changed);
    // The raw pointer may still be used here because the deletion waits for the event loop.
    // Running events between the click and this line would leave it dangling.
    QVERIFY(!settings.dialog->isVisible());
    QCOMPARE(lengthClassName(game.form.settings.length), QStringLiteral("Random"));
    QCOMPARE(game.form.settings.category, QStringLiteral("Simple Nouns and Verbs"));
}

void tst_FrmSettings::cancelKeepsTheSettings()
{
    MessageSpy spy;
    GameWindow game;
    // Starting values other than the defaults, so that the test would also notice a Cancel that
    // resets the settings to Random and the first category.
    game.form.settings.length = *lengthClassNamed(QStringLiteral("Medium"));
    game.form.settings.category = QStringLiteral("Religion");
    SettingsDialog settings(game);
    const QPointer<frmSettings> dialog = settings.dialog;
    settings.pick(QStringLiteral("optLong"));
    choose(settings.CategoryCombo, QStringLiteral("Science"));
    QTest::mouseClick(settings.cmdCancel, Qt::LeftButton);
    QVERIFY(spy.shown.isEmpty());
    QVERIFY(!dialog->isVisible());
    QCOMPARE(lengthClassName(game.form.settings.length), QStringLiteral("Medium"));
    QCOMPARE(game.form.settings.category, QStringLiteral("Religion"));
    letEventsRun();
    QVERIFY(dialog.isNull());

    SettingsDialog reopened(game);
    QCOMPARE(reopened.selected(), QStringLiteral("optMedium"));
    QCOMPARE(reopened.CategoryCombo->currentText(), QStringLiteral("Religion"));
    reopened.dialog->close();
}

void tst_FrmSettings::noCategoryChosen()
{
    MessageSpy spy;
    GameWindow game;
    game.form.settings.category.clear();
    SettingsDialog settings(game);
    // An empty category matches no entry, so the list opens with none selected, although its 11
    // entries are there to choose from.
    QCOMPARE(settings.CategoryCombo->currentIndex(), -1);
    QCOMPARE(settings.CategoryCombo->currentText(), QString());
    QCOMPARE(settings.CategoryCombo->count(), 11);
    settings.pick(QStringLiteral("optLong"));
    QTest::mouseClick(settings.Command1, Qt::LeftButton);
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], noCategory);
    QVERIFY(settings.dialog->isVisible());
    // Nothing is stored, not even the length, which comes before the category.
    QCOMPARE(lengthClassName(game.form.settings.length), QStringLiteral("Random"));
    QCOMPARE(game.form.settings.category, QString());
    QCOMPARE(settings.selected(), QStringLiteral("optLong"));

    // The same dialog is still open and keeps the option picked before the refusal, so choosing a
    // category is enough: the second confirmation stores Long as well. Its message is the second
    // in the spy's list, at index 1.
    choose(settings.CategoryCombo, QStringLiteral("Famous People"));
    QTest::mouseClick(settings.Command1, Qt::LeftButton);
    QCOMPARE(spy.shown.size(), 2);
    compareMessage(spy.shown[1], changed);
    QCOMPARE(lengthClassName(game.form.settings.length), QStringLiteral("Long"));
    QCOMPARE(game.form.settings.category, QStringLiteral("Famous People"));
    QVERIFY(!settings.dialog->isVisible());
}

void tst_FrmSettings::listOnlyOffersTheCategories()
{
    MessageSpy spy;
    GameWindow game;
    SettingsDialog settings(game);
    QComboBox *list = settings.CategoryCombo;
    QVERIFY(!list->isEditable());
    QCOMPARE(list->lineEdit(), nullptr);
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    // Compares order as well as content, so a category that is added, dropped or moved in the list
    // alone fails here.
    QCOMPARE(entries, categoryNames);

    // Typed letters only pick an entry; the list stays as it is.
    QTest::keyClicks(list, QStringLiteral("xyz"));
    QTest::keyClick(list, Qt::Key_Delete);
    QTest::keyClick(list, Qt::Key_Backspace);
    QVERIFY(categoryNames.contains(list->currentText()));
    QCOMPARE(list->count(), 11);
    // End goes to the last entry, and Down from there must stay on it rather than wrap round to
    // the first.
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->currentText(), QStringLiteral("Literature"));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentText(), QStringLiteral("Literature"));
    settings.dialog->close();
}

void tst_FrmSettings::tabOrder()
{
    MessageSpy spy;
    GameWindow game;
    SettingsDialog settings(game);
    QCOMPARE(focusName(), QStringLiteral("cmdCancel"));

    // The order of the focus chain, the labels and the border left out.
    QStringList chain;
    QWidget *widget = settings.cmdCancel;
    // The focus chain is a ring, so the walk ends when it is back at cmdCancel. The test comes
    // after the body because the walk also starts there; a plain while loop would stop before its
    // first step.
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != settings.cmdCancel);
    QCOMPARE(chain, QStringList({"cmdCancel", "CategoryCombo", "Command1", "optSmall", "optMedium",
                                 "optLong", "optRandom"}));

    // The options make one stop for Tab; the arrow keys move among them.
    QStringList tabs;
    // The fourth press returns to cmdCancel and the fifth shows that the round starts again. Tab
    // stops at optSmall although optRandom is the one selected.
    for (int i = 0; i < 5; ++i) {
        press(Qt::Key_Tab);
        tabs << focusName();
    }
    QCOMPARE(tabs,
             QStringList({"CategoryCombo", "Command1", "optSmall", "cmdCancel", "CategoryCombo"}));
    // Two steps back from CategoryCombo, over cmdCancel, to optSmall.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("optSmall"));
    // An arrow key moves the selection along only if the option it leaves is selected. optSmall is
    // not, so only the focus moves and optRandom stays selected. After Space has selected
    // optMedium, the next Down selects optLong as well.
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

void tst_FrmSettings::enterRightAfterOpeningCancels()
{
    MessageSpy spy;
    GameWindow game;
    SettingsDialog settings(game);
    // Return acts on the control that has the focus, so the outcome below means something only if
    // Cancel has it.
    QCOMPARE(focusName(), QStringLiteral("cmdCancel"));
    press(Qt::Key_Return);
    // Change Settings would have said so.
    QVERIFY(spy.shown.isEmpty());
    QVERIFY(!settings.dialog->isVisible());
}

void tst_FrmSettings::enterAfterMovingTheFocusConfirms_data()
{
    QTest::addColumn<QString>("clicked"); // an option clicked first, if any
    QTest::addColumn<int>("tabs");        // then Tab pressed so often
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("length");
    // Tabs are counted from cmdCancel, which has the focus on opening: one reaches CategoryCombo,
    // two Command1 and three optSmall. Rows with a clicked option need none, as the click itself
    // brings the focus there.
    QTest::newRow("list") << "" << 1 << "CategoryCombo" << Qt::Key_Return << "Random";
    QTest::newRow("Change Settings") << "" << 2 << "Command1" << Qt::Key_Return << "Random";
    // The option that has the focus is not thereby chosen.
    QTest::newRow("option by Tab") << "" << 3 << "optSmall" << Qt::Key_Return << "Random";
    QTest::newRow("option by click") << "optLong" << 0 << "optLong" << Qt::Key_Return << "Long";
    QTest::newRow("keypad Enter") << "optMedium" << 0 << "optMedium" << Qt::Key_Enter << "Medium";
}

void tst_FrmSettings::enterAfterMovingTheFocusConfirms()
{
    QFETCH(QString, clicked);
    QFETCH(int, tabs);
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    QFETCH(QString, length);
    MessageSpy spy;
    GameWindow game;
    SettingsDialog settings(game);
    // This has to leave the focus on cmdCancel, or the rows that count Tabs would end on the wrong
    // control. A category other than the default also proves that Enter stores the choice rather
    // than just closing the dialog.
    choose(settings.CategoryCombo, QStringLiteral("Religion"));
    if (!clicked.isEmpty())
        settings.pick(clicked);
    for (int i = 0; i < tabs; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focusName(), focus);
    // The keypad's Enter carries the keypad modifier, as it does when it comes from a keyboard.
    press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], changed);
    QVERIFY(!settings.dialog->isVisible());
    QCOMPARE(lengthClassName(game.form.settings.length), length);
    QCOMPARE(game.form.settings.category, QStringLiteral("Religion"));
}

void tst_FrmSettings::escapeDoesNothing()
{
    MessageSpy spy;
    GameWindow game;
    SettingsDialog settings(game);
    // One round of the Tab stops: cmdCancel, CategoryCombo, Command1 and optSmall. Events run
    // after each Escape so that a close put off to the event loop would be noticed, and a failure
    // names the control that had the focus.
    for (int tab = 0; tab < 4; ++tab) {
        press(Qt::Key_Escape);
        letEventsRun();
        QVERIFY2(settings.dialog->isVisible(), qPrintable(focusName()));
        press(Qt::Key_Tab);
    }
    QVERIFY(spy.shown.isEmpty());
    settings.dialog->close();
}

void tst_FrmSettings::secondClickKeepsUnconfirmedChoices()
{
    MessageSpy spy;
    GameWindow game;
    SettingsDialog settings(game);
    settings.pick(QStringLiteral("optSmall"));
    choose(settings.CategoryCombo, QStringLiteral("Computers and IT"));
    // Opening again while the dialog is still open must yield the same object. A new one would be
    // filled from the stored settings and show Random and the first category, losing what the
    // player had picked.
    SettingsDialog again(game);
    QCOMPARE(again.dialog, settings.dialog);
    QCOMPARE(again.selected(), QStringLiteral("optSmall"));
    QCOMPARE(again.CategoryCombo->currentText(), QStringLiteral("Computers and IT"));
    // The choices live only in the open dialog; opening it a second time must not store them.
    QCOMPARE(lengthClassName(game.form.settings.length), QStringLiteral("Random"));
    QCOMPARE(game.form.settings.category, QStringLiteral("Simple Nouns and Verbs"));
    QVERIFY(spy.shown.isEmpty());
    settings.dialog->close();
}

QTEST_MAIN(tst_FrmSettings)
#include "tst_frmsettings.moc"
