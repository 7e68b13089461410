#include "words/output.h"

#include "rules/worddb/wordfile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>
#include <fcntl.h>
#include <unistd.h>

namespace words {

namespace {
bool reasonGiven = false;
bool inputClosed = false;

void printReason(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || !context.category ||
        qstrcmp(context.category, wordFileLog().categoryName()) != 0)
        return;
    printError(message);
    reasonGiven = true;
}
} // namespace

void keepStandardStreamsOpen()
{
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (::fcntl(stream, F_GETFD) != -1)
            continue;
        if (stream == STDIN_FILENO)
            inputClosed = true;
        // open() takes the lowest free descriptor, which is this one.
        ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    }
}

bool standardInputWasClosed()
{
    return inputClosed;
}

void print(std::FILE *stream, const QString &line)
{
    // What went to standard output before comes first where both are shown.
    if (stream == stderr)
        std::fflush(stdout);
    // The line end goes on its own: appending it to the text would copy the
    // whole line once more, which counts where check prints many lines.
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fputc('\n', stream);
}

void printError(const QString &text)
{
    print(stderr, programName + QStringLiteral(": ") + text);
}

int refuse(const QString &reason)
{
    printError(reason);
    return Refused;
}

int usageError(const QString &reason)
{
    printError(reason);
    printError(QCoreApplication::translate("tamvory-words", "try '%1 --help' for more information")
                   .arg(programName));
    return UsageError;
}

void printLoggedReasons()
{
    qInstallMessageHandler(printReason);
}

bool reasonPrinted()
{
    return reasonGiven;
}

} // namespace words
