// Rewriting a word file as a stream: the old file is read through the fixed
// buffer of WordFileReader and the new one written beside it, item by item,
// then put in the old one's place in one step. Add Word's save and the
// tamvory-words tool's import and remove are edits run through it.
#pragma once

#include "rules/worddb/wordstream.h"

#include <QByteArrayList>
#include <QByteArrayView>
#include <QString>
#include <sys/types.h>

namespace worddb {

// What a rewrite does with an item of the old file.
enum class ItemAction {
    Keep,   // write it into the new file, in the written form
    Drop,   // leave it out
    Refuse, // stop: the old file stays as it is and nothing else is written
};

// What an edit does with a chunk of whole lines that are all in the written
// form (see WordFileEdit::writtenLines).
enum class LinesAction {
    ItemByItem, // pass its items to item() one by one
    Done,       // the edit wrote what is to stand for them through the output
    Refuse,     // stop, as ItemAction::Refuse
};

// The new file as a rewrite writes it.
class RewriteOutput
{
public:
    // Lines of the chunk handed to WordFileEdit::writtenLines, as they stand:
    // written from the reading buffer they were read into.
    virtual void copyLines(QByteArrayView lines) = 0;
    // An item in the written form: in double quotes, then CR LF.
    virtual void writeItem(QByteArrayView item) = 0;

protected:
    ~RewriteOutput() = default;
};

// Writes lines all in the written form through `out`, with the items right
// after the first of them that is `line`. False, with nothing written, when
// no line is `line`.
bool copyWithItemsAfterLine(QByteArrayView lines, QByteArrayView line, const QByteArrayList &items,
                            RewriteOutput &out);

// One edit of a word file, applied item by item.
class WordFileEdit
{
public:
    virtual ~WordFileEdit() = default;

    // Called before each reading of the old file: a save that finds the file
    // changed by another program reads it again from the start, and the edit
    // then forgets what the last reading found.
    virtual void start() {}

    // Each item of the old file, in file order. Items put into `after` are
    // written right after it (in its place when it is dropped), in order.
    // An item too long to hold (see Item::whole) that is kept is copied from
    // the old file as it stands, quoted.
    virtual ItemAction item(const Item &item, QByteArrayList &after) = 0;

    // After the last item: items to write at the end of the new file. False
    // refuses, as ItemAction::Refuse.
    virtual bool finish(QByteArrayList &atEnd)
    {
        Q_UNUSED(atEnd);
        return true;
    }

    // For speed, optional: a chunk of whole lines, all in the written form, so
    // one line per item, offered before its items. An edit that can tell what
    // to do with all of it at once (say, by searching it for one line) writes
    // the new file's bytes for it through `out` and returns Done.
    virtual LinesAction writtenLines(QByteArrayView lines, RewriteOutput &out)
    {
        Q_UNUSED(lines);
        Q_UNUSED(out);
        return LinesAction::ItemByItem;
    }

    // True when the items are to carry their line numbers (Item::line).
    virtual bool wantsLineNumbers() const { return false; }
};

enum class RewriteOutcome { Replaced, Refused };

// Reads sourcePath and puts the edited file in targetPath's place. When
// targetPath exists, that is what is read; sourcePath is read only while
// targetPath is missing (a player's own copy of the installed word list not
// made yet), and targetPath's folder is then made when it is missing.
//
// A target that is a symbolic link keeps its link: the file it leads to at
// that moment is rewritten, in that file's folder (see savedFile). A target
// that its owner may not write (mode 444, 464) is never rewritten, by root
// either, nor one this user may not write: FileError, logged as "TARGET: the
// word file is read-only", and nothing is made beside it. A target with more
// than one hard link is split from the others, as an editor's save splits it.
// The new file keeps the target's owner, group and mode, so that a save by
// root leaves a player's list the player's; when this user cannot give it
// them, FileError "cannot keep the word file's owner", before anything of
// it is written.
//
// One rewrite of a target at a time: a QLockFile beside it ("word.SYS.lock")
// is waited for as long as it keeps changing hands, as it does while saves
// started together take their turns, up to a minute; it is given up when one
// save holds it for 5 seconds, and one left by a process that has gone is
// taken over. Each failure to lock says why: a save held it too long, saves
// were queued before this one (how many and how long it waited), or the lock
// file cannot be made (with the system's cause). Holding it, the rewrite
// first removes the new files that saves cut short (a power cut, a kill) left
// beside the target: only names of its own making (".word.SYS.new-" and six
// letters or digits), read in one look at the folder. If the target changes
// after it was read (another inode, size or time of change), the rewrite
// starts again from the changed file, a few times at most. The new file is
// written beside the target, synced to disk, renamed over it, and the folder
// synced, before this returns Replaced: a power cut after that cannot bring
// back the old file.
//
// Refused when the edit refused: the target is then untouched and no file is
// left beside it. Throws FileError for any failure, logged with its cause and
// carrying it (see reasonSentence).
RewriteOutcome rewriteWordFile(const QString &sourcePath, const QString &targetPath,
                               WordFileEdit &edit);

// Throws FileError, as rewriteWordFile does, for a target it never rewrites
// (read-only, as told above); nothing when it would try. A dry run asks this
// where the save would rewrite, so that it says what the save would say.
void refuseIfReadOnly(const QString &targetPath);

// The mode a file made now takes, as open(2) gives it: 0666 less the
// process's umask. Kept by a save or a sheet that replaces no file.
mode_t modeOfNewFile();

// The file a save of the word file at the path rewrites: the path with its
// symbolic links followed, to a file that need not exist yet.
QString savedFile(const QString &path);

// For the tests of a save cut short: the steps of a rewrite at which a crash
// leaves the folder in a state of its own, each told to the hook, when one
// is set, as the rewrite comes to it.
enum class SaveStep {
    NewFileWritten, // before the new file is synced
    NewFileSynced,  // before it is renamed over the target
    NewFileInPlace, // before the folder is synced
};
void setSaveStepHook(void (*hook)(SaveStep));

// The file a rewrite from sourcePath to targetPath reads: the target, once it
// is there.
QString fileToRead(const QString &sourcePath, const QString &targetPath);

// The rewrite's own work between two open files, with no lock, sync or
// rename: reads source from its start and writes the edited file into the
// target descriptor at its position. For files in memory (tests, fuzzing);
// the buffer size can be made small to bring out its edges.
RewriteOutcome rewriteItems(const OpenWordFile &source, int target, WordFileEdit &edit,
                            qsizetype bufferSize = readBufferSize);

// The file was shorter, while it was copied, than when it was read: another
// program changed it. A save reads it again.
struct FileChanged : FileError
{
    using FileError::FileError;
};

} // namespace worddb
