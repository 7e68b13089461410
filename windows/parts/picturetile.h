// A picture that reports a click, like the tiles of the letter board. Screen
// readers and switch-access tools can press it too: its accessible press action
// reports the same click.
#pragma once

#include <QLabel>

class PictureTile : public QLabel
{
    Q_OBJECT
public:
    explicit PictureTile(QWidget *parent = nullptr);

    // A press by assistive technology: a click, if the tile is shown by then.
    void pressFromAssistiveTechnology();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // A left press began over the picture and is not released yet.
    bool leftPressedInside = false;
};
