#include "windows/parts/announcer.h"

#include <QAccessibleWidget>
#include <QtGlobal>

namespace {

// The announcer as assistive technology sees it: a notification named by
// what it says.
class AccessibleAnnouncer : public QAccessibleWidget
{
public:
    explicit AccessibleAnnouncer(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<Announcer *>(widget())->spoken();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *accessibleAnnouncer(const QString &className, QObject *object)
{
    if (className == u"Announcer" && object)
        return new AccessibleAnnouncer(static_cast<Announcer *>(object));
    return nullptr;
}

constexpr bool announcementsReachTheBus = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

} // namespace

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    [[maybe_unused]] static const bool factoryInstalled =
        (QAccessible::installFactory(accessibleAnnouncer), true);
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    // Shown, for a screen reader, but with no size: nothing is ever drawn.
    setGeometry(0, 0, 0, 0);
    setVisible(!announcementsReachTheBus);
}

void Announcer::say(const QString &text)
{
    lastSpoken = text;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window(), text);
#else
    QAccessibleEvent event(this, QAccessible::ObjectShow);
#endif
    QAccessible::updateAccessibility(&event);
}
