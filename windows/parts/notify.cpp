#include "windows/parts/notify.h"

#include "windows/parts/focusreturn.h"
#include "windows/parts/screenreaderpause.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <array>
#include <memory>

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

// A screen reader goes on asking about a message box for a while after it
// closes, as it takes in the events of its closing, and one that has fallen
// behind may still ask about the box before. The two boxes closed last are
// kept, hidden, so that they are still there to answer.
void keepForLateQuestions(std::unique_ptr<QMessageBox> box)
{
    static std::array<QPointer<QMessageBox>, 2> lastClosed;
    delete lastClosed[0];
    lastClosed[0] = lastClosed[1];
    lastClosed[1] = box.release();
}
} // namespace

QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                    const QString &text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton, const QString &heard)
{
    const FocusReturn focusReturn;
    // The tests' answers come at once.
    if (!messageHook) {
        const QPointer<QWidget> owner(parent);
        ScreenReaderPause::wait();
        if (parent && !owner)
            return QMessageBox::NoButton;
    }
    auto kept = std::make_unique<QMessageBox>(icon, title, text, buttons, parent);
    QMessageBox &box = *kept;
    box.setTextFormat(Qt::PlainText);
    hearAfterText(box, heard);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    const auto answer =
        messageHook ? messageHook(box) : static_cast<QMessageBox::StandardButton>(box.exec());
    keepForLateQuestions(std::move(kept));
    return answer;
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
