/*
 * Spins a local event loop for a fixed time while an application-wide filter swallows closes that
 * come from the window system.
 */
#include "windows/parts/screenreaderpause.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace ScreenReaderPause {

namespace {
class CloseRefusal : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Spontaneous events come from the window system; a close() called by the program itself
        // still goes through.
        if (event->type() != QEvent::Close || !event->spontaneous())
            return QObject::eventFilter(watched, event);
        event->ignore();
        return true;
    }
};
} // namespace

void wait()
{
    CloseRefusal refusal;
    QCoreApplication::instance()->installEventFilter(&refusal);
    QEventLoop loop;
    QTimer::singleShot(length, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::instance()->removeEventFilter(&refusal);
}

} // namespace ScreenReaderPause
