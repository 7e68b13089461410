/*
 * Takes a word and a category from the player and hands them to the word database code, then
 * reports the outcome in a message box. The constructor builds the controls and fills the list;
 * each confirm reads them afresh. The dialog stays open after a confirm, whatever its outcome, so
 * that further words can follow, and closes through Cancel.
 */
#include "windows/worddb/addworddialog.h"

#include "rules/game/gamesetup.h"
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

// Icon and title are chosen separately. Added gets the information icon and the game's title,
// AlreadyPresent the same icon under "Error !", and the other outcomes the critical icon under
// "Error !".
void showOutcome(QWidget *parent, AddWordOutcome outcome)
{
    // A word already there is no failure: it is told with the information icon.
    const bool added = outcome == AddWordOutcome::Added;
    const bool information = added || outcome == AddWordOutcome::AlreadyPresent;
    // A free function has no tr() of its own; calling the dialog's looks the titles up in its
    // translation context.
    Notify::message(parent, information ? QMessageBox::Information : QMessageBox::Critical,
                    added ? AddWordDialog::tr("Tamvory !") : AddWordDialog::tr("Error !"),
                    worddb::outcomeMessage(outcome));
}

} // namespace

AddWordDialog::AddWordDialog(QWidget *owner) : QDialog(owner)
{
    buildControls();
    fillCategories();
}

void AddWordDialog::buildControls()
{
    DialogParts::makeBorderless(this, "AddWordDialog", tr("Add a new word"), QSize(4755, 2790),
                                QRect(20, 20, 4720, 2760));
    DialogParts::addLabel(this, "heading", tr("Add a word to the database :"), LabelKind::Heading,
                          twipsRect(240, 240, 3735, 375));
    QLabel *wordLabel = DialogParts::addLabel(this, "wordTitle", tr("Word :"), LabelKind::Field,
                                              twipsRect(360, 1020, 735, 255));
    wordBox = new QLineEdit(this);
    wordBox->setObjectName(QStringLiteral("wordBox"));
    wordBox->setGeometry(twipsRect(1560, 960, 2895, 375));
    wordBox->setFont(DialogParts::msSansSerif(9.75, false));
    QLabel *categoryLabel = DialogParts::addLabel(
        this, "categoryTitle", tr("Category :"), LabelKind::Field, twipsRect(360, 1560, 1095, 255));
    categoryList = DialogParts::addCategoryList(this, twipsRect(1560, 1530, 2895, 315));
    confirmButton = DialogParts::addGreyButton(this, "confirmButton", tr("Add Word"),
                                               twipsRect(1080, 2130, 1335, 375));
    // Enter in the word box presses this button, so a word can be added without leaving the
    // keyboard.
    confirmButton->setDefault(true);
    cancelButton = DialogParts::addGreyButton(this, "cancelButton", tr("Cancel"),
                                              twipsRect(2520, 2130, 1335, 375));
    connect(confirmButton, &QPushButton::clicked, this, &AddWordDialog::confirmClicked);
    connect(cancelButton, &QPushButton::clicked, this, &AddWordDialog::cancelClicked);

    // Screen readers name a field by the label it is the buddy of.
    wordLabel->setBuddy(wordBox);
    categoryLabel->setBuddy(categoryList);
    wordBox->setAccessibleName(tr("Word"));
    // The limits come from the rules' own constants, so the spoken range follows them if they
    // change.
    wordBox->setAccessibleDescription(tr("The word to add, %1 to %2 characters")
                                          .arg(worddb::shortestWord)
                                          .arg(worddb::longestWord));
    categoryList->setAccessibleDescription(tr("The category to add the word to"));
    confirmButton->setAccessibleDescription(tr("Add the word to the database"));
    cancelButton->setAccessibleDescription(tr("Close without adding a word"));

    // From the word box, Tab goes to Add Word first, then to the category list and Cancel.
    setTabOrder(wordBox, confirmButton);
    setTabOrder(confirmButton, categoryList);
    setTabOrder(categoryList, cancelButton);
    wordBox->setFocus();
}

void AddWordDialog::fillCategories()
{
    // No category is chosen after this; the player has to pick one.
    DialogParts::fillWithCategories(categoryList);
}

void AddWordDialog::confirmClicked()
{
    try {
        // This handler tests neither the word nor the category itself: a refusal comes back as an
        // outcome and is shown like a success. The word box is not cleared, so the text is still
        // there to correct.
        showOutcome(this, worddb::saveWord(GameSetup::wordFileToRead(), GameSetup::WordFilePath,
                                           worddb::preparedWord(wordBox->text()),
                                           DialogParts::pickedCategory(categoryList)));
    } catch (const std::exception &failure) {
        // Exceptions are told apart from outcomes: they get the general error message, with the
        // reason found for them.
        DialogParts::showUnexpectedError(this, worddb::reasonSentence(failure));
    }
}

void AddWordDialog::cancelClicked()
{
    // Takes nothing back: words added by earlier confirms were already handed to saveWord().
    close();
}
