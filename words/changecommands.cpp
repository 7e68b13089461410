// The commands that change the word file: add, import and remove.
#include "rules/game/gamesetup.h"
#include "rules/worddb/addword.h"
#include "rules/worddb/addwordmessages.h"
#include "rules/worddb/filecommands.h"
#include "rules/worddb/wordfile.h"
#include "words/listfile.h"
#include "words/output.h"
#include "words/refusals.h"
#include "words/request.h"

#include <QCoreApplication>

namespace words {

namespace {

worddb::SaveMode saveMode(const Request &request)
{
    return request.dryRun ? worddb::SaveMode::DryRun : worddb::SaveMode::Save;
}

QString noHeader(const QString &category)
{
    return QCoreApplication::translate("tamvory-words",
                                       "the word file has no header for the category \"%1\"")
        .arg(GameSetup::shownCategoryName(category));
}

} // namespace

// Any outcome but Added is refused, a word already present included; import only counts such words
// and can still return Done.
int add(const Request &request)
{
    const QString &typed = request.arguments.first();
    const QString word = worddb::preparedWord(typed);
    // Both functions have the same signature, so the call below serves the dry run and the real
    // save alike.
    const auto save = request.dryRun ? worddb::outcomeOfSave : worddb::saveWord;
    // The category is read without a check because formError turns down add and import when
    // --category is not given.
    const worddb::AddWordOutcome outcome =
        save(request.files.source, request.files.target, word, *request.category);
    if (outcome == worddb::AddWordOutcome::Added) {
        print(stdout, request.dryRun ? QCoreApplication::translate(
                                           "tamvory-words", "dry run: would add %1 under \"%2\"")
                                           .arg(shownWord(word),
                                                GameSetup::shownCategoryName(*request.category))
                                     : worddb::outcomeMessage(outcome));
        return Done;
    }
    if (outcome == worddb::AddWordOutcome::CategoryNotFound)
        return refuse(noHeader(*request.category));
    // The category is known to be given by now, so this means that the word is empty once its
    // spaces are stripped, as with add "  ".
    if (outcome == worddb::AddWordOutcome::FieldsMissing)
        return refuse(QCoreApplication::translate("tamvory-words", "no word given"));
    // The refusal is built from the text as typed, not from the upper-cased word, so that users
    // can recognise their own input.
    return refuse(QCoreApplication::translate("tamvory-words", "%1: %2")
                      .arg(shownWord(typed.trimmed()), wordReason(typed, outcome).text));
}

// Reads the whole list before the word file is touched, then adds its words with a single
// importWords call. Single lines are reported first and the totals last.
int import(const Request &request)
{
    std::optional<ListRead> list =
        readListFile(request.arguments.first(), *request.category, request.verbose, Repeats::Told);
    if (!list)
        return Refused;
    const worddb::ImportList &words = list->words;
    RefusalReport &report = list->report;
    const worddb::ImportResult result = worddb::importWords(
        request.files.source, request.files.target, words, *request.category, saveMode(request));
    if (!result.categoryFound) {
        // The lines refused while the list was read are still accounted for before the missing
        // header ends the command.
        report.tellHidden();
        return refuse(noHeader(*request.category));
    }
    // place.word is an index into words.words(), not a line number; lineOf gives the line of the
    // list it came from.
    for (const worddb::WordPlace &place : result.present)
        report.present(words.lineOf(place.word),
                       worddb::decode(words.words()[std::size_t(place.word)]), place.header);
    // Has to follow the loop above, which still adds entries to the report.
    report.tellHidden();
    report.tellConversion(words);
    // QT_TRANSLATE_NOOP only marks the two texts for the translation tools, which cannot see
    // through a variable; the lookup happens in the translate call below.
    const char *summary =
        request.dryRun
            ? QT_TRANSLATE_NOOP("tamvory-words", "dry run: would add %1, already present %2, "
                                                 "refused %3%4")
            : QT_TRANSLATE_NOOP("tamvory-words", "added %1, already present %2, refused %3%4");
    // %4 follows %3 without a space, so countsByKind has to bring its own separator.
    print(stdout, QCoreApplication::translate("tamvory-words", summary)
                      .arg(result.added)
                      .arg(result.alreadyPresent)
                      .arg(words.refused)
                      .arg(report.countsByKind()));
    // One refused line is enough for Refused, even when the other lines were added and saved: 9
    // added and 1 refused still gives Refused.
    return words.refused > 0 ? Refused : Done;
}

namespace {

// Where remove did not find a word.
QString notFound(const Request &request)
{
    if (request.category)
        return QCoreApplication::translate("tamvory-words", "not under the category \"%1\"")
            .arg(GameSetup::shownCategoryName(*request.category));
    return QCoreApplication::translate("tamvory-words", "not in the word file");
}

int removeOne(const Request &request)
{
    const QString word = worddb::preparedWord(request.arguments.first());
    // The result is a number of items, and zero means the word was not found. An empty
    // request.category leaves the search open to every header.
    const qint64 removed = worddb::removeWord(request.files.source, request.files.target, word,
                                              request.category, saveMode(request));
    if (removed == 0)
        return refuse(QCoreApplication::translate("tamvory-words", "%1 is %2")
                          .arg(shownWord(word), notFound(request)));
    print(stdout,
          (request.dryRun ? QCoreApplication::translate("tamvory-words", "dry run: would remove %1")
                          : QCoreApplication::translate("tamvory-words", "removed %1"))
              .arg(removed));
    return Done;
}

// Each item a list's removal took, or would take, by the list's line, in list order.
void tellTaken(const ListRead &list, std::vector<worddb::WordPlace> &taken, bool dryRun)
{
    // Sorts by index in the list. The sort is stable, so several places of one word keep the order
    // in which they were gathered: words 2, 0, 2 become 0, 2, 2.
    std::stable_sort(
        taken.begin(), taken.end(),
        [](const worddb::WordPlace &a, const worddb::WordPlace &b) { return a.word < b.word; });
    const char *fromHeader = dryRun
                                 ? QT_TRANSLATE_NOOP("tamvory-words", "would be taken from \"%1\"")
                                 : QT_TRANSLATE_NOOP("tamvory-words", "taken from \"%1\"");
    const char *beforeHeaders =
        dryRun ? QT_TRANSLATE_NOOP("tamvory-words", "would be taken from before the first header")
               : QT_TRANSLATE_NOOP("tamvory-words", "taken from before the first header");
    for (const worddb::WordPlace &place : taken)
        print(stdout,
              QStringLiteral("%1:%2: %3: %4")
                  .arg(list.report.listName())
                  .arg(list.words.lineOf(place.word))
                  .arg(shownWord(worddb::decode(list.words.words()[std::size_t(place.word)])),
                       place.header ? QCoreApplication::translate("tamvory-words", fromHeader)
                                          .arg(GameSetup::shownCategoryName(*place.header))
                                    : QCoreApplication::translate("tamvory-words", beforeHeaders)));
}

// One removeWords call handles the whole list, and its callback records each place taken. Those
// places then serve twice: to tell what was taken, and to work out which words were not found.
int removeList(const Request &request)
{
    // The list is read by import's rules, for which any category will do.
    std::optional<ListRead> list =
        readListFile(*request.fromFile, request.category.value_or(QStringLiteral("(any)")),
                     request.verbose, Repeats::Ignored);
    if (!list)
        return Refused;
    const worddb::ImportList &words = list->words;
    RefusalReport &report = list->report;
    std::vector<worddb::WordPlace> taken;
    const qint64 removed = worddb::removeWords(
        request.files.source, request.files.target, words, request.category, saveMode(request),
        [&](const worddb::WordPlace &place) { taken.push_back(place); });
    // This reorders taken in place, which does no harm below, where only the indexes matter and
    // not their order.
    tellTaken(*list, taken, request.dryRun);
    // A word may be taken from several places or from none, so each gets one flag. With three
    // words and places for 0, 2 and 2, only word 1 is reported as not found.
    std::vector<bool> found(words.words().size(), false);
    for (const worddb::WordPlace &place : taken)
        found[std::size_t(place.word)] = true;
    for (std::size_t word = 0; word < found.size(); ++word) {
        if (!found[word])
            report.notFound(words.lineOf(qsizetype(word)), worddb::decode(words.words()[word]),
                            notFound(request));
    }
    report.tellHidden();
    report.tellConversion(words);
    const char *summary =
        request.dryRun
            ? QT_TRANSLATE_NOOP("tamvory-words",
                                "dry run: would remove %1, not found %2, refused %3%4")
            : QT_TRANSLATE_NOOP("tamvory-words", "removed %1, not found %2, refused %3%4");
    print(stdout, QCoreApplication::translate("tamvory-words", summary)
                      .arg(removed)
                      .arg(report.notFoundLines())
                      .arg(words.refused)
                      .arg(report.countsByKind()));
    // Words not found count against the result here, but whatever was removed stays removed.
    return words.refused > 0 || report.notFoundLines() > 0 ? Refused : Done;
}

} // namespace

// With --from-file formError lets no positional argument through, so request.arguments is empty
// and removeOne, which takes its first element, must not be called.
int remove(const Request &request)
{
    return request.fromFile ? removeList(request) : removeOne(request);
}

} // namespace words
