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
    // Shown, for a screen reader, but of no size, so nothing is ever drawn.
    // Announcements need no notification at all.
    setGeometry(0, 0, 0, 0);
    setVisible(QT_VERSION < QT_VERSION_CHECK(6, 8, 0));
}

void Announcer::say(const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window(), text);
#else
    // The new text first, which tells the screen reader the new name.
    setText(text);
    QAccessibleEvent event(this, QAccessible::ObjectShow);
#endif
    QAccessible::updateAccessibility(&event);
}
