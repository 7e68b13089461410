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
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *accessibleAnnouncer(const QString &className, QObject *object)
{
    if (className == u"Announcer" && object)
        return new AccessibleAnnouncer(static_cast<Announcer *>(object));
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *window) : QLabel(window)
{
    [[maybe_unused]] static const bool factoryInstalled =
        (QAccessible::installFactory(accessibleAnnouncer), true);
    setObjectName(QStringLiteral("Announcer"));
    setTextFormat(Qt::PlainText);
    // Of no size, so that nothing is ever drawn; hidden until it first says
    // something, so that the window's showing tells no empty notification.
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::say(const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window(), text);
    QAccessible::updateAccessibility(&event);
#else
    // The new text first, which tells the screen reader the new name.
    setText(text);
    if (isHidden()) {
        // Showing tells it.
        show();
        return;
    }
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
#endif
}
