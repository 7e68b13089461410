// The commands that only read the word file: list, check and sheet.
#include "rules/check/checkwordfile.h"
#include "rules/game/gamesetup.h"
#include "rules/worddb/filecommands.h"
#include "rules/worddb/wordfile.h"
#include "words/listfile.h"
#include "words/output.h"
#include "words/refusals.h"
#include "words/request.h"
#include "words/sheetfile.h"
#include "words/wordorder.h"
#include "words/wordsheet.h"

#include <QCoreApplication>
#include <QStringBuilder>

namespace words {

namespace {

// The words under the headers of the category named (in English or in the
// player's language, or any other header's name), of the wanted length,
// sorted when asked; empty, with the reason told, when no header names the
// category.
std::optional<QStringList> wordsOf(const Request &request, const QString &category, bool sorted)
{
    QStringList words;
    // The game's own name for the category when it has one; a header of another name is looked for
    // as given.
    const std::optional<QString> ofTheGame = gameCategory(category);
    const bool found = worddb::forEachWordIn(
        request.files.source, ofTheGame.value_or(category), [&](const QString &word) {
            // With no length asked for, words of every length are kept.
            if (!request.length || admitsLength(*request.length, word.size()))
                words << word;
        });
    // A header with no fitting words is still found and gives an empty list. Without a header, a
    // name the game does not know is a usage error, while a category of the game is merely missing
    // from this file. The status of usageError() is dropped here: failedStatus() works it out
    // again.
    if (!found) {
        if (!ofTheGame)
            usageError(noCategoryNamed(category));
        else
            printError(
                QCoreApplication::translate("tamvory-words", "no header for the category \"%1\"")
                    .arg(GameSetup::shownCategoryName(*ofTheGame)));
        return std::nullopt;
    }
    if (sorted)
        sortWords(words);
    return words;
}

// The exit status after wordsOf() gave nothing. It must split the cases as wordsOf() does, so that
// the status agrees with the message: a category of the game without a header gives Refused (1),
// an unknown name UsageError (2).
int failedStatus(const QString &category)
{
    return gameCategory(category) ? Refused : UsageError;
}

// Of the category's words (sorted, of every length), those of the list that
// are of the wanted length, each once; the list's other words are named, in
// list order, and so are its refused lines. Empty when the list cannot be read.
std::optional<QStringList> listedAmong(const Request &request, const QString &category,
                                       const QStringList &inCategory, bool &allListed)
{
    // Only called with fromFile set. With everyLine false, the report prints the first lines of
    // each kind and counts the rest, which tellHidden() then sums up.
    const std::optional<ListRead> list =
        readListFile(*request.fromFile, category, false, Repeats::Ignored);
    if (!list)
        return std::nullopt;
    const worddb::ImportList &listed = list->words;
    list->report.tellHidden();
    list->report.tellConversion(listed);
    // One state for each word of the list, at the same index as in listed.words(). No is what
    // remains for a word the category does not hold.
    enum class Found { No, OnSheet, OtherLength };
    std::vector<Found> found(listed.words().size(), Found::No);
    QStringList words;
    for (const QString &word : inCategory) {
        // The list is searched by the word's stored bytes; a word without such a form cannot
        // match.
        const std::optional<QByteArray> bytes = worddb::encode(word);
        const qsizetype at = bytes ? listed.indexOf(*bytes) : -1;
        // A state other than No means that the category holds the word twice, and that the first
        // one was taken.
        if (at < 0 || found[std::size_t(at)] != Found::No)
            continue;
        // The words are gathered in the order of inCategory, so the sheet is sorted however the
        // list is ordered.
        const bool ofLength = !request.length || admitsLength(*request.length, word.size());
        found[std::size_t(at)] = ofLength ? Found::OnSheet : Found::OtherLength;
        if (ofLength)
            words << word;
    }
    // One refused line is enough for the list not to count as wholly on the sheet.
    allListed = listed.refused == 0;
    const QString where = u'"' + GameSetup::shownCategoryName(category) + u'"';
    // A second pass, in list order. With CAT and DOG in the category and DOG, EEL, CAT in the
    // list, the words are CAT and DOG, and EEL is named with its line in the list.
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (found[i] == Found::OnSheet)
            continue;
        allListed = false;
        // The length is there to be read in the second message, as OtherLength is only set when
        // one was asked for.
        printError(
            QStringLiteral("%1:%2: %3: %4")
                .arg(list->report.listName())
                .arg(listed.lineOf(qsizetype(i)))
                .arg(shownWord(worddb::decode(listed.words()[i])),
                     found[i] == Found::No
                         ? QCoreApplication::translate("tamvory-words", "not under %1").arg(where)
                         : QCoreApplication::translate("tamvory-words",
                                                       "under %1, but not one of its %2")
                               .arg(where, lengthsShown(*request.length))));
    }
    return words;
}

// The words the sheet shows: the category's, or those of the list given;
// empty, with the exit status, when there are none to show.
std::optional<QStringList> sheetWords(const Request &request, const QString &category, int &status)
{
    status = Done;
    if (!request.fromFile) {
        std::optional<QStringList> words = wordsOf(request, category, true);
        if (!words)
            status = failedStatus(category);
        return words;
    }
    // The category is read without the length, so that a listed word of another length is told
    // apart from one that is not in the category at all. listedAmong() gets the request as it was
    // and applies the length itself.
    Request everyLength = request;
    everyLength.length.reset();
    const std::optional<QStringList> inCategory = wordsOf(everyLength, category, true);
    if (!inCategory) {
        status = failedStatus(category);
        return std::nullopt;
    }
    bool allListed = true;
    std::optional<QStringList> words =
        listedAmong(request, gameCategory(category).value_or(category), *inCategory, allListed);
    // Words may come back with Refused: the sheet is still made from those found, and the status
    // tells that some of the list was left out.
    status = words && allListed ? Done : Refused;
    return words;
}

} // namespace

int list(const Request &request)
{
    if (request.arguments.isEmpty()) {
        // Both options act on the words of one category, and this form prints headers and their
        // counts alone.
        if (request.length || request.sorted)
            return usageError(QCoreApplication::translate(
                "tamvory-words", "--length and --sorted go with list CATEGORY"));
        worddb::forEachHeader(request.files.source, [](const QString &name, qint64 words) {
            print(stdout, QString::number(words) + u'\t' + GameSetup::shownCategoryName(name));
        });
        return Done;
    }
    const QString category = categoryNamed(request.arguments.first());
    const std::optional<QStringList> words = wordsOf(request, category, request.sorted);
    if (!words)
        return failedStatus(category);
    // A category without fitting words prints nothing and still ends with Done.
    for (const QString &word : *words)
        print(stdout, word);
    return Done;
}

int check(const Request &request)
{
    // Findings go to standard output as they are met; the count returned decides the status, and
    // its summary goes to standard error.
    const qint64 found = check::checkWordFile(
        request.files.source, GameSetup::Categories, [](const check::Finding &finding) {
            print(stdout, QString::number(finding.line) % QLatin1String(": ") % finding.message);
        });
    if (found == 1)
        return refuse(QCoreApplication::translate("tamvory-words", "1 finding in %1")
                          .arg(request.files.source));
    if (found > 1)
        return refuse(QCoreApplication::translate("tamvory-words", "%1 findings in %2")
                          .arg(found)
                          .arg(request.files.source));
    return Done;
}

int sheet(const Request &request)
{
    // Checked first, so that a refused output file ends the command before the word file or a list
    // is read.
    if (const std::optional<QString> refusal = sheetFileRefusal(request.output, request.files))
        return refuse(*refusal);
    const QString category = categoryNamed(request.arguments.first());
    int status = Done;
    const std::optional<QStringList> words = sheetWords(request, category, status);
    // sheetWords() has set the status and the reason is printed already.
    if (!words)
        return status;
    const QString title = GameSetup::shownCategoryName(gameCategory(category).value_or(category));
    // Reached when the header has no words, when none is of the wanted length, or when none of the
    // list's words fits. No output is written then.
    if (words->isEmpty())
        return refuse(QCoreApplication::translate("tamvory-words", "no words to print under \"%1\"")
                          .arg(title));
    // The sheet is drawn through the callback, onto the device that writeSheetFile() hands it; an
    // error from it is told under the output's name.
    if (const std::optional<QString> error = writeSheetFile(request.output, [&](QIODevice &device) {
            return writeWordSheet(device, title, request.length, *words);
        }))
        return refuse(QStringLiteral("%1: %2").arg(outputShown(request.output), *error));
    // Standard output holds the sheet alone.
    if (!isStandardOutput(request.output))
        print(stdout, QCoreApplication::translate("tamvory-words", "%n words on %1", nullptr,
                                                  int(words->size()))
                          .arg(request.output));
    // Still Refused after a sheet was written when a list was not wholly on it.
    return status;
}

} // namespace words
