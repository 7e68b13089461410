// The rule of the Add Word dialog's save: which words it takes, and the word
// file it writes back with the new word right after its category's header.
#pragma once

#include "rules/worddb/wordlengths.h"
#include "rules/worddb/wordstream.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace worddb {

// C0 and C1 control characters, DEL included: none belongs in a word.
inline bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

enum class AddWordOutcome {
    Added,
    FieldsMissing,    // no word, or no category chosen
    WrongLength,      // fewer than shortestWord or more than longestWord characters
    StartsAsHeader,   // begins with "####", so it would stand in the file as a header
    ControlCharacter, // holds a tab, a NUL or another control character (C0, DEL or C1)
    NoWrittenForm,    // the file could not give the word back as it is
    AlreadyPresent,   // an item of the file equals the word
    CategoryNotFound, // no header names the category exactly
    NoTileLetter,     // no letter A to Z, accents aside: no tile could uncover it
};

// The word as the save stores it: composed (see composed()), without the
// spaces before and after it, and in capitals. Only spaces are taken off; a tab stays part of the
// word (and refuses it). Each letter is upper-cased on its own, so the word keeps its length: ß,
// whose capital is two letters, stays ß, and so does a letter whose capital Windows-1252 cannot
// hold (µ, whose capital is Greek).
QString preparedWord(const QString &typed);

// Why the prepared word cannot go under the category, as far as the word file
// need not be read to tell: empty fields, then the length, then a beginning
// of "####", then a control character, then a character that the written
// form cannot hold (a double quote, or one that Windows-1252 lacks), then no
// letter a tile uncovers (see holdsTileLetter()). Empty when the file is to
// be read.
std::optional<AddWordOutcome> refusalBeforeReading(const QString &word, const QString &category);

struct AddWordResult
{
    AddWordOutcome outcome;
    // The whole new word file, in the written form; empty unless Added.
    QByteArray wordFile;
};

// The save's rule on a word file held in memory, run through the same rewrite
// as the save (see saveWord), with the given reading buffer: the word file with
// the prepared word added right after the first header whose name equals the
// category exactly. Every item is compared exactly with the word first, and an
// equal one, anywhere in the file, refuses it.
AddWordResult addWord(QByteArrayView wordFile, const QString &word, const QString &category,
                      qsizetype bufferSize = readBufferSize);

// The whole save as the dialog runs it: the checks that need no file first,
// then one pass over the word file that reads sourcePath (targetPath once that
// exists) and puts the new file in targetPath's place, as
// worddb::rewriteWordFile does: locked, read again if another program changed
// it, and on disk before it returns Added. While targetPath is missing (a
// player's own copy not made yet), sourcePath is read once first, without the
// lock, so that a refused word makes neither targetPath's folder nor its lock
// file. Throws FileError when the file cannot be read or rewritten.
AddWordOutcome saveWord(const QString &sourcePath, const QString &targetPath, const QString &word,
                        const QString &category);
// The outcome saveWord would have, found by the same checks and one reading
// of the file it would read, with nothing written: no lock, no folder, no
// file. Throws FileError when the file cannot be read.
AddWordOutcome outcomeOfSave(const QString &sourcePath, const QString &targetPath,
                             const QString &word, const QString &category);

} // namespace worddb
