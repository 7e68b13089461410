// Word files and other files as the tests write and read them. Qt Core only,
// so that the tests of the rules can use it as well as those of the windows.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstddef>
#include <sys/mman.h>
#include <unistd.h>

// The text in Windows-1252, the word file's code page. A text it cannot hold
// ends the test program at once, rather than writing a "?" the test never meant.
inline QByteArray windows1252(const QString &text)
{
    QStringEncoder encoder("windows-1252", QStringEncoder::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (!encoder.isValid() || encoder.hasError())
        qFatal("Windows-1252 cannot hold the test's text \"%s\"", qUtf8Printable(text));
    return bytes;
}

// A word file in the written form holding the given items: each quoted on a
// line of its own, ending in CR LF.
inline QByteArray writtenBytes(const QByteArrayList &items)
{
    QByteArray bytes;
    for (const QByteArray &item : items)
        bytes += '"' + item + "\"\r\n";
    return bytes;
}

inline QByteArray writtenFile(const QStringList &items)
{
    QByteArrayList encoded;
    for (const QString &item : items)
        encoded << windows1252(item);
    return writtenBytes(encoded);
}

// The bytes of a literal, NULs included.
template <std::size_t n> QByteArray bytesOf(const char (&literal)[n])
{
    return QByteArray(literal, n - 1);
}

// The file's bytes, or a note of why it cannot be read, which tells a missing
// file from an empty one.
inline QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(cannot read " + path.toUtf8() + ": " + file.errorString().toUtf8() + ')';
    return file.readAll();
}

// Makes the file hold exactly these bytes.
inline void writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path + ": " + file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The folder's files, hidden ones included.
inline QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A file in memory holding the bytes.
struct MemoryFile
{
    explicit MemoryFile(QByteArrayView bytes) : fd(::memfd_create("test", MFD_CLOEXEC))
    {
        if (::write(fd, bytes.data(), std::size_t(bytes.size())) != bytes.size())
            qFatal("cannot write a file in memory");
    }
    ~MemoryFile() { ::close(fd); }
    QByteArray bytes() const
    {
        QByteArray all(qsizetype(::lseek(fd, 0, SEEK_END)), Qt::Uninitialized);
        if (::pread(fd, all.data(), std::size_t(all.size()), 0) != all.size())
            qFatal("cannot read a file in memory");
        return all;
    }
    int fd;
};

// A word file in a temporary folder.
struct TemporaryWordFile
{
    explicit TemporaryWordFile(const QByteArray &bytes)
        : path(dir.filePath(QStringLiteral("word.SYS")))
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    QByteArray bytes() const { return readFileBytes(path); }

    QTemporaryDir dir;
    QString path;
};
