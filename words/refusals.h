// How tamvory-words tells why it refused a word or a line of a list.
#pragma once

#include "rules/worddb/addword.h"
#include "rules/worddb/filecommands.h"

#include <QString>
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
// unless every one is wanted; the rest are counted.
class RefusalReport
{
public:
    RefusalReport(const QString &listName, bool everyLine);
    void refused(const worddb::ImportRefusal &refusal);
    // The lines not shown, a line for each kind.
    void tellHidden() const;
    // The counts by kind, such as " (2 wrong length, 1 not UTF-8)", or nothing.
    QString countsByKind() const;

private:
    struct Count
    {
        QString kind;
        qint64 lines;
    };

    QString list;
    bool all;
    std::vector<Count> counts; // in the order the kinds were met
};

} // namespace words
