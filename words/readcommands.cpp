// The commands that only read the word file: list, check and sheet.
#include "rules/check/checkwordfile.h"
#include "rules/game/module1.h"
#include "rules/worddb/filecommands.h"
#include "words/output.h"
#include "words/request.h"
#include "words/wordsheet.h"

#include <QCollator>
#include <QLocale>
#include <QStringBuilder>

namespace words {

namespace {

// The words of the category's headers, of the wanted length, sorted when
// asked; empty, with the reason told, when no header names the category.
std::optional<QStringList> wordsOf(const Request &request, const QString &category, bool sorted)
{
    QStringList words;
    const bool found =
        worddb::forEachWordIn(request.files.source, category, [&](const QString &word) {
            if (!request.length || admitsLength(*request.length, word.size()))
                words << word;
        });
    if (!found) {
        if (!gameCategory(category))
            usageError(QStringLiteral("no category is named \"%1\"; the game's categories are: "
                                      "%2")
                           .arg(category, gameCategoriesListed()));
        else
            printError(QStringLiteral("no header for the category \"%1\"").arg(category));
        return std::nullopt;
    }
    if (sorted) {
        QCollator collator(QLocale::system());
        std::sort(words.begin(), words.end(), collator);
    }
    return words;
}

int failedStatus(const QString &category)
{
    return gameCategory(category) ? Refused : UsageError;
}

} // namespace

int list(const Request &request)
{
    if (request.arguments.isEmpty()) {
        if (request.length || request.sorted)
            return usageError(QStringLiteral("--length and --sorted go with list CATEGORY"));
        worddb::forEachHeader(request.files.source, [](const QString &name, qint64 words) {
            print(stdout, QString::number(words) + u'\t' + name);
        });
        return Done;
    }
    const QString &category = request.arguments.first();
    const std::optional<QStringList> words = wordsOf(request, category, request.sorted);
    if (!words)
        return failedStatus(category);
    for (const QString &word : *words)
        print(stdout, word);
    return Done;
}

int check(const Request &request)
{
    const qint64 found = worddb::checkWordFile(
        request.files.source, Module1::Categories, [](const worddb::Finding &finding) {
            print(stdout, QString::number(finding.line) % QLatin1String(": ") % finding.message);
        });
    if (found > 0)
        return refuse(QStringLiteral("%1 %2 in %3")
                          .arg(found)
                          .arg(found == 1 ? QStringLiteral("finding") : QStringLiteral("findings"),
                               request.files.source));
    return Done;
}

int sheet(const Request &request)
{
    const QString &category = request.arguments.first();
    const std::optional<QStringList> words = wordsOf(request, category, true);
    if (!words)
        return failedStatus(category);
    if (words->isEmpty())
        return refuse(QStringLiteral("no words to print under \"%1\"").arg(category));
    const QString title = gameCategory(category).value_or(category);
    if (const std::optional<QString> error =
            writeWordSheet(request.output, title, request.length, *words))
        return refuse(QStringLiteral("%1: %2").arg(request.output, *error));
    print(stdout, QStringLiteral("%1 words on %2").arg(words->size()).arg(request.output));
    return Done;
}

} // namespace words
