// The game's peak memory (VmHWM) while idle, and after a New Game on a word
// file, through the main window's own button:
//   bench_memory WORDFILE
#include "firstframe.h"

#include "rules/game/module1.h"
#include "windows/game/form1.h"
#include "windows/parts/notify.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (QCoreApplication::arguments().size() != 2) {
        std::fprintf(stderr, "usage: bench_memory WORDFILE\n");
        return 2;
    }
    Form1 window;
    bench::waitForFirstFrame(window);
    const long idle = bench::peakMemoryKiB();

    Module1::WordFilePath = QFileInfo(QCoreApplication::arguments()[1]).absoluteFilePath();
    bool failed = false;
    Notify::setMessageHook([&failed](QMessageBox &box) {
        std::fprintf(stderr, "message: %s\n", qPrintable(box.text()));
        failed = true;
        return QMessageBox::Ok;
    });
    window.findChild<QPushButton *>(QStringLiteral("cmdNewGame"))->click();
    const long afterNewGame = bench::peakMemoryKiB();
    const QString mask = window.findChild<QLabel *>(QStringLiteral("lblHiddenWord"))->text();
    if (failed || !mask.contains(u'?')) {
        std::fprintf(stderr, "New Game drew no word\n");
        return 1;
    }
    std::printf("peak memory: idle %ld KiB, after New Game %ld KiB, word file %lld bytes\n", idle,
                afterNewGame, static_cast<long long>(QFileInfo(Module1::WordFilePath).size()));
    return 0;
}
