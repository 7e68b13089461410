#include "windows/parts/picturetile.h"

#include <QMouseEvent>

void PictureTile::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a left press released over the picture.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}
