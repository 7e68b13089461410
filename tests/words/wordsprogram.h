// tamvory-words as the tests run it: the built program, started in a folder of
// its own that holds the word file, with what it printed and its exit status.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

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
        process.setWorkingDirectory(workingDirectory.isEmpty() ? dir.path() : workingDirectory);
        if (!environment.isEmpty())
            process.setEnvironment(QProcess::systemEnvironment() + environment);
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

    QTemporaryDir dir;
    // Where the program runs, when not in its folder.
    QString workingDirectory;
    // Variables set for it, NAME=VALUE, over those of the tests.
    QStringList environment;
};
