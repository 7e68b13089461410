#include "rules/worddb/rewrite.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace worddb {

namespace {

// How long a save waits for one other save to finish, how long in all while
// others take the lock in turn before it, how often it looks whether the lock
// is free, and after how long a lock whose process cannot be seen (on another
// machine) is taken for left behind.
constexpr int lockWaitMs = 5000;
constexpr int queueWaitMs = 60000;
constexpr auto lockPollInterval = std::chrono::milliseconds(20);
constexpr int staleLockMs = 120000;
// How often a save reads the file again when another program keeps changing it.
constexpr int attempts = 5;
// The bytes written afresh are gathered, and those of an item too long for
// the reading buffer copied, a reading buffer's worth at a time.
constexpr qsizetype freshBufferSize = readBufferSize;
constexpr qint64 writebackStep = qint64(8) << 20;

// The new file, written as runs of the old one's bytes and bytes written
// afresh, each flushed when the other kind comes. A run that stands in the
// reading buffer is written from there, so each byte is read from the file
// once: a copy in the kernel would read the same pages a second time. Only
// the bytes of an item too long for the buffer are copied by their place in
// the old file.
class Output final : public RewriteOutput
{
public:
    Output(const OpenWordFile &from, int into, const QString &intoName)
        : source(from), target(into), targetName(intoName),
          startOffset(std::max<off_t>(::lseek(into, 0, SEEK_CUR), 0))
    {
    }

    // The chunk whose lines copyLines() is handed.
    void setChunk(const Chunk &chunk) { current = chunk; }

    void copyLines(QByteArrayView lines) override
    {
        copyRange(current.offset + (lines.data() - current.bytes.data()), lines.size(),
                  lines.data());
    }
    void writeItem(QByteArrayView item) override
    {
        flushRun();
        appendWrittenItem(fresh, item);
        flushFreshWhenFull();
    }

    // A kept item: its written line copied from the old file when it stands
    // there in the written form, else written afresh; an item too long to
    // hold has its bytes copied between the quotes.
    void keep(const Item &item, QByteArrayView buffered)
    {
        if (current.kind == Chunk::LongItem) {
            if (item.whole())
                writeItem(item.head);
            else
                writeAroundCopy(item);
            return;
        }
        const char *at = item.head.data();
        const char *begin = buffered.data();
        const char *end = begin + buffered.size();
        if (at > begin && at[-1] == '"' && end - at - item.size >= 3 &&
            std::memcmp(at + item.size, "\"\r\n", 3) == 0)
            copyRange(item.offset - 1, item.size + 4, at - 1);
        else if (item.whole())
            writeItem(item.head);
        else
            writeAroundCopy(item);
    }

    // Before the reader moves on: the run in its buffer is written out.
    void endChunk() { flushRun(); }

    void finish()
    {
        flushRun();
        flushFresh();
    }

private:
    void writeAroundCopy(const Item &item)
    {
        writeBytes("\"");
        copyRange(item.offset, item.size);
        writeBytes("\"\r\n");
    }
    void writeBytes(QByteArrayView bytes)
    {
        flushRun();
        fresh.append(bytes);
        flushFreshWhenFull();
    }
    // The old file's bytes from `from` on; `buffered` is where they stand in
    // the reading buffer, or null when they are not there.
    void copyRange(qint64 from, qint64 size, const char *buffered = nullptr)
    {
        flushFresh();
        const bool follows = runSize > 0 && runStart + runSize == from &&
                             (runBytes ? buffered == runBytes + runSize : !buffered);
        if (follows) {
            runSize += size;
        } else {
            flushRun();
            runStart = from;
            runSize = size;
            runBytes = buffered;
        }
        // Copied as the reading goes, so the disk is busy writing while the
        // rest is read, rather than all at once at the end.
        if (runSize >= writebackStep)
            flushRun();
    }
    void flushFreshWhenFull()
    {
        if (fresh.size() >= freshBufferSize)
            flushFresh();
    }
    void flushFresh()
    {
        writeAll(fresh.constData(), fresh.size());
        fresh.clear();
    }
    void flushRun();
    void writeAll(const char *bytes, qint64 size);
    void startWriteback(qint64 written);

    const OpenWordFile &source;
    int target;
    QString targetName; // the file the new one replaces, as its failures name it
    Chunk current{Chunk::Lines, {}, 0};
    QByteArray fresh;
    qint64 runStart = 0;
    qint64 runSize = 0;
    const char *runBytes = nullptr; // the run in the reading buffer, if it is there
    bool kernelCopy = true;
    // Where the new file's bytes start in the target, how many were written,
    // and how many of them the disk was asked to take.
    off_t startOffset;
    qint64 writtenSize = 0;
    qint64 writebackStart = 0;
    std::vector<char> bounce;
};

void Output::startWriteback(qint64 written)
{
    // The kernel starts writing the bytes since the last call to the disk and
    // returns: the disk is kept busy while the rest is read, and the sync at
    // the end waits for far less. Each call names only its own window, so the
    // kernel need not look through the whole file for what is left to write.
    // Only a hint, so its failure changes nothing.
    writtenSize += written;
    if (writtenSize - writebackStart < writebackStep)
        return;
    ::sync_file_range(target, startOffset + writebackStart, writtenSize - writebackStart,
                      SYNC_FILE_RANGE_WRITE);
    writebackStart = writtenSize;
}

void Output::writeAll(const char *bytes, qint64 size)
{
    worddb::writeAll(target, targetName, bytes, size,
                     QT_TRANSLATE_NOOP("FileError", "cannot write the new word file"));
    startWriteback(size);
}

void Output::flushRun()
{
    if (runBytes) {
        writeAll(runBytes, runSize);
        runSize = 0;
        runBytes = nullptr;
        return;
    }
    off_t from = off_t(runStart);
    qint64 left = runSize;
    runSize = 0;
    while (left > 0 && kernelCopy) {
        // In the kernel: the bytes need not pass through this process.
        const ssize_t copied =
            ::copy_file_range(source.descriptor(), &from, target, nullptr, std::size_t(left), 0);
        if (copied > 0) {
            left -= copied;
            startWriteback(copied);
        } else if (copied == 0) {
            throw FileChanged("the word file shrank while it was copied");
        } else if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP ||
                   errno == EBADF) {
            kernelCopy = false; // file systems, or kernels, that cannot
        } else if (errno != EINTR) {
            failWithErrno(targetName,
                          QT_TRANSLATE_NOOP("FileError", "cannot copy into the new word file"),
                          errno);
        }
    }
    if (left > 0 && bounce.empty())
        bounce.resize(std::size_t(freshBufferSize));
    while (left > 0) {
        const qint64 got = readAt(source.descriptor(), source.path(), bounce.data(),
                                  std::min<qint64>(left, qint64(bounce.size())), from);
        if (got == 0)
            throw FileChanged("the word file shrank while it was copied");
        writeAll(bounce.data(), got);
        from += got;
        left -= got;
    }
}

void (*saveStepHook)(SaveStep) = nullptr;

void reached(SaveStep step)
{
    if (saveStepHook)
        saveStepHook(step);
}

// The user and group a file belongs to, "ann:pupils", by their numbers where
// they have no names.
QString ownerOf(const struct stat &status)
{
    const passwd *user = ::getpwuid(status.st_uid);
    const group *users = ::getgrgid(status.st_gid);
    return (user ? QString::fromLocal8Bit(user->pw_name) : QString::number(status.st_uid)) + u':' +
           (users ? QString::fromLocal8Bit(users->gr_name) : QString::number(status.st_gid));
}

// The name a new file beside the target starts with: hidden, and of a form
// no person gives a file, so that a later save may remove what a save cut
// short left behind.
QByteArray newFilePrefix(const QString &target)
{
    return '.' + QFile::encodeName(QFileInfo(target).fileName()) + ".new-";
}

// The new file, made beside the target under a name of its own and renamed
// over it once complete, so the target is the old file or the new one, whole,
// at every moment. Rather than QSaveFile: its commit syncs and renames in one
// call (syncing a second time), while the check that the target is unchanged
// must come between the sync and the rename.
class NewFileBeside
{
public:
    explicit NewFileBeside(const QString &target)
        : targetName(QFile::encodeName(target)),
          name(QFile::encodeName(QFileInfo(target).absolutePath()) + '/' + newFilePrefix(target) +
               "XXXXXX")
    {
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            failWithErrno(target, QT_TRANSLATE_NOOP("FileError", "cannot make the new word file"),
                          errno);
        try {
            takeOwnerAndMode(target);
        } catch (...) {
            ::close(fd);
            ::unlink(name.constData());
            throw;
        }
    }
    ~NewFileBeside()
    {
        ::close(fd);
        if (!inPlace)
            ::unlink(name.constData());
    }
    NewFileBeside(const NewFileBeside &) = delete;
    NewFileBeside &operator=(const NewFileBeside &) = delete;

    int descriptor() const { return fd; }
    void sync()
    {
        if (::fdatasync(fd) != 0)
            failWithErrno(QFile::decodeName(targetName),
                          QT_TRANSLATE_NOOP("FileError", "cannot sync the new word file"), errno);
    }
    void putInPlace()
    {
        if (::rename(name.constData(), targetName.constData()) != 0)
            failWithErrno(QFile::decodeName(targetName),
                          QT_TRANSLATE_NOOP("FileError", "cannot put the new word file in place"),
                          errno);
        inPlace = true;
    }

private:
    // The owner, group and permissions of the file it replaces, or those of a
    // new file: a save by root of a player's list leaves it the player's. The
    // owner is given before the mode, which giving it may clear bits of.
    void takeOwnerAndMode(const QString &target)
    {
        struct stat old;
        mode_t mode;
        if (::stat(targetName.constData(), &old) == 0) {
            struct stat made;
            if (::fstat(fd, &made) != 0)
                failWithErrno(target,
                              QT_TRANSLATE_NOOP("FileError", "cannot look at the new word file"),
                              errno);
            if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
                ::fchown(fd, old.st_uid, old.st_gid) != 0) {
                const QString cause = QString::fromLocal8Bit(std::strerror(errno));
                fail(target, QT_TRANSLATE_NOOP("FileError", "cannot keep the word file's owner"),
                     QStringLiteral("it belongs to %1, and this user cannot give the new file to "
                                    "them (%2)")
                         .arg(ownerOf(old), cause));
            }
            mode = old.st_mode & 07777;
        } else {
            mode = modeOfNewFile();
        }
        if (::fchmod(fd, mode) != 0)
            failWithErrno(
                target,
                QT_TRANSLATE_NOOP("FileError", "cannot set the new word file's permissions"),
                errno);
    }

    QByteArray targetName;
    QByteArray name;
    int fd;
    bool inPlace = false;
};

// Removes the new files that earlier saves, cut short, left in the folder:
// those whose names NewFileBeside makes (the prefix and mkostemp's six
// letters or digits). Called with the lock held, when no other save can be
// writing one. A leftover that cannot be removed only takes room, so this
// cannot fail a save.
void removeLeftovers(const QString &folder, const QByteArray &prefix)
{
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    const auto isOwnName = [&](QByteArrayView name) {
        return name.size() == prefix.size() + 6 && name.startsWith(prefix) &&
               std::all_of(name.end() - 6, name.end(),
                           [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    };
    while (const dirent *entry = ::readdir(dir)) {
        if (isOwnName(QByteArrayView(entry->d_name)) &&
            ::unlinkat(::dirfd(dir), entry->d_name, 0) == 0)
            qCInfo(wordFileLog, "%s: removed %s, left by a save cut short", qUtf8Printable(folder),
                   entry->d_name);
    }
    ::closedir(dir);
}

// A word file its owner may not write (mode 444, or 464) is kept as it is,
// by root too: the owner made it so. Anyone else may rewrite it as far as
// they may write it.
bool isReadOnly(const QString &file)
{
    const QByteArray name = QFile::encodeName(file);
    struct stat status;
    if (::stat(name.constData(), &status) != 0)
        return false;
    return (status.st_mode & S_IWUSR) == 0 || ::access(name.constData(), W_OK) != 0;
}

void syncFolder(const QString &folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        failWithErrno(folder, QT_TRANSLATE_NOOP("FileError", "cannot open the word file's folder"),
                      errno);
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    // Some file systems cannot sync a folder and need not.
    if (synced != 0 && error != EINVAL && error != ENOTSUP)
        failWithErrno(folder, QT_TRANSLATE_NOOP("FileError", "cannot sync the word file's folder"),
                      error);
}

// Who holds a lock: the process, on its machine. Empty while no one does.
struct LockHolder
{
    qint64 process = 0;
    QString machine;
    bool operator==(const LockHolder &) const = default;
};

std::optional<LockHolder> holderOf(const QLockFile &lock)
{
    LockHolder holder;
    if (!lock.getLockInfo(&holder.process, &holder.machine, nullptr))
        return std::nullopt;
    return holder;
}

// Why the lock file could not be made, with the system's text for it when
// there is one: a read-only folder, a full disk, a name too long.
QString lockFileFailure(QLockFile::LockError error, int systemError)
{
    const QString failure = error == QLockFile::PermissionError
                                ? QStringLiteral("the lock file cannot be made there")
                                : QStringLiteral("the lock file cannot be made or written");
    if (systemError == 0)
        return failure;
    return QStringLiteral("%1 (%2)").arg(failure,
                                         QString::fromLocal8Bit(std::strerror(systemError)));
}

// Takes the lock, waiting while other saves hold it. Saves started together
// queue behind each other's syncs, each holding it briefly: the wait goes on
// as long as the lock keeps changing hands, up to queueWaitMs in all, and
// gives up when one save holds it for lockWaitMs. Each failure says which.
void lockWordFile(QLockFile &lock, const QString &target)
{
    QElapsedTimer waited;
    waited.start();
    std::optional<LockHolder> holder;
    qint64 heldSince = 0;
    int holders = 0;
    for (;;) {
        errno = 0;
        if (lock.tryLock(0))
            return;
        if (lock.error() != QLockFile::LockFailedError)
            fail(target, QT_TRANSLATE_NOOP("FileError", "cannot lock the word file"),
                 lockFileFailure(lock.error(), errno));
        const std::optional<LockHolder> now = holderOf(lock);
        if (now != holder) {
            holder = now;
            heldSince = waited.elapsed();
            holders += now.has_value();
        }
        if (waited.elapsed() - heldSince >= lockWaitMs)
            fail(target, QT_TRANSLATE_NOOP("FileError", "cannot lock the word file"),
                 QStringLiteral("another save held it for over %1 s").arg(lockWaitMs / 1000));
        if (waited.elapsed() >= queueWaitMs)
            fail(target, QT_TRANSLATE_NOOP("FileError", "cannot lock the word file"),
                 QStringLiteral("other saves were queued before this one: it waited %1 s while "
                                "%2 of them took the lock in turn")
                     .arg(waited.elapsed() / 1000)
                     .arg(holders));
        std::this_thread::sleep_for(lockPollInterval);
    }
}

} // namespace

namespace {

// rewriteItems, its write failures naming the file the new one replaces.
RewriteOutcome rewriteInto(const OpenWordFile &source, int target, const QString &targetName,
                           WordFileEdit &edit, qsizetype bufferSize = readBufferSize)
{
    edit.start();
    Output out(source, target, targetName);
    WordFileReader reader(source,
                          edit.wantsLineNumbers() ? WordFileReader::LineNumbers::Count
                                                  : WordFileReader::LineNumbers::Skip,
                          bufferSize);
    QByteArrayList after;
    for (;;) {
        // What stands in the reading buffer is written before it is refilled.
        out.endChunk();
        if (!reader.nextChunk())
            break;
        const Chunk &chunk = reader.chunk();
        out.setChunk(chunk);
        if (chunk.kind == Chunk::Lines && isWrittenForm(chunk.bytes)) {
            const LinesAction action = edit.writtenLines(chunk.bytes, out);
            if (action == LinesAction::Refuse)
                return RewriteOutcome::Refused;
            if (action == LinesAction::Done)
                continue;
        }
        Item item;
        while (reader.nextInChunk(item)) {
            after.clear();
            const ItemAction action = edit.item(item, after);
            if (action == ItemAction::Refuse)
                return RewriteOutcome::Refused;
            if (action == ItemAction::Keep)
                out.keep(item, reader.bufferFromChunk());
            for (const QByteArray &added : std::as_const(after))
                out.writeItem(added);
        }
    }
    // A file read to its end that held fewer or more bytes than when it was
    // opened was changed while it was read.
    if (reader.offset() != source.stamp().size)
        throw FileChanged("the word file changed its size while it was read");
    after.clear();
    if (!edit.finish(after))
        return RewriteOutcome::Refused;
    for (const QByteArray &added : std::as_const(after))
        out.writeItem(added);
    out.finish();
    return RewriteOutcome::Replaced;
}

} // namespace

RewriteOutcome rewriteItems(const OpenWordFile &source, int target, WordFileEdit &edit,
                            qsizetype bufferSize)
{
    return rewriteInto(source, target, source.path(), edit, bufferSize);
}

bool copyWithItemsAfterLine(QByteArrayView lines, QByteArrayView line, const QByteArrayList &items,
                            RewriteOutput &out)
{
    const qsizetype found = findBytes(lines, line);
    if (found < 0)
        return false;
    const qsizetype afterLine = found + line.size();
    out.copyLines(lines.first(afterLine));
    for (const QByteArray &item : items)
        out.writeItem(item);
    out.copyLines(lines.sliced(afterLine));
    return true;
}

QString fileToRead(const QString &sourcePath, const QString &targetPath)
{
    return stampOf(targetPath) ? targetPath : sourcePath;
}

QString savedFile(const QString &path)
{
    // As the kernel follows links, up to its own limit; a loop is left for
    // the opening to refuse.
    QString file = path;
    for (int link = 0; link < 40; ++link) {
        const QFileInfo info(file);
        if (!info.isSymLink())
            break;
        file = info.symLinkTarget();
    }
    return file;
}

void setSaveStepHook(void (*hook)(SaveStep))
{
    saveStepHook = hook;
}

mode_t modeOfNewFile()
{
    // umask(2) can only be read by setting it: set back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void refuseIfReadOnly(const QString &targetPath)
{
    if (isReadOnly(savedFile(targetPath)))
        failAsReadOnly(targetPath);
}

RewriteOutcome rewriteWordFile(const QString &sourcePath, const QString &givenPath,
                               WordFileEdit &edit)
{
    const QString targetPath = savedFile(givenPath);
    if (isReadOnly(targetPath))
        failAsReadOnly(givenPath);
    const QString folder = QFileInfo(targetPath).absolutePath();
    if (!QDir().mkpath(folder))
        fail(targetPath, QT_TRANSLATE_NOOP("FileError", "cannot make the word file's folder"),
             folder);
    QLockFile lock(targetPath + QStringLiteral(".lock"));
    lock.setStaleLockTime(staleLockMs);
    lockWordFile(lock, targetPath);
    removeLeftovers(folder, newFilePrefix(targetPath));

    for (int attempt = 1;; ++attempt) {
        try {
            OpenWordFile source(fileToRead(sourcePath, targetPath));
            const bool readTarget = source.path() == targetPath;
            NewFileBeside file(targetPath);
            // The target is held to the state it had when it was opened, or
            // to being missing: a refusal, too, stands only on what is there.
            const auto throwIfChanged = [&] {
                const std::optional<FileStamp> now = stampOf(targetPath);
                if (readTarget ? !now || *now != source.stamp() : now.has_value())
                    throw FileChanged("the word file changed while it was saved");
            };
            if (rewriteInto(source, file.descriptor(), targetPath, edit) ==
                RewriteOutcome::Refused) {
                throwIfChanged();
                return RewriteOutcome::Refused;
            }
            reached(SaveStep::NewFileWritten);
            file.sync();
            reached(SaveStep::NewFileSynced);
            throwIfChanged();
            file.putInPlace();
            reached(SaveStep::NewFileInPlace);
            syncFolder(folder);
            // The old file's blocks are freed as its last descriptor closes,
            // which for a large file takes as long as a good part of the
            // copy: left to a thread of its own, so the player need not wait.
            std::thread([descriptor = source.release()] { ::close(descriptor); }).detach();
            return RewriteOutcome::Replaced;
        } catch (const FileChanged &changed) {
            if (attempt == attempts)
                fail(targetPath,
                     QT_TRANSLATE_NOOP("FileError",
                                       "the word file kept changing while it was saved"),
                     QString::fromLatin1(changed.what()));
            qCInfo(wordFileLog, "%s: %s; reading it again", qUtf8Printable(targetPath),
                   changed.what());
        }
    }
}

} // namespace worddb
