/*
 * Lets the player change the length class and category held in a GameSettings object that belongs
 * to the caller. The constructor builds the controls and then sets them from that object. From
 * there on the controls hold the player's choice alone: the settings are written only when a
 * confirm finds a category chosen, so cancelling needs no undo. A confirm without a category, or
 * one that throws, leaves the dialog open for another try.
 */
#include "windows/settings/settingsdialog.h"

#include "rules/worddb/wordlengths.h"
#include "windows/parts/dialogparts.h"
#include "windows/parts/notify.h"
#include "windows/parts/standardcolours.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using DialogParts::LabelKind;

SettingsDialog::SettingsDialog(QWidget *owner, GameSettings &chosen)
    : QDialog(owner), settings(chosen)
{
    // The controls must exist first: showSettings() works through the pointers that
    // buildControls() fills in.
    buildControls();
    showSettings();
}

void SettingsDialog::buildControls()
{
    DialogParts::makeBorderless(this, "SettingsDialog", tr("Change Settings of the game."),
                                QSize(5460, 4275), QRect(20, 20, 5400, 4230));
    DialogParts::addLabel(this, "heading", tr("Change Settings of the Game :"), LabelKind::Heading,
                          twipsRect(360, 240, 4095, 375));
    DialogParts::addLabel(this, "lengthTitle", tr("Word Length :"), LabelKind::Field,
                          twipsRect(360, 1065, 1575, 255));

    const auto addOption = [this](const char *name, const QString &text, int top) {
        auto *option = new QRadioButton(text, this);
        option->setObjectName(QString::fromLatin1(name));
        // In pixels the left edge is (2040 + 7) / 15 = 136, and the tops from 1080 to 2160, 360
        // twips apart, fall 24 pixels apart.
        option->setGeometry(twipsRect(2040, top, 2415, 255));
        useStandardColours(option);
        // A button fills its background with the button colour.
        QPalette palette = option->palette();
        // The palette copied here already carries the standard colours, which leave the Button
        // role alone; a copy taken before useStandardColours() would put the old ones back.
        palette.setColor(QPalette::Button, DialogParts::dialogGrey);
        option->setPalette(palette);
        option->setAutoFillBackground(true);
        return option;
    };
    // Options that share a parent form one group: picking one clears the others.
    const LengthClassInfo &small = lengthClassInfo(LengthClass::Small);
    const LengthClassInfo &medium = lengthClassInfo(LengthClass::Medium);
    optSmall = addOption(
        "optSmall", tr("Small  ( %1-%2 Characters)").arg(small.shortest).arg(small.longest), 1080);
    optMedium =
        addOption("optMedium",
                  tr("Medium ( %1-%2 Characters )").arg(medium.shortest).arg(medium.longest), 1440);
    // "Above" excludes the number it names, hence the 1 taken off: a shortest length of 9 would
    // read "Above 8".
    optLong = addOption(
        "optLong",
        tr("Long ( Above %1 Characters )").arg(lengthClassInfo(LengthClass::Long).shortest - 1),
        1800);
    optRandom = addOption("optRandom", shownLengthClassName(LengthClass::Random), 2160);
    // One option is thus checked from the start, and stays so if the settings match none of the
    // four.
    optRandom->setChecked(true);

    QLabel *categoryLabel = DialogParts::addLabel(
        this, "categoryTitle", tr("Category :"), LabelKind::Field, twipsRect(360, 2775, 1095, 255));
    categoryList = DialogParts::addCategoryList(this, twipsRect(2040, 2760, 2775, 315));
    confirmButton = DialogParts::addGreyButton(this, "confirmButton", tr("Change Settings"),
                                               twipsRect(960, 3480, 1575, 375));
    confirmButton->setDefault(true);
    cancelButton = DialogParts::addGreyButton(this, "cancelButton", tr("Cancel"),
                                              twipsRect(2880, 3480, 1575, 375));
    connect(confirmButton, &QPushButton::clicked, this, &SettingsDialog::confirmClicked);
    connect(cancelButton, &QPushButton::clicked, this, &SettingsDialog::cancelClicked);

    // Screen readers name the list by the label it is the buddy of.
    categoryLabel->setBuddy(categoryList);
    categoryList->setAccessibleDescription(
        tr("The category that the next games draw their words from"));
    confirmButton->setAccessibleDescription(tr("Keep these settings for the next games"));
    cancelButton->setAccessibleDescription(tr("Close without changing the settings"));

    // Each call puts its second control right after its first, so the pairs form a chain: Cancel,
    // the list, Change Settings, then the options from Small to Random.
    setTabOrder(cancelButton, categoryList);
    setTabOrder(categoryList, confirmButton);
    setTabOrder(confirmButton, optSmall);
    setTabOrder(optSmall, optMedium);
    setTabOrder(optMedium, optLong);
    setTabOrder(optLong, optRandom);
    // Set before showing, or the dialog would hand the focus to its default button.
    cancelButton->setFocus();
}

// Both showing and confirming go through this table, so an option cannot be read back as another
// class than it was shown for. It copies the pointers as they are and is of use only after
// buildControls().
std::array<std::pair<QRadioButton *, LengthClass>, 4> SettingsDialog::lengthOptions() const
{
    return {{
        {optSmall, LengthClass::Small},
        {optMedium, LengthClass::Medium},
        {optLong, LengthClass::Long},
        {optRandom, LengthClass::Random},
    }};
}

void SettingsDialog::showSettings()
{
    // With Medium in the settings, checking optMedium also clears optRandom, which buildControls()
    // had checked.
    for (const auto &[option, lengthClass] : lengthOptions()) {
        if (settings.length == lengthClass)
            option->setChecked(true);
    }
    // The list must be filled before an entry can be picked. Filling leaves none chosen, so an
    // empty category in the settings shows as a blank list.
    DialogParts::fillWithCategories(categoryList);
    if (!settings.category.isEmpty())
        DialogParts::pickCategory(categoryList, settings.category);
}

void SettingsDialog::confirmClicked()
{
    // Qt does not support exceptions that leave a slot for its event loop, so they end here.
    try {
        // The text is empty while no entry is chosen. Returning here comes before the first write,
        // so the length class is not changed either.
        if (categoryList->currentText().isEmpty()) {
            Notify::message(this, QMessageBox::Critical, tr("Error !"),
                            tr("Please select a category first !"));
            return;
        }
        for (const auto &[option, lengthClass] : lengthOptions()) {
            if (option->isChecked())
                settings.length = lengthClass;
        }
        // The settings take the English name, not the translated text that the list shows.
        settings.category = DialogParts::pickedCategory(categoryList);
        Notify::message(this, QMessageBox::Information, tr("Tamvory !"),
                        tr("Game settings has been changed successfully !"));
        // Closed only after the message is answered, since the box has this dialog as its parent
        // and closing deletes the dialog.
        close();
    } catch (const std::exception &) {
        DialogParts::showUnexpectedError(this);
    }
}

void SettingsDialog::cancelClicked()
{
    close();
}
