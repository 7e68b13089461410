// Writes a generated word file of about the given size, in either layout:
//   bench_makewords MEGABYTES PATH [one-category]
#include "wordfiles.h"

#include "rules/game/gamesetup.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool isNumber = false;
    // The program's own name counts as the first argument, so one or two real arguments are
    // expected after it. With another count isNumber stays false and the usage text is printed.
    const qsizetype megabytes =
        arguments.size() == 3 || arguments.size() == 4 ? arguments[1].toLongLong(&isNumber) : 0;
    const bool oneCategory = arguments.size() == 4 && arguments[3] == u"one-category";
    if (!isNumber || megabytes <= 0 || (arguments.size() == 4 && !oneCategory)) {
        std::fprintf(stderr, "usage: bench_makewords MEGABYTES PATH [one-category]\n");
        return 2;
    }
    GameSetup::initialise();
    QFile file(arguments[2]);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    // The generator cannot be stopped from the callback, so after a short write it runs on to the
    // end; &= keeps the failure even if later pieces succeed.
    bool written = true;
    bench::generateWordFile(
        bench::wordCountForBytes(megabytes * 1000000),
        oneCategory ? bench::Layout::OneCategory : bench::Layout::ElevenCategories,
        [&](const QByteArray &piece) { written &= file.write(piece) == piece.size(); });
    // QFile buffers what it is given, so the last bytes may fail only here, after each write has
    // reported success.
    if (!written || !file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
