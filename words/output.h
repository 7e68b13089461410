// What tamvory-words prints and the exit status it ends with.
#pragma once

#include <QString>
#include <cstdio>

namespace words {

enum ExitStatus {
    Done = 0,    // every word added or there already; nothing found by check
    Refused = 1, // something refused, failed or found, with the reason on standard error
    UsageError = 2,
};

inline const QString programName = QStringLiteral("tamvory-words");

// One line, in UTF-8, on standard output or standard error.
void print(std::FILE *stream, const QString &line);
// An error line, "tamvory-words: " and the text, on standard error.
void printError(const QString &text);
// The error line, then Refused.
int refuse(const QString &reason);
// The error line and where help is, then UsageError.
int usageError(const QString &reason);

// Before anything else opens a file: a standard stream that the caller left
// closed is opened on /dev/null, so that no file the tool opens takes its
// place (and what it prints lands in no word file).
void keepStandardStreamsOpen();
// True when standard input was closed when the tool started.
bool standardInputWasClosed();

// The rules log why an operation on the word file failed, with the system's
// own text for the cause: from now on that is printed as an error line. Qt's
// own warnings are not: each failure is told in the tool's words.
void printLoggedReasons();
// True once such a reason was printed.
bool reasonPrinted();

} // namespace words
