#include "words/sheetfile.h"

#include "rules/worddb/rewrite.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace words {

namespace {

// The file at the path, as the system tells one file from another.
std::optional<std::pair<dev_t, ino_t>> fileIdentity(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

// The file a path names once its links are followed and its folder is told by
// its canonical path: the same for every path to a file not made yet.
QString whereSaved(const QString &path)
{
    const QFileInfo file(worddb::savedFile(path));
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? file.absolutePath() : folder) + u'/' + file.fileName();
}

// The same file: one path a link, or a hard link, of the other, or both the
// same file once their links are followed (a lock not made yet).
bool sameFile(const QString &one, const QString &other)
{
    const auto identity = fileIdentity(one);
    return (identity && identity == fileIdentity(other)) || whereSaved(one) == whereSaved(other);
}

// The name a sheet's new file beside the target starts with: hidden, and of a
// form no person gives a file, so that a later sheet may remove what one cut
// short (a kill, a power cut) left behind.
QByteArray newFilePrefix(const QString &target)
{
    return '.' + QFile::encodeName(QFileInfo(target).fileName()) + ".sheet-";
}

// A new file beside the target, made under a name of its own and renamed over
// the target once whole; removed when it is not. It holds a lock on itself
// (flock) from its making to its rename, which tells a sheet at work from
// one that was cut short.
class NewSheetFile
{
public:
    explicit NewSheetFile(const QString &target) : targetName(QFile::encodeName(target)) {}
    ~NewSheetFile()
    {
        if (fd >= 0 && !inPlace)
            ::unlink(name.constData());
        if (fd >= 0)
            ::close(fd);
    }
    NewSheetFile(const NewSheetFile &) = delete;
    NewSheetFile &operator=(const NewSheetFile &) = delete;

    // Makes the file and locks it; the error number when it cannot.
    int make()
    {
        const QString target = QFile::decodeName(targetName);
        const QByteArray pattern = QFile::encodeName(QFileInfo(target).absolutePath()) + '/' +
                                   newFilePrefix(target) + "XXXXXX";
        // A sheet sweeping leftovers may remove it between its making and
        // its lock: it is then made again.
        for (;;) {
            name = pattern;
            fd = ::mkostemp(name.data(), O_CLOEXEC);
            if (fd < 0)
                return errno;
            // On a file system without locks, the file stays unlocked; no
            // sheet then takes it for a leftover, for none can lock it.
            ::flock(fd, LOCK_EX);
            struct stat status;
            if (::fstat(fd, &status) != 0)
                return errno;
            if (status.st_nlink > 0)
                break;
            ::close(fd);
        }
        // The permissions of the file it replaces, or those of a new file.
        struct stat status;
        mode_t mode;
        if (::stat(targetName.constData(), &status) == 0) {
            mode = status.st_mode & 0777;
        } else {
            mode = worddb::modeOfNewFile();
        }
        return ::fchmod(fd, mode) == 0 ? 0 : errno;
    }
    int descriptor() const { return fd; }
    // Syncs it and renames it over the target; the error number when it cannot.
    int putInPlace()
    {
        if (::fdatasync(fd) != 0 || ::rename(name.constData(), targetName.constData()) != 0)
            return errno;
        inPlace = true;
        return 0;
    }

private:
    QByteArray targetName;
    QByteArray name;
    int fd = -1;
    bool inPlace = false;
};

// Removes the new files that sheets cut short left beside the target: only
// names of NewSheetFile's making (its prefix and mkostemp's six letters or
// digits), and only those that no sheet at work holds locked. A leftover
// that cannot be removed only takes room, so this cannot fail a sheet.
void removeLeftovers(const QString &target)
{
    DIR *dir = ::opendir(QFile::encodeName(QFileInfo(target).absolutePath()).constData());
    if (!dir)
        return;
    const QByteArray prefix = newFilePrefix(target);
    const auto isOwnName = [&](QByteArrayView name) {
        return name.size() == prefix.size() + 6 && name.startsWith(prefix) &&
               std::all_of(name.end() - 6, name.end(),
                           [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    };
    while (const dirent *entry = ::readdir(dir)) {
        if (!isOwnName(QByteArrayView(entry->d_name)))
            continue;
        const int fd =
            ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Still under that name once locked: not renamed over its target
        // by the sheet that held it.
        struct stat locked, named;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &locked) == 0 &&
            ::fstatat(::dirfd(dir), entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(locked.st_mode) && locked.st_dev == named.st_dev &&
            locked.st_ino == named.st_ino)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// Writes all the bytes into the descriptor; the error number when it cannot.
int writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t part =
            ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (part < 0 && errno != EINTR)
            return errno;
        if (part > 0)
            written += part;
    }
    return 0;
}

// Writes the sheet into a new file beside the target and renames it over the
// target; the error number when it cannot.
int replaceFile(const QString &target, const QByteArray &bytes)
{
    removeLeftovers(target);
    NewSheetFile file(target);
    if (const int error = file.make())
        return error;
    if (const int error = writeAll(file.descriptor(), bytes))
        return error;
    return file.putInPlace();
}

} // namespace

std::optional<QString> sheetFileRefusal(const QString &path, const WordFiles &wordFiles)
{
    if (isStandardOutput(path))
        return std::nullopt;
    for (const QString &wordFile : {wordFiles.source, wordFiles.target}) {
        if (sameFile(path, wordFile))
            return QCoreApplication::translate(
                       "tamvory-words", "%1: is the word file; a sheet is never written over it")
                .arg(path);
        if (sameFile(path, worddb::savedFile(wordFile) + QStringLiteral(".lock")))
            return QCoreApplication::translate(
                       "tamvory-words",
                       "%1: is the word file's lock; a sheet is never written over it")
                .arg(path);
    }
    const QFileInfo info(path);
    if (info.isDir())
        return QCoreApplication::translate("tamvory-words",
                                           "%1: is a folder; -o names the sheet's file, such as %2")
            .arg(path, QDir(path).filePath(QStringLiteral("sheet.pdf")));
    QFile existing(path);
    if (!existing.exists())
        return std::nullopt;
    const bool isPdf =
        existing.open(QIODevice::ReadOnly) && (existing.size() == 0 || existing.read(5) == "%PDF-");
    if (!info.isFile() || !isPdf)
        return QCoreApplication::translate(
                   "tamvory-words",
                   "%1: is neither empty nor a PDF file; a sheet is written only over "
                   "an empty file or an earlier sheet")
            .arg(path);
    return std::nullopt;
}

std::optional<QString>
writeSheetFile(const QString &path, const std::function<std::optional<QString>(QIODevice &)> &draw)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    if (const std::optional<QString> error = draw(pdf))
        return error;
    int error = 0;
    if (isStandardOutput(path)) {
        error = writeAll(STDOUT_FILENO, pdf.data());
    } else {
        const QString target = worddb::savedFile(path);
        if (QFileInfo::exists(target) && !QFileInfo(target).isWritable())
            return QCoreApplication::translate("tamvory-words", "Existing file %1 is not writable")
                .arg(path);
        // A file size limit then stops the write with its error, told as any
        // other, rather than killing the tool with its new file left behind.
        std::signal(SIGXFSZ, SIG_IGN);
        error = replaceFile(target, pdf.data());
    }
    if (error != 0)
        return qt_error_string(error);
    return std::nullopt;
}

} // namespace words
