/*
 * Installs an accessibility factory that answers for windows carrying a marker property, and
 * leaves other objects to Qt's own factories.
 */
#include "windows/parts/accessibleframe.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr char frameProperty[] = "accessibleFrame";

class AccessibleFrame : public QAccessibleWidget
{
public:
    explicit AccessibleFrame(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override
    {
        // An accessible name set on the window wins over its title.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle().simplified();
        return QAccessibleWidget::text(kind);
    }
};

// Asked first with the window's own class name, so it comes before Qt's
// interface of a plain widget.
QAccessibleInterface *accessibleFrame(const QString &, QObject *object)
{
    if (object && object->isWidgetType() && object->property(frameProperty).toBool())
        return new AccessibleFrame(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void presentAsFrame(QWidget *window)
{
    // The static runs its initialiser once, however many windows are marked, so the factory is not
    // installed twice; the comma gives it a value to hold.
    [[maybe_unused]] static const bool factoryInstalled =
        (QAccessible::installFactory(accessibleFrame), true);
    window->setProperty(frameProperty, true);
}
