#include "words/output.h"

#include <QByteArray>
#include <QtGlobal>

namespace words {

namespace {
bool reasonGiven = false;

void printReason(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    printError(message);
    reasonGiven = true;
}
} // namespace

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
    printError(QStringLiteral("try '%1 --help' for more information").arg(programName));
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
