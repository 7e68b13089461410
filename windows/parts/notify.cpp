#include "windows/parts/notify.h"

#include <QApplication>
#include <QLabel>

namespace Notify {

namespace {
MessageHook messageHook;
std::function<void()> beepHook;

// Screen readers read an alert by the names of its labels; the label of the
// text is named by its text and then heard. Only on the label: Orca 43 reads
// no description of an alert with labels, and Orca 48 reads a description in
// place of the labels.
void hearAfterText(QMessageBox &box, const QString &heard)
{
    if (heard.isEmpty())
        return;
    for (QLabel *label : box.findChildren<QLabel *>()) {
        if (label->text() == box.text())
            label->setAccessibleName(box.text() + u' ' + heard);
    }
}
} // namespace

QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                    const QString &text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton, const QString &heard)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    hearAfterText(box, heard);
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
