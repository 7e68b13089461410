// The moment before a message box: the program goes on with its own events,
// but the player's keys wait until it ends, and the window manager's close
// is refused, as it is while a modal box is open.
#include "windows/parts/screenreaderpause.h"

#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

class tst_ScreenReaderPause : public QObject
{
    Q_OBJECT
private slots:
    void keyWaitsForTheEndOfThePause();
    void windowManagersCloseRefused();
};

namespace {

class KeyCounter : public QWidget
{
public:
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent *) override { ++keys; }
};

// Runs what is given from the event loop of a pause, as the window system's
// events would come to it, and returns once the pause is over.
void duringPause(const std::function<void()> &given)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        given();
        ran = true;
    });
    ScreenReaderPause::wait();
    QVERIFY(ran);
}

void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

void tst_ScreenReaderPause::keyWaitsForTheEndOfThePause()
{
    KeyCounter window;
    showActive(window);
    duringPause([&] {
        QWindowSystemInterface::handleKeyEvent(window.windowHandle(), QEvent::KeyPress, Qt::Key_P,
                                               Qt::NoModifier, QStringLiteral("p"));
    });
    QCOMPARE(window.keys, 0);
    QCoreApplication::processEvents();
    QCOMPARE(window.keys, 1);
}

void tst_ScreenReaderPause::windowManagersCloseRefused()
{
    QWidget window;
    showActive(window);
    duringPause([&] { QWindowSystemInterface::handleCloseEvent(window.windowHandle()); });
    QVERIFY(window.isVisible());
    // Once the pause is over, the same close closes the window.
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window.windowHandle());
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(tst_ScreenReaderPause)
#include "tst_screenreaderpause.moc"
