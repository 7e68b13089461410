// What the command line asks tamvory-words to do, once its form has been checked.
#pragma once

#include "rules/worddb/wordlengths.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace words {

// The word file a command reads, and the one it writes: the same file but when
// the game reads an installed list until the player has a copy of their own.
struct WordFiles
{
    QString source;
    QString target;
};

struct Request
{
    QStringList arguments;
    // One of the game's categories, spelt as the game's table (and the word
    // file's header) spells it, in English.
    std::optional<QString> category;
    WordFiles files;
    std::optional<LengthClass> length; // list and sheet: only words of this class
    bool sorted = false;               // list: in alphabetical order
    bool verbose = false;              // import and remove: every refused line
    bool dryRun = false;               // add, import and remove: tell, but write nothing
    std::optional<QString> fromFile;   // remove: the words of this list
    QString output;                    // sheet: the PDF file
};

// The commands, each given its checked request; each returns the exit status.
int list(const Request &request);
int add(const Request &request);
int import(const Request &request);
int remove(const Request &request);
int check(const Request &request);
int sheet(const Request &request);

// A category's name as the command line gives it, without the spaces at its
// ends (a name typed or pasted with a space too many).
inline QString categoryNamed(const QString &given)
{
    return given.trimmed();
}
// The game's category whose name, in English as the word file's headers have
// it or in the player's language, equals this one ignoring letter case: its
// English name.
std::optional<QString> gameCategory(const QString &name);
// The usage error of a name that is none of the game's categories, which
// lists them.
QString noCategoryNamed(const QString &name);

} // namespace words
