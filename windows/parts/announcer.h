// Speaks a short status through the screen reader, whatever has focus: every
// spoken status of a window goes through its announcer. Qt 6.8 and later send
// it as an announcement. Before them the announcer is a notification, a label
// of no size, that takes the new text and shows itself (again): Orca speaks
// every such showing, the same text twice in a row included. Only one of the
// two is sent, or the status would be spoken twice.
#pragma once

#include <QLabel>

class Announcer : public QLabel
{
    Q_OBJECT
public:
    // A child of the window, which stays as it looks.
    explicit Announcer(QWidget *window);

    void say(const QString &text);
};
