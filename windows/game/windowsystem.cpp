/*
 * Decides from the session's environment variables whether Qt should try X11 before Wayland, and
 * sets that choice for the process.
 */
#include "windows/game/windowsystem.h"

#include <QProcessEnvironment>

QByteArray preferredPlatform(const QProcessEnvironment &environment)
{
    const auto given = [&environment](const char *name) {
        return !environment.value(QLatin1String(name)).isEmpty();
    };
    const bool waylandSession =
        given("WAYLAND_DISPLAY") ||
        environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    // A variable set to an empty text counts as unset, so an empty QT_QPA_PLATFORM does not block
    // the choice.
    if (given("QT_QPA_PLATFORM") || !waylandSession || !given("DISPLAY"))
        return {};
    return QByteArrayLiteral("xcb;wayland");
}

void choosePlatform()
{
    const QByteArray platform = preferredPlatform(QProcessEnvironment::systemEnvironment());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}
