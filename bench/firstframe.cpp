#include "firstframe.h"

#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

double nowInSeconds()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Watches for the window's first paint. The flush to the window system ends
// the same round of painting, so a call queued from the paint runs after it.
class FirstPaintWatcher : public QObject
{
public:
    FirstPaintWatcher(QWidget &watchedWindow, QEventLoop &eventLoop)
        : window(watchedWindow), loop(eventLoop)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &window && event->type() == QEvent::Paint && !painted) {
            painted = true;
            QMetaObject::invokeMethod(
                &loop,
                [this] {
                    QGuiApplication::sync();
                    loop.quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget &window;
    QEventLoop &loop;
    bool painted = false;
};

} // namespace

FirstFrame waitForFirstFrame(QWidget &window)
{
    QEventLoop loop;
    FirstPaintWatcher watcher(window, loop);
    // A window that never paints (no display) must not leave the measurement hanging.
    QTimer::singleShot(std::chrono::seconds(20), &loop, [&loop] { loop.exit(1); });
    window.show();
    const double loopStart = nowInSeconds();
    if (loop.exec() != 0) {
        std::fprintf(stderr, "the window was never painted\n");
        std::exit(1);
    }
    const double shown = nowInSeconds();
    FirstFrame frame{std::nullopt, (shown - loopStart) * 1000};
    bool isNumber = false;
    const double launched = qEnvironmentVariable("TAMVORY_LAUNCHED_AT").toDouble(&isNumber);
    if (isNumber)
        frame.sinceLaunchMs = (shown - launched) * 1000;
    return frame;
}

int printFirstFrame(const FirstFrame &frame)
{
    if (frame.sinceLaunchMs)
        std::printf("first frame: %.2f ms after launch, %.2f ms after the event loop started\n",
                    *frame.sinceLaunchMs, frame.sinceEventLoopMs);
    else
        std::printf("first frame: %.2f ms after the event loop started\n", frame.sinceEventLoopMs);
    return 0;
}

long peakMemoryKiB()
{
    // /proc files have no size, so they are read whole rather than up to an end.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.sliced(6).trimmed().split(' ').front().toLong();
    }
    return -1;
}

} // namespace bench
