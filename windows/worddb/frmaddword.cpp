/*
 * Builds the Add Word dialog in code and hands what the player enters to the rules in worddb. The
 * constructor creates the controls first and then fills the category list, since Form_Load needs
 * the combo box to exist. A click on Add Word saves the word and shows the outcome in a message;
 * an exception gets its own error box. Neither closes the dialog, so several words can be added in
 * a row.
 */
#include "windows/worddb/frmaddword.h"

#include "rules/game/module1.h"
#include "rules/worddb/addword.h"
#include "rules/worddb/addwordmessages.h"
#include "rules/worddb/wordfile.h"
#include "windows/parts/dialogparts.h"
#include "windows/parts/notify.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using DialogParts::LabelKind;
using worddb::AddWordOutcome;

namespace {

void showOutcome(QWidget *parent, AddWordOutcome outcome)
{
    // A word already there is no failure: it is told with the information icon.
    const bool added = outcome == AddWordOutcome::Added;
    const bool information = added || outcome == AddWordOutcome::AlreadyPresent;
    // Added gets the information icon and the title "Tamvory !"; AlreadyPresent gets the same icon
    // but the title "Error !"; any other outcome gets the critical icon and "Error !".
    Notify::message(parent, information ? QMessageBox::Information : QMessageBox::Critical,
                    added ? QStringLiteral("Tamvory !") : QStringLiteral("Error !"),
                    worddb::outcomeMessage(outcome));
}

} // namespace

frmAddWord::frmAddWord(QWidget *owner) : QDialog(owner)
{
    buildControls();
    Form_Load();
}

// The member pointers are unset until their widgets are made here, so the connections, buddies and
// tab order must stay below.
void frmAddWord::buildControls()
{
    DialogParts::makeBorderless(this, "frmAddWord", QStringLiteral("Add a new word"),
                                QSize(4755, 2790), QRect(20, 20, 4720, 2760));
    DialogParts::addLabel(this, "Label1", QStringLiteral("Add a word to the database :"),
                          LabelKind::Heading, twipsRect(240, 240, 3735, 375));
    QLabel *wordLabel = DialogParts::addLabel(this, "Label2", QStringLiteral("Word :"),
                                              LabelKind::Field, twipsRect(360, 1020, 735, 255));
    txtWord = new QLineEdit(this);
    txtWord->setObjectName(QStringLiteral("txtWord"));
    txtWord->setGeometry(twipsRect(1560, 960, 2895, 375));
    txtWord->setFont(DialogParts::msSansSerif(9.75, false));
    QLabel *categoryLabel =
        DialogParts::addLabel(this, "Label3", QStringLiteral("Category :"), LabelKind::Field,
                              twipsRect(360, 1560, 1095, 255));
    CategoryCombo = DialogParts::addCategoryList(this, twipsRect(1560, 1530, 2895, 315));
    Command1 = DialogParts::addGreyButton(this, "Command1", QStringLiteral("Add Word"),
                                          twipsRect(1080, 2130, 1335, 375));
    // Enter in the word field then presses this button.
    Command1->setDefault(true);
    cmdCancel = DialogParts::addGreyButton(this, "cmdCancel", QStringLiteral("Cancel"),
                                           twipsRect(2520, 2130, 1335, 375));
    connect(Command1, &QPushButton::clicked, this, &frmAddWord::Command1_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAddWord::cmdCancel_Click);

    // Screen readers name a field by the label it is the buddy of.
    wordLabel->setBuddy(txtWord);
    categoryLabel->setBuddy(CategoryCombo);
    txtWord->setAccessibleName(QStringLiteral("Word"));
    txtWord->setAccessibleDescription(QStringLiteral("The word to add, 3 to 25 characters"));
    CategoryCombo->setAccessibleDescription(QStringLiteral("The category to add the word to"));
    Command1->setAccessibleDescription(QStringLiteral("Add the word to the database"));
    cmdCancel->setAccessibleDescription(QStringLiteral("Close without adding a word"));

    // Each call links just two widgets, so the pairs must follow one another: word, Add Word,
    // category, Cancel.
    setTabOrder(txtWord, Command1);
    setTabOrder(Command1, CategoryCombo);
    setTabOrder(CategoryCombo, cmdCancel);
    txtWord->setFocus();
}

void frmAddWord::Form_Load()
{
    DialogParts::fillWithCategories(CategoryCombo);
}

void frmAddWord::Command1_Click()
{
    try {
        // Nothing is checked here: an empty field comes back as the outcome FieldsMissing.
        // preparedWord strips the outer spaces and upper-cases, so " cat " is saved as CAT.
        showOutcome(this, worddb::saveWord(Module1::wordFileToRead(), Module1::WordFilePath,
                                           worddb::preparedWord(txtWord->text()),
                                           CategoryCombo->currentText()));
    } catch (const std::exception &failure) {
        // Qt does not support exceptions passing through its event loop, so a FileError has to end
        // in this slot.
        DialogParts::showUnexpectedError(this, worddb::reasonSentence(failure));
    }
}

void frmAddWord::cmdCancel_Click()
{
    close();
}
