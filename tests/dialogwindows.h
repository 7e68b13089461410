// The game's two dialogs as the tests drive them: opened by the main window's
// buttons, their controls found by name, filled by keys as a player would.
#pragma once

#include "gamewindow.h"
#include "messagespy.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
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

// QTest types only ASCII; other text goes in as a paste would put it.
inline void type(QLineEdit *box, const QString &text)
{
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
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

inline void compareMessage(const ShownMessage &shown, const ShownMessage &expected)
{
    QCOMPARE(shown.text, expected.text);
    QCOMPARE(shown.title, expected.title);
    QCOMPARE(shown.icon, expected.icon);
    QCOMPARE(shown.buttons, expected.buttons);
}

inline const ShownMessage unexpectedError{
    QMessageBox::Critical, QStringLiteral("Error !"),
    QStringLiteral("An unexpected error occurred during processing.\r\n"
                   "Please try contacting the software developer !"),
    QMessageBox::Ok, QMessageBox::NoButton};

// The category table as the game's dialogs must list it.
inline const QStringList categoryNames = {
    "Simple Nouns and Verbs",
    "Animals and Insects",
    "Sports and Games",
    "Countries, Cities and Places",
    "Food and Drinks",
    "Computers and IT",
    "Science",
    "Famous People",
    "Religion",
    "Music, Drama and Shows",
    "Literature",
};
