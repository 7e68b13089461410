// The commands that change the word file: add, import and remove.
#include "rules/worddb/addword.h"
#include "rules/worddb/addwordmessages.h"
#include "rules/worddb/filecommands.h"
#include "words/output.h"
#include "words/refusals.h"
#include "words/request.h"

#include <QFile>

namespace words {

namespace {

// A list of words to read: a file, or standard input for "-".
struct ListFile
{
    explicit ListFile(const QString &path)
        : shownName(path == u"-" ? QStringLiteral("(standard input)") : path),
          file(path == u"-" ? QString() : path)
    {
        // Read through the list's own buffer, not Qt's as well.
        opened = path == u"-" ? file.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered)
                              : file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    QString shownName;
    QFile file;
    bool opened;
};

// Why a list was refused as a whole, and how to mend it.
QString faultMessage(const QString &list, const worddb::ImportList &words)
{
    switch (words.fault) {
    case worddb::ListFault::Utf16:
        return QStringLiteral("%1: UTF-16 text (it starts with a UTF-16 byte-order mark), not "
                              "UTF-8; nothing was taken from it: convert it with iconv -f "
                              "UTF-16 -t UTF-8")
            .arg(list);
    case worddb::ListFault::Binary:
        return QStringLiteral("%1:%2: a NUL byte: a binary file or UTF-16 text, not a UTF-8 "
                              "word list; nothing was taken from it (iconv -f UTF-16 -t UTF-8 "
                              "converts a UTF-16 list)")
            .arg(list)
            .arg(words.faultLine);
    case worddb::ListFault::ReadError:
        return QStringLiteral("%1: %2").arg(list, words.faultText);
    case worddb::ListFault::None:
        break;
    }
    Q_UNREACHABLE();
}

QString noHeader(const QString &category)
{
    return QStringLiteral("the word file has no header for the category \"%1\"").arg(category);
}

// The list's words, each refused line told as it is read.
worddb::ImportList readList(ListFile &list, const QString &category, RefusalReport &report)
{
    return worddb::readImportList(list.file, category, [&](const worddb::ImportRefusal &refusal) {
        report.refused(refusal);
    });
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
    ListFile list(request.arguments.first());
    if (!list.opened)
        return refuse(
            QStringLiteral("%1: %2").arg(request.arguments.first(), list.file.errorString()));
    RefusalReport report(list.shownName, request.verbose);
    const worddb::ImportList words = readList(list, *request.category, report);
    if (words.fault != worddb::ListFault::None)
        return refuse(faultMessage(list.shownName, words));
    const worddb::ImportResult result =
        worddb::importWords(request.files.source, request.files.target, words, *request.category,
                            request.dryRun ? worddb::SaveMode::DryRun : worddb::SaveMode::Save);
    report.tellHidden();
    if (!result.categoryFound)
        return refuse(noHeader(*request.category));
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

int removeList(const Request &request)
{
    ListFile list(*request.fromFile);
    if (!list.opened)
        return refuse(QStringLiteral("%1: %2").arg(*request.fromFile, list.file.errorString()));
    RefusalReport report(list.shownName, request.verbose);
    // The list is read by import's rules, for which any category will do.
    const worddb::ImportList words =
        readList(list, request.category.value_or(QStringLiteral("(any)")), report);
    if (words.fault != worddb::ListFault::None)
        return refuse(faultMessage(list.shownName, words));
    const qint64 removed =
        worddb::removeWords(request.files.source, request.files.target, words, request.category,
                            request.dryRun ? worddb::SaveMode::DryRun : worddb::SaveMode::Save);
    report.tellHidden();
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
