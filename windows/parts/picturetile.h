// A picture that reports a click, like the tiles of the letter board.
#pragma once

#include <QLabel>

class PictureTile : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
