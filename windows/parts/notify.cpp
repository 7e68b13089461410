#include "windows/parts/notify.h"

#include "windows/parts/focusreturn.h"
#include "windows/parts/screenreaderpause.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QIcon>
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

// Each box's buttons load their icons anew, and Qt's pixmap cache keeps every
// icon painted, under a key of its own, for as long as the cache has room
// (10 MB): some 2 kB a box, a long session through. The buttons of every box
// share one icon of each kind instead, the one the first box loaded.
void shareButtonIcons(QMessageBox &box)
{
    static QHash<QMessageBox::StandardButton, QIcon> icons;
    // Let go before the application's end, as Qt's own caches are.
    [[maybe_unused]] static const bool letGoAtEnd = [] {
        qAddPostRoutine([] { icons.clear(); });
        return true;
    }();
    for (QAbstractButton *button : box.buttons()) {
        const QMessageBox::StandardButton kind = box.standardButton(button);
        const auto shared = icons.constFind(kind);
        if (shared == icons.cend())
            icons.insert(kind, button->icon());
        else
            button->setIcon(*shared);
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

// Text in a label of the box as it stands, whatever marks it holds.
void setInformativePlainText(QMessageBox &box, const QString &text)
{
    box.setInformativeText(text);
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
}

QMessageBox::StandardButton show(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                 const QString &text, QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton, const QString &heard,
                                 const QString &informative)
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
    shareButtonIcons(box);
    if (!informative.isEmpty())
        setInformativePlainText(box, informative);
    hearAfterText(box, heard);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    const auto answer =
        messageHook ? messageHook(box) : static_cast<QMessageBox::StandardButton>(box.exec());
    keepForLateQuestions(std::move(kept));
    return answer;
}
} // namespace

QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                    const QString &text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton, const QString &heard)
{
    return show(parent, icon, title, text, buttons, defaultButton, heard, QString());
}

void failure(QWidget *parent, const QString &text, const QString &reason)
{
    show(parent, QMessageBox::Critical, QCoreApplication::translate("Notify", "Error !"), text,
         QMessageBox::Ok, QMessageBox::NoButton, QString(), reason);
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
