#include "windows/parts/accessibleframe.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

constexpr char frameProperty[] = "accessibleFrame";

class AccessibleFrame : public QAccessibleWidget
{
public:
    explicit AccessibleFrame(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override
    {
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

// Tells assistive technology that the window is the active one each time it
// takes the focus. Qt 6.8 leaves it untold when the window takes the focus
// back from a modal message box it owns: a screen reader then keeps the
// closed box as the active window and asks the program about it at every
// key, which Qt answers with a warning each time.
void tellWhenActive(QWidget *window)
{
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, window,
                     [window](const QWindow *focused) {
                         if (!focused || focused != window->windowHandle())
                             return;
                         QAccessible::State changed;
                         changed.active = true;
                         QAccessibleStateChangeEvent event(window, changed);
                         QAccessible::updateAccessibility(&event);
                     });
}

} // namespace

void presentAsFrame(QWidget *window)
{
    [[maybe_unused]] static const bool factoryInstalled =
        (QAccessible::installFactory(accessibleFrame), true);
    window->setProperty(frameProperty, true);
    tellWhenActive(window);
}
