#include "windows/parts/picturetile.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace {

// A tile as assistive technology sees it: a button named by its letter whose
// press action clicks it.
class AccessibleTile : public QAccessibleWidget
{
public:
    explicit AccessibleTile(PictureTile *tile) : QAccessibleWidget(tile, QAccessible::Button) {}

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // Queued, as Qt's own buttons do it: the action returns to the caller at
        // once, even when the guess ends the game and its message waits for an
        // answer.
        QMetaObject::invokeMethod(static_cast<PictureTile *>(widget()),
                                  &PictureTile::pressFromAssistiveTechnology, Qt::QueuedConnection);
    }
};

QAccessibleInterface *accessibleTile(const QString &className, QObject *object)
{
    if (className == u"PictureTile" && object)
        return new AccessibleTile(static_cast<PictureTile *>(object));
    return nullptr;
}

} // namespace

PictureTile::PictureTile(QWidget *parent) : QLabel(parent)
{
    [[maybe_unused]] static const bool factoryInstalled =
        (QAccessible::installFactory(accessibleTile), true);
}

void PictureTile::pressFromAssistiveTechnology()
{
    // A hidden tile is a letter already played; no click can reach it either.
    if (isVisible())
        emit clicked();
}

// A click is a left press over the picture followed by its release over the
// picture: a player who presses, slides off and lets go has not clicked.
void PictureTile::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        leftPressedInside = rect().contains(event->position().toPoint());
    QLabel::mousePressEvent(event);
}

void PictureTile::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const bool click = leftPressedInside && rect().contains(event->position().toPoint());
        leftPressedInside = false;
        if (click)
            emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}
