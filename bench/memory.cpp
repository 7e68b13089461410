// The game's peak memory (VmHWM) while idle, during a New Game and during an
// Add Word on a word file, each through the window's own buttons, as a player
// would meet it:
//   bench_memory WORDFILE
// The peak is set back to the memory in use before each action, so each
// figure is that action's own. The word file is rewritten by the Add Word.
#include "firstframe.h"

#include "rules/game/gamesetup.h"
#include "windows/game/mainwindow.h"
#include "windows/parts/dialogparts.h"
#include "windows/parts/notify.h"
#include "windows/worddb/addworddialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

namespace {

// Sets the peak back to what is in use now (Linux 4.0 on).
bool resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

template <typename Widget> Widget *control(QWidget *window, const char *name)
{
    auto *widget = window->findChild<Widget *>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (QCoreApplication::arguments().size() != 2) {
        std::fprintf(stderr, "usage: bench_memory WORDFILE\n");
        return 2;
    }
    MainWindow window;
    bench::waitForFirstFrame(window);
    const qint64 size = QFileInfo(QCoreApplication::arguments()[1]).size();
    GameSetup::WordFilePath = QFileInfo(QCoreApplication::arguments()[1]).absoluteFilePath();
    QStringList messages;
    Notify::setMessageHook([&messages](QMessageBox &box) {
        messages << box.text();
        return QMessageBox::Ok;
    });
    // The Add Word dialog opened first, so its making is no part of the save.
    control<QPushButton>(&window, "addWordButton")->click();
    QCoreApplication::processEvents();
    auto *dialog = window.findChild<AddWordDialog *>();
    if (!dialog) {
        std::fprintf(stderr, "no Add Word dialog\n");
        return 1;
    }

    if (!resetPeakMemory())
        return 1;
    const long idle = bench::peakMemoryKiB();
    control<QPushButton>(&window, "newGameButton")->click();
    const long newGame = bench::peakMemoryKiB();
    const QString mask = control<QLabel>(&window, "wordDisplay")->text();

    control<QLineEdit>(dialog, "wordBox")->setText(QStringLiteral("MEASURED"));
    auto *category = control<QComboBox>(dialog, "categoryList");
    DialogParts::pickCategory(category, window.settings.category);
    if (!resetPeakMemory())
        return 1;
    const long beforeSave = bench::peakMemoryKiB();
    control<QPushButton>(dialog, "confirmButton")->click();
    const long save = bench::peakMemoryKiB();

    if (!mask.contains(u'?') ||
        messages != QStringList{"The Word has been successfully added to the database !"}) {
        std::fprintf(stderr, "New Game drew no word, or Add Word did not add it: %s\n",
                     qPrintable(messages.join(u'|')));
        return 1;
    }
    std::printf("peak memory: idle %ld KiB, New Game %ld KiB, before Add Word %ld KiB, "
                "Add Word %ld KiB, word file %lld bytes\n",
                idle, newGame, beforeSave, save, static_cast<long long>(size));
    return 0;
}
