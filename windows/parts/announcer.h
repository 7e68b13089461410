// Speaks a short status through the screen reader, whatever has focus: every
// spoken status of a window goes through its announcer. Qt 6.8 and later send
// it as an announcement. Before them the announcer is a notification, empty
// and of no size, that shows itself again with each new text: Orca speaks
// every such showing, the same text twice in a row included. Only one of the
// two is sent, or the status would be spoken twice.
#pragma once

#include <QWidget>

class Announcer : public QWidget
{
    Q_OBJECT
public:
    // A child of the window, which stays as it looks.
    explicit Announcer(QWidget *window);

    void say(const QString &text);

    // What was said last, the notification's accessible name.
    QString spoken() const { return lastSpoken; }

private:
    QString lastSpoken;
};
