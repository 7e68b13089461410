// How tamvory-words tells why it refused a word or a line of a list.
#pragma once

#include "rules/worddb/addword.h"
#include "rules/worddb/filecommands.h"

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

namespace words {

// A reason, and its kind, by which refusals are counted.
struct Reason
{
    QString kind;
    QString text;
};

// The kind of a line's refusal alone: cheaper than the whole reason, which
// names the character, for lines that are only counted.
QString lineReasonKind(const worddb::ImportRefusal &refusal);

// Why Add Word refused the word prepared from the text, naming the length or
// the character.
Reason wordReason(const QString &text, worddb::AddWordOutcome outcome);
// Why a line of a list was refused.
Reason lineReason(const worddb::ImportRefusal &refusal);
// A word as a message shows it: in double quotes, control characters written
// as escapes, so that the terminal shows what the line holds.
QString shownWord(const QString &word);

// The refused lines of one list as they come: each told as
// "tamvory-words: LIST:LINE: "word": reason", only the first 20 of each kind
// unless every one is wanted; the rest are counted. The lines whose word is
// there already are told alike, as one kind of their own, and so are those
// whose word remove did not find.
class RefusalReport
{
public:
    RefusalReport(const QString &listName, bool everyLine);
    // The list as the lines name it: its path, or "(standard input)".
    const QString &listName() const { return list; }
    void refused(const worddb::ImportRefusal &refusal);
    // A line whose word an earlier line holds.
    void repeated(const worddb::ListRepeat &repeat);
    // The word of a line, prepared, is in the word file under that header
    // (none: before the first header).
    void present(qint64 line, const QString &word, const std::optional<QString> &header);
    // The word of a line, prepared, is not where remove looked for it: the
    // reason says where that was.
    void notFound(qint64 line, const QString &word, const QString &reason);
    qint64 notFoundLines() const { return notThere.lines; }
    // The lines not shown, a line for each kind.
    void tellHidden() const;
    // The command that converts the list to UTF-8, when its lines that are
    // not UTF-8 read as Windows-1252 and none is UTF-8 beyond ASCII.
    void tellConversion(const worddb::ImportList &words) const;
    // The counts by kind of refusal, such as " (2 wrong length, 1 not
    // UTF-8)", or nothing.
    QString countsByKind() const;

private:
    struct Count
    {
        QString kind;
        qint64 lines;
    };

    // Counts the line under its kind; true when it is to be shown.
    bool counted(Count &count);
    void tell(qint64 line, const QString &word, const QString &reason) const;
    // The lines of the count not shown, described as `lines`.
    void tellHidden(const Count &count, const QString &lines) const;

    QString list;
    bool all;
    std::vector<Count> counts; // in the order the kinds were met
    Count alreadyThere{QCoreApplication::translate("tamvory-words", "already present"), 0};
    Count notThere{QCoreApplication::translate("tamvory-words", "not found"), 0};
    QString notThereReason;
    qint64 notUtf8 = 0;
    bool notUtf8AllWindows1252 = true;
};

} // namespace words
