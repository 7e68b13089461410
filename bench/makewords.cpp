// Writes a generated word file of about the given size:
//   bench_makewords MEGABYTES PATH
#include "wordfiles.h"

#include "rules/game/module1.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool isNumber = false;
    const qsizetype megabytes = arguments.size() == 3 ? arguments[1].toLongLong(&isNumber) : 0;
    if (!isNumber || megabytes <= 0) {
        std::fprintf(stderr, "usage: bench_makewords MEGABYTES PATH\n");
        return 2;
    }
    Module1::initialise();
    QFile file(arguments[2]);
    const QByteArray bytes =
        bench::generatedWordFile(bench::wordCountForBytes(megabytes * 1000000));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
