// The game's two dialogs as the tests drive them: opened by the main window's
// buttons, their controls found by name, filled by keys as a player would.
#pragma once

#include "support/categories.h"
#include "support/gamewindow.h"
#include "support/messagespy.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Clicks the main window's button and returns the one dialog of that kind.
// The events the click posted are handled as the event loop would handle
// them before the player's next action: the dialog becomes the active window,
// and a dialog closed earlier is deleted.
template <typename Dialog> Dialog *openDialog(GameWindow &game, const char *button)
{
    game.click(button);
    QCoreApplication::processEvents();
    const QList<Dialog *> dialogs = game.form.findChildren<Dialog *>();
    if (dialogs.size() != 1)
        qFatal("%lld dialogs opened by %s", qlonglong(dialogs.size()), button);
    return dialogs.front();
}

// Handles what the last action posted, as the event loop would next.
inline void letEventsRun()
{
    QCoreApplication::processEvents();
}

template <typename Widget = QWidget> Widget *part(QWidget *dialog, const char *name)
{
    auto *widget = dialog->findChild<Widget *>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

inline QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// Presses the key on the control that has the focus, as the keyboard does.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// QTest types only printable ASCII; other text, a tab among it, goes in as a
// paste would put it.
inline void type(QLineEdit *box, const QString &text)
{
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    if (ascii)
        QTest::keyClicks(box, text);
    else
        box->insert(text);
}

// Picks the entry with the arrow keys, as a player does on a closed list.
inline void choose(QComboBox *list, const QString &entry)
{
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < list->count() && list->currentText() != entry; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentText(), entry);
}

// What both dialogs' controls share: labels in the dialog's dark reds on its
// grey, push buttons drawn silver grey, the border made first so every
// control lies above it, and the dialog's small font for controls without one
// of their own.
inline void compareDialogLook(QWidget *control, bool ownFont)
{
    const QColor darkRed(0x40, 0x00, 0x00);
    const QString name = control->objectName();
    if (auto *label = qobject_cast<QLabel *>(control)) {
        const bool heading = name == u"heading";
        QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(label->font().pointSizeF(), heading ? 13.5 : 9.75);
        QCOMPARE(label->font().bold(), !heading);
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 heading ? QColor(0x80, 0x40, 0x40) : darkRed);
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        return;
    }
    if (auto *border = qobject_cast<QFrame *>(control); border && name == u"border") {
        QCOMPARE(border->frameShape(), QFrame::Box);
        QCOMPARE(border->frameShadow(), QFrame::Plain);
        QCOMPARE(border->lineWidth(), 3);
        QCOMPARE(border->palette().color(QPalette::WindowText), darkRed);
        QCOMPARE(border->focusPolicy(), Qt::NoFocus);
        QCOMPARE(border->window()->findChildren<QWidget *>().indexOf(border), 0);
        return;
    }
    if (!ownFont) {
        QCOMPARE(control->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(control->font().pointSizeF(), 8.25);
        QVERIFY(!control->font().bold());
    }
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QCOMPARE(button->palette().color(QPalette::Button), QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(button->autoFillBackground());
    }
}

inline const ShownMessage unexpectedError{
    QMessageBox::Critical, QStringLiteral("Error !"),
    QStringLiteral("An unexpected error occurred during processing.\r\n"
                   "Please try contacting the software developer !"),
    QMessageBox::Ok, QMessageBox::NoButton};
