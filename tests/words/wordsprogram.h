// tamvory-words as the tests run it: the built program, started in a folder of
// its own that holds the word file, with what it printed and its exit status.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <unistd.h>

struct WordsRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

class WordsProgram
{
public:
    // The word file is word.SYS in the folder; the program runs there.
    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }
    QByteArray fileBytes(const QString &name = QStringLiteral("word.SYS")) const
    {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return "(no file)";
        return file.readAll();
    }

    WordsRun run(const QStringList &arguments, const QByteArray &input = QByteArray(),
                 const QString &program = QStringLiteral(TAMVORY_WORDS_PROGRAM))
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(workingDirectory.isEmpty() ? dir.path() : workingDirectory);
        if (childSetup)
            process.setChildProcessModifier(childSetup);
        process.start(program, arguments);
        if (!process.waitForStarted())
            qFatal("cannot start %s", qPrintable(program));
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(60000))
            qFatal("%s did not finish", qPrintable(program));
        WordsRun result;
        result.status =
            process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    // As an ordinary user: through setpriv as nobody (65534) when the tests run
    // as root, as the tests' own user otherwise.
    WordsRun runAsPlayer(const QStringList &arguments, const QByteArray &input = QByteArray())
    {
        if (::geteuid() != 0)
            return run(arguments, input);
        return run(QStringList{"--reuid=65534", "--regid=65534", "--clear-groups",
                               QStringLiteral(TAMVORY_WORDS_PROGRAM)} +
                       arguments,
                   input, QStringLiteral("/usr/bin/setpriv"));
    }

    // The tests' own, but for the messages: those of the program and the
    // system's texts for its errors stay in English whatever the language of
    // the locale the tests run under, while its character type, UTF-8 or not,
    // is still the one the tests were given.
    static QProcessEnvironment englishMessages()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (environment.contains(QStringLiteral("LC_ALL")))
            environment.insert(QStringLiteral("LC_CTYPE"),
                               environment.value(QStringLiteral("LC_ALL")));
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("C"));
        return environment;
    }

    QTemporaryDir dir;
    // Where the program runs, when not in its folder.
    QString workingDirectory;
    // Run in the program's process before it starts, when set: limits, signals.
    std::function<void()> childSetup;
    QProcessEnvironment environment = englishMessages();
};

// Every user may read and enter, no one write: a folder as a system install
// leaves it, for its owner too but root.
inline constexpr QFileDevice::Permissions readAndEnter =
    QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

// A copy of the program in a folder of its own with a word file beside it,
// the folder then made read-only as a system install is: an ordinary user
// who runs it has the game's list in their own copy, in their data folder.
class InstalledProgram
{
public:
    explicit InstalledProgram(const QByteArray &wordFile)
        : program(folder.filePath(QStringLiteral("tamvory-words")))
    {
        QFile list(folder.filePath(QStringLiteral("word.SYS")));
        if (!QFile::copy(QStringLiteral(TAMVORY_WORDS_PROGRAM), program) ||
            !list.open(QIODevice::WriteOnly) || list.write(wordFile) != wordFile.size())
            qFatal("cannot install a copy of the program in %s", qPrintable(folder.path()));
        list.close();
        if (!QFile::setPermissions(folder.path(), readAndEnter))
            qFatal("cannot make %s read-only", qPrintable(folder.path()));
    }
    ~InstalledProgram() { QFile::setPermissions(folder.path(), readAndEnter | QFile::WriteOwner); }
    InstalledProgram(const InstalledProgram &) = delete;
    InstalledProgram &operator=(const InstalledProgram &) = delete;

    QTemporaryDir folder;
    QString program;
};
