#include "windows/parts/notify.h"

#include "windows/parts/focusreturn.h"

#include <QApplication>

namespace Notify {

namespace {
MessageHook messageHook;
std::function<void()> beepHook;
} // namespace

QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                    const QString &text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    const FocusReturn focusReturn;
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (messageHook)
        return messageHook(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString lines(std::initializer_list<QString> lines)
{
    return QStringList(lines).join(QStringLiteral("\r\n"));
}

void beep()
{
    if (beepHook)
        beepHook();
    else
        QApplication::beep();
}

void setMessageHook(MessageHook hook)
{
    messageHook = std::move(hook);
}

void setBeepHook(std::function<void()> hook)
{
    beepHook = std::move(hook);
}

} // namespace Notify
