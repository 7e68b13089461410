// The commands that change the word file: add, import and remove.
#include "rules/worddb/addword.h"
#include "rules/worddb/addwordmessages.h"
#include "rules/worddb/filecommands.h"
#include "rules/worddb/wordfile.h"
#include "words/listfile.h"
#include "words/output.h"
#include "words/refusals.h"
#include "words/request.h"

namespace words {

namespace {

QString noHeader(const QString &category)
{
    return QStringLiteral("the word file has no header for the category \"%1\"").arg(category);
}

} // namespace

int add(const Request &request)
{
    const QString &typed = request.arguments.first();
    const worddb::AddWordOutcome outcome = worddb::saveWord(
        request.files.source, request.files.target, worddb::preparedWord(typed), *request.category);
    if (outcome == worddb::AddWordOutcome::Added) {
        print(stdout, worddb::outcomeMessage(outcome));
        return Done;
    }
    if (outcome == worddb::AddWordOutcome::CategoryNotFound)
        return refuse(noHeader(*request.category));
    if (outcome == worddb::AddWordOutcome::FieldsMissing)
        return refuse(QStringLiteral("no word given"));
    return refuse(shownWord(typed.trimmed()) + QStringLiteral(": ") +
                  wordReason(typed, outcome).text);
}

int import(const Request &request)
{
    std::optional<ListRead> list =
        readListFile(request.arguments.first(), *request.category, request.verbose, Repeats::Told);
    if (!list)
        return Refused;
    const worddb::ImportList &words = list->words;
    RefusalReport &report = list->report;
    const worddb::ImportResult result =
        worddb::importWords(request.files.source, request.files.target, words, *request.category,
                            request.dryRun ? worddb::SaveMode::DryRun : worddb::SaveMode::Save);
    if (!result.categoryFound) {
        report.tellHidden();
        return refuse(noHeader(*request.category));
    }
    for (const worddb::WordPlace &place : result.present)
        report.present(words.lineOf(place.word),
                       worddb::decode(words.words()[std::size_t(place.word)]), place.header);
    report.tellHidden();
    report.tellConversion(words);
    print(stdout,
          QStringLiteral("%1 %2, already present %3, refused %4%5")
              .arg(request.dryRun ? QStringLiteral("dry run: would add") : QStringLiteral("added"))
              .arg(result.added)
              .arg(result.alreadyPresent)
              .arg(words.refused)
              .arg(report.countsByKind()));
    return words.refused > 0 ? Refused : Done;
}

namespace {

int removeOne(const Request &request)
{
    const QString word = worddb::preparedWord(request.arguments.first());
    const qint64 removed =
        worddb::removeWord(request.files.source, request.files.target, word, request.category);
    if (removed == 0) {
        if (request.category)
            return refuse(QStringLiteral("%1 is not under the category \"%2\"")
                              .arg(shownWord(word), *request.category));
        return refuse(QStringLiteral("%1 is not in the word file").arg(shownWord(word)));
    }
    print(stdout, QStringLiteral("removed %1").arg(removed));
    return Done;
}

// Each item a list's removal took, or would take, by the list's line, in list order.
void tellTaken(const ListRead &list, std::vector<worddb::WordPlace> &taken, bool dryRun)
{
    std::stable_sort(
        taken.begin(), taken.end(),
        [](const worddb::WordPlace &a, const worddb::WordPlace &b) { return a.word < b.word; });
    const QString verb =
        dryRun ? QStringLiteral("would be taken from") : QStringLiteral("taken from");
    for (const worddb::WordPlace &place : taken)
        print(stdout,
              QStringLiteral("%1:%2: %3: %4 %5")
                  .arg(list.report.listName())
                  .arg(list.words.lineOf(place.word))
                  .arg(shownWord(worddb::decode(list.words.words()[std::size_t(place.word)])), verb,
                       place.header ? u'"' + *place.header + u'"'
                                    : QStringLiteral("before the first header")));
}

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
    const qint64 removed =
        worddb::removeWords(request.files.source, request.files.target, words, request.category,
                            request.dryRun ? worddb::SaveMode::DryRun : worddb::SaveMode::Save,
                            [&](const worddb::WordPlace &place) { taken.push_back(place); });
    tellTaken(*list, taken, request.dryRun);
    report.tellHidden();
    report.tellConversion(words);
    print(stdout, QStringLiteral("%1 %2, refused %3%4")
                      .arg(request.dryRun ? QStringLiteral("dry run: would remove")
                                          : QStringLiteral("removed"))
                      .arg(removed)
                      .arg(words.refused)
                      .arg(report.countsByKind()));
    return words.refused > 0 ? Refused : Done;
}

} // namespace

int remove(const Request &request)
{
    return request.fromFile ? removeList(request) : removeOne(request);
}

} // namespace words
