#include "words/sheetfile.h"

#include "rules/worddb/rewrite.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <sys/stat.h>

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

} // namespace

std::optional<QString> sheetFileRefusal(const QString &path, const WordFiles &wordFiles)
{
    for (const QString &wordFile : {wordFiles.source, wordFiles.target}) {
        if (sameFile(path, wordFile))
            return QStringLiteral("%1: is the word file; a sheet is never written over it")
                .arg(path);
        if (sameFile(path, worddb::savedFile(wordFile) + QStringLiteral(".lock")))
            return QStringLiteral("%1: is the word file's lock; a sheet is never written over it")
                .arg(path);
    }
    QFile existing(path);
    if (!existing.exists())
        return std::nullopt;
    const bool isPdf =
        existing.open(QIODevice::ReadOnly) && (existing.size() == 0 || existing.read(5) == "%PDF-");
    if (!QFileInfo(path).isFile() || !isPdf)
        return QStringLiteral("%1: is neither empty nor a PDF file; a sheet is written only over "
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
    // QSaveFile writes beside the path, syncs and renames in commit(), and
    // removes its new file when anything fails. Unbuffered, a write that
    // stops short (a full disk) is made again for the rest, whose failure
    // tells the system's cause.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    const QByteArray &bytes = pdf.data();
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 part = file.write(bytes.constData() + written, bytes.size() - written);
        if (part <= 0)
            return file.errorString();
        written += part;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace words
