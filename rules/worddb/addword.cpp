#include "rules/worddb/addword.h"

#include "rules/worddb/letters.h"
#include "rules/worddb/rewrite.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace worddb {

namespace {
// The word's bytes when its written item reads back as the word itself.
std::optional<QByteArray> writableBytes(const QString &word)
{
    std::optional<QByteArray> bytes = encode(word);
    if (bytes && (bytes->contains('"') || bytes->contains('\r') || bytes->contains('\n')))
        return std::nullopt;
    return bytes;
}
} // namespace

QString preparedWord(const QString &text)
{
    const QString typed = composed(text);
    qsizetype first = 0;
    qsizetype last = typed.size();
    while (first < last && typed[first] == u' ')
        ++first;
    while (last > first && typed[last - 1] == u' ')
        --last;
    QString word = typed.sliced(first, last - first);
    for (QChar &letter : word) {
        const QChar capital = letter.toUpper();
        if (capital != letter && (capital.unicode() < 0x80 || encode(QString(capital))))
            letter = capital;
    }
    return word;
}

std::optional<AddWordOutcome> refusalBeforeReading(const QString &word, const QString &category)
{
    if (category.isEmpty() || word.isEmpty())
        return AddWordOutcome::FieldsMissing;
    if (word.size() < shortestWord || word.size() > longestWord)
        return AddWordOutcome::WrongLength;
    if (word.startsWith(u"####"))
        return AddWordOutcome::StartsAsHeader;
    if (std::any_of(word.begin(), word.end(), [](QChar c) { return isControl(c.unicode()); }))
        return AddWordOutcome::ControlCharacter;
    if (!writableBytes(word))
        return AddWordOutcome::NoWrittenForm;
    if (!holdsTileLetter(word))
        return AddWordOutcome::NoTileLetter;
    return std::nullopt;
}

namespace {

// The save's rule as an edit of the file: every item is compared exactly with
// the word, and an equal one, anywhere in the file, refuses it; the word goes
// right after the first header whose name equals the category exactly.
class AddWordEdit final : public WordFileEdit
{
public:
    AddWordEdit(const QString &word, const QString &category)
        : wordBytes(*writableBytes(word)), wordLine(writtenLine(wordBytes))
    {
        // A category that Windows-1252 cannot hold names no header of the
        // file, nor does one whose header is too long to hold.
        const std::optional<QByteArray> categoryHeader = headerFor(category);
        if (categoryHeader && categoryHeader->size() <= longestItem) {
            header = categoryHeader;
            // Nor does one that the written form cannot hold name a written line.
            if (writableBytes(category))
                headerLine = writtenLine(*header);
        }
    }

    void start() override
    {
        inserted = false;
        outcome = AddWordOutcome::Added;
    }

    ItemAction item(const Item &item, QByteArrayList &after) override
    {
        // An item too long to hold is longer than any word or header sought.
        if (!item.whole())
            return ItemAction::Keep;
        if (item.head == wordBytes) {
            outcome = AddWordOutcome::AlreadyPresent;
            return ItemAction::Refuse;
        }
        if (!inserted && header && item.head == *header) {
            after << wordBytes;
            inserted = true;
        }
        return ItemAction::Keep;
    }

    bool finish(QByteArrayList &) override
    {
        if (!inserted)
            outcome = AddWordOutcome::CategoryNotFound;
        return inserted;
    }

    // In lines all in the written form each line is an item: the word's own
    // line found anywhere is the word present, and the first header line of
    // the category is the first such header. Only these lines need to be
    // looked for, not every item read.
    LinesAction writtenLines(QByteArrayView lines, RewriteOutput &out) override
    {
        if (findBytes(lines, wordLine) >= 0) {
            outcome = AddWordOutcome::AlreadyPresent;
            return LinesAction::Refuse;
        }
        if (!inserted && !headerLine.isEmpty() &&
            copyWithItemsAfterLine(lines, headerLine, {wordBytes}, out))
            inserted = true;
        else
            out.copyLines(lines);
        return LinesAction::Done;
    }

    AddWordOutcome outcome = AddWordOutcome::Added;

private:
    QByteArray wordBytes;
    QByteArray wordLine;
    std::optional<QByteArray> header;
    QByteArray headerLine;
    bool inserted = false;
};

// A file in memory, for the rewrite to read or write.
class MemoryFile
{
public:
    MemoryFile() : fd(::memfd_create("tamvory-words", MFD_CLOEXEC))
    {
        if (fd < 0)
            failWithErrno(QStringLiteral("(memory)"), "cannot make a file in memory", errno);
    }
    ~MemoryFile() { ::close(fd); }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    int fd;
};

} // namespace

AddWordResult addWord(QByteArrayView wordFile, const QString &word, const QString &category,
                      qsizetype bufferSize)
{
    if (const std::optional<AddWordOutcome> refusal = refusalBeforeReading(word, category))
        return {*refusal, {}};
    const MemoryFile source;
    const MemoryFile target;
    writeAll(source.fd, QStringLiteral("(memory)"), wordFile.data(), wordFile.size(),
             "cannot write a file in memory");
    AddWordEdit edit(word, category);
    if (rewriteItems(OpenWordFile(source.fd, QStringLiteral("(memory)")), target.fd, edit,
                     bufferSize) == RewriteOutcome::Refused)
        return {edit.outcome, {}};
    QByteArray written(qsizetype(::lseek(target.fd, 0, SEEK_CUR)), Qt::Uninitialized);
    readAt(target.fd, QStringLiteral("(memory)"), written.data(), written.size(), 0);
    return {AddWordOutcome::Added, written};
}

namespace {

// Runs the edit over the file with what it would write thrown away: true when
// it refuses.
bool refusedBy(const QString &path, AddWordEdit &edit)
{
    const OpenWordFile file(path);
    const int discard = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (discard < 0)
        failWithErrno(QStringLiteral("/dev/null"), "cannot open", errno);
    const RewriteOutcome outcome = rewriteItems(file, discard, edit);
    ::close(discard);
    return outcome == RewriteOutcome::Refused;
}

} // namespace

AddWordOutcome saveWord(const QString &sourcePath, const QString &targetPath, const QString &word,
                        const QString &category)
{
    if (const std::optional<AddWordOutcome> refusal = refusalBeforeReading(word, category))
        return *refusal;
    AddWordEdit edit(word, category);
    // The rewrite makes the target's folder and lock before it reads; until the
    // player's own copy exists, the list it is made from, which only an
    // upgrade replaces, tells first whether there is anything to write.
    if (!stampOf(targetPath) && refusedBy(sourcePath, edit))
        return edit.outcome;
    if (rewriteWordFile(sourcePath, targetPath, edit) == RewriteOutcome::Refused)
        return edit.outcome;
    return AddWordOutcome::Added;
}

AddWordOutcome outcomeOfSave(const QString &sourcePath, const QString &targetPath,
                             const QString &word, const QString &category)
{
    if (const std::optional<AddWordOutcome> refusal = refusalBeforeReading(word, category))
        return *refusal;
    refuseIfReadOnly(targetPath);
    AddWordEdit edit(word, category);
    return refusedBy(fileToRead(sourcePath, targetPath), edit) ? edit.outcome
                                                               : AddWordOutcome::Added;
}

} // namespace worddb
