// Reads every message box the game shows, in place of the user, and answers
// it with the next queued answer (OK or the box's default when none is queued).
#pragma once

#include "windows/parts/notify.h"

#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

struct ShownMessage
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    // Under the text: a failure's reason, or nothing.
    QString informative = {};
};

// The message shown is the one expected: text, title, icon and buttons, the
// default button, and the informative text.
inline void compareMessage(const ShownMessage &shown, const ShownMessage &expected)
{
    QCOMPARE(shown.text, expected.text);
    QCOMPARE(shown.informative, expected.informative);
    QCOMPARE(shown.title, expected.title);
    QCOMPARE(shown.icon, expected.icon);
    QCOMPARE(shown.buttons, expected.buttons);
    QCOMPARE(shown.defaultButton, expected.defaultButton);
}

// The message with a failure's reason under its text.
inline ShownMessage withReason(ShownMessage message, const QString &reason)
{
    message.informative = reason;
    return message;
}

class MessageSpy
{
public:
    MessageSpy()
    {
        Notify::setMessageHook([this](QMessageBox &box) {
            QPushButton *defaultButton = box.defaultButton();
            shown.append({box.icon(), box.windowTitle(), box.text(), box.standardButtons(),
                          defaultButton ? box.standardButton(defaultButton) : QMessageBox::NoButton,
                          box.informativeText()});
            if (onShow)
                onShow(box);
            if (!answers.isEmpty())
                return answers.takeFirst();
            return QMessageBox::Ok;
        });
        Notify::setBeepHook([this] { ++beeps; });
    }
    ~MessageSpy()
    {
        Notify::setMessageHook({});
        Notify::setBeepHook({});
    }
    MessageSpy(const MessageSpy &) = delete;
    MessageSpy &operator=(const MessageSpy &) = delete;

    QList<ShownMessage> shown;
    QList<QMessageBox::StandardButton> answers;
    // Runs while a box is open, before it is answered.
    std::function<void(QMessageBox &)> onShow;
    int beeps = 0;
};
