// The window system the game chooses before its QApplication is made: X11 in
// a Wayland session that offers an X display, so that the compositor's window
// manager draws the fixed-size window's frame; otherwise Qt's own choice, and
// always the platform the player named.
#include "windows/game/windowsystem.h"

#include <QProcessEnvironment>
#include <QTest>

// Checks the choice at two levels. The table passes made-up environments straight to
// preferredPlatform, leaving the process's own variables alone, while the other two tests set real
// variables, call choosePlatform and read back QT_QPA_PLATFORM. Those two share the process
// environment, so cleanup restores it after each test function or row from a snapshot taken at
// startup.
class tst_WindowSystem : public QObject
{
    Q_OBJECT
private slots:
    void platformForEnvironment_data();
    void platformForEnvironment();
    void choiceGoesToQtsVariable();
    void playersChoiceIsKept();
    void cleanup();
};

namespace {

// Qt tries the names from left to right, so Wayland remains the fallback when the X11 plugin
// cannot start.
const QByteArray x11First = QByteArrayLiteral("xcb;wayland");
const QByteArray qtsOwnChoice;

QProcessEnvironment environmentOf(const QStringList &assignments)
{
    QProcessEnvironment environment;
    for (const QString &assignment : assignments) {
        // Splits at the first equals sign: "DISPLAY=:0" gives DISPLAY and ":0", and "DISPLAY="
        // gives a variable that is set but empty. Each entry needs an equals sign.
        const qsizetype equals = assignment.indexOf(u'=');
        environment.insert(assignment.left(equals), assignment.mid(equals + 1));
    }
    return environment;
}

// The variables the choice reads, as this test process was started with them.
const QStringList readVariables{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("DISPLAY"),
                                QStringLiteral("WAYLAND_DISPLAY"),
                                QStringLiteral("XDG_SESSION_TYPE")};
// Filled during static initialization, before main runs a test that could change the variables.
const QProcessEnvironment started = QProcessEnvironment::systemEnvironment();

void setProcessEnvironment(const QStringList &assignments)
{
    // Clearing all four first keeps a value from the tester's own desktop session, or from an
    // earlier call, out of the new environment.
    for (const QString &name : readVariables)
        qunsetenv(name.toLatin1().constData());
    const QProcessEnvironment environment = environmentOf(assignments);
    for (const QString &name : environment.keys())
        qputenv(name.toLatin1().constData(), environment.value(name).toUtf8());
}

} // namespace

void tst_WindowSystem::platformForEnvironment_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QByteArray>("platform");
    QTest::newRow("nothing set") << QStringList{} << qtsOwnChoice;
    QTest::newRow("X11 session") << QStringList{"XDG_SESSION_TYPE=x11", "DISPLAY=:0"}
                                 << qtsOwnChoice;
    QTest::newRow("X display alone") << QStringList{"DISPLAY=:0"} << qtsOwnChoice;
    QTest::newRow("Wayland session with XWayland")
        << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}
        << x11First;
    // This row and the next show that either sign of Wayland is enough when an X display is named.
    QTest::newRow("Wayland display without a session type")
        << QStringList{"WAYLAND_DISPLAY=wayland-1", "DISPLAY=:1"} << x11First;
    QTest::newRow("Wayland session type without its display's name")
        << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:0"} << x11First;
    QTest::newRow("Wayland without XWayland")
        << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0"} << qtsOwnChoice;
    // An empty DISPLAY counts as no X display, just like an absent one.
    QTest::newRow("Wayland with an empty DISPLAY")
        << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY="} << qtsOwnChoice;
    QTest::newRow("empty Wayland display name in an X11 session")
        << QStringList{"XDG_SESSION_TYPE=x11", "WAYLAND_DISPLAY=", "DISPLAY=:0"} << qtsOwnChoice;
    QTest::newRow("player chose Wayland")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}
        << qtsOwnChoice;
    // Without the player's variable these settings would give the X11-first list, so the row shows
    // that the named platform wins.
    QTest::newRow("player chose offscreen")
        << QStringList{"QT_QPA_PLATFORM=offscreen", "XDG_SESSION_TYPE=wayland", "DISPLAY=:0"}
        << qtsOwnChoice;
    QTest::newRow("empty QT_QPA_PLATFORM is no choice")
        << QStringList{"QT_QPA_PLATFORM=", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << x11First;
}

void tst_WindowSystem::platformForEnvironment()
{
    QFETCH(QStringList, environment);
    QFETCH(QByteArray, platform);
    // The result is only what the game would add: where the player has named a platform, the
    // expected value is empty, not that name.
    QCOMPARE(preferredPlatform(environmentOf(environment)), platform);
}

void tst_WindowSystem::choiceGoesToQtsVariable()
{
    setProcessEnvironment({"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"});
    choosePlatform();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), x11First);
}

void tst_WindowSystem::playersChoiceIsKept()
{
    // The last two settings alone lead to the X11-first list in the test above, so an unchanged
    // "wayland" shows that the player's value was not overwritten.
    setProcessEnvironment({"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"});
    choosePlatform();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArrayLiteral("wayland"));
}

// Puts back the variables as the test was started with them.
void tst_WindowSystem::cleanup()
{
    QStringList assignments;
    for (const QString &name : readVariables) {
        // A variable absent at the start is left out and so stays unset, rather than coming back
        // as an empty one.
        if (started.contains(name))
            assignments << name + u'=' + started.value(name);
    }
    setProcessEnvironment(assignments);
}

// Runs on a QCoreApplication, which loads no platform plugin, so the tests can change
// QT_QPA_PLATFORM freely and need no display.
QTEST_GUILESS_MAIN(tst_WindowSystem)
#include "tst_windowsystem.moc"
