// Every message box and beep of the game goes through here, so that all of
// them look alike and tests can read and answer them in place of the user.
#pragma once

#include <QMessageBox>
#include <functional>

namespace Notify {

// Shows a modal message box and returns the button that answered it. A screen
// reader reads heard after the text, as part of the box; the box shows only
// its text.
QMessageBox::StandardButton
message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
        const QString &heard = QString());

// A failure's box: the critical icon, "Error !" and the text, with the
// failure's reason (worddb::reasonSentence) under it, when there is one, as
// the box's informative text: shown in the box, and read by a screen reader
// after the text.
void failure(QWidget *parent, const QString &text, const QString &reason);

// The messages' lines are joined by CR LF.
QString lines(std::initializer_list<QString> lines);

void beep();

// For tests: answers each message box in place of exec(), and hears the beeps.
// An empty function restores the real behaviour.
using MessageHook = std::function<QMessageBox::StandardButton(QMessageBox &)>;
void setMessageHook(MessageHook hook);
void setBeepHook(std::function<void()> hook);

} // namespace Notify
