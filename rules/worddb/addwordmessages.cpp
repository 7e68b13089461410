/*
 * Turns each outcome of the save into one sentence for the player, looked up at every call in the
 * translators installed by then and left in English when none has it.
 */
#include "rules/worddb/addwordmessages.h"

#include <QCoreApplication>

namespace worddb {

// The English literal together with the context "AddWord" is the key into the catalogue, so
// rewording a text here loses its translation until the catalogue is updated too.
QString outcomeMessage(AddWordOutcome outcome)
{
    switch (outcome) {
    case AddWordOutcome::Added:
        return QCoreApplication::translate(
            "AddWord", "The Word has been successfully added to the database !");
    case AddWordOutcome::FieldsMissing:
        return QCoreApplication::translate("AddWord",
                                           "Please fill in all the required fields first !");
    case AddWordOutcome::WrongLength:
        // The numbers go in after the lookup, so a translation may place %1 and %2 in either
        // order; both limits are themselves accepted lengths.
        return QCoreApplication::translate(
                   "AddWord", "Sorry ! The Word length should be in between %1 and %2.")
            .arg(shortestWord)
            .arg(longestWord);
    case AddWordOutcome::StartsAsHeader:
        return QCoreApplication::translate(
            "AddWord", "Sorry ! The Word can not begin with \"####\", which starts a "
                       "category in the database.");
    case AddWordOutcome::ControlCharacter:
        return QCoreApplication::translate(
            "AddWord", "Sorry ! The Word can not hold a tab or another control character.");
    // A line break has no written form either, but refusalBeforeReading() has already reported it
    // as ControlCharacter.
    case AddWordOutcome::NoWrittenForm:
        return QCoreApplication::translate(
            "AddWord", "Sorry ! The Word can not hold a double quote or a character that "
                       "the database can not store.");
    case AddWordOutcome::AlreadyPresent:
        return QCoreApplication::translate("AddWord",
                                           "Sorry ! This Word is already present in the database.");
    case AddWordOutcome::CategoryNotFound:
        return QCoreApplication::translate("AddWord",
                                           "Sorry ! The category was not found in the database.");
    case AddWordOutcome::NoTileLetter:
        return QCoreApplication::translate(
            "AddWord", "Sorry ! The Word must hold at least one letter from A to Z.");
    }
    // Reached only by a value outside the enumeration, which is undefined behaviour in a release
    // build: a new outcome needs its case above.
    Q_UNREACHABLE();
}

} // namespace worddb
