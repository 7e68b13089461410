// The main window as the tests drive it: shown offscreen, with its word file
// in a temporary folder, and its controls found by their names.
#pragma once

#include "rules/game/gamesetup.h"
#include "support/messagespy.h"
#include "support/wordfiles.h"
#include "windows/game/mainwindow.h"
#include "windows/parts/picturetile.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The messages of a game, as the player meets them.
inline const ShownMessage newGameQuestion{QMessageBox::NoIcon, QStringLiteral("Tamvory !"),
                                          QStringLiteral("Do you want to close the current game ?"),
                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
inline const ShownMessage newGameError{
    QMessageBox::Critical, QStringLiteral("Error !"),
    QStringLiteral(
        "Sorry ! An unexpected error occured.\r\nPlease contact the software developer !"),
    QMessageBox::Ok, QMessageBox::NoButton};
// New Game's failure with the reason that the word file at the path is missing.
inline ShownMessage newGameErrorWithoutFile(const QString &path)
{
    return withReason(newGameError, QStringLiteral("Cannot open the word file %1: No such file or "
                                                   "directory.")
                                        .arg(path));
}
inline ShownMessage noWordFoundMessage(const QString &category, const QString &length)
{
    return {QMessageBox::Information, QStringLiteral("No word found !"),
            "Sorry ! No word was found in \"" + category + "\" category with " + length +
                " word length !\r\nChange the Word length or Category from Settings then try "
                "again.",
            QMessageBox::Ok, QMessageBox::NoButton};
}
inline ShownMessage wonMessage(const QString &correct, const QString &wrong, int points)
{
    return {QMessageBox::Information, QStringLiteral("Tamvory !"),
            "Congratulations ! You won the game. \r\nCorrect Guesses: " + correct +
                "\r\nWrong Guesses: " + wrong + "\r\nPoints: " + QString::number(points),
            QMessageBox::Ok, QMessageBox::NoButton};
}
inline const ShownMessage lostMessage{QMessageBox::Information, QStringLiteral("Tamvory !"),
                                      QStringLiteral("Sorry ! You lose the game ... "),
                                      QMessageBox::Ok, QMessageBox::NoButton};

class GameWindow
{
public:
    GameWindow()
    {
        GameSetup::WordFilePath = dir.filePath(QStringLiteral("word.SYS"));
        form.show();
    }

    void writeWordFile(const QByteArray &bytes) { writeFileBytes(GameSetup::WordFilePath, bytes); }
    QByteArray wordFileBytes() const { return readFileBytes(GameSetup::WordFilePath); }

    // A game of the word, the only one of the category the game starts with.
    void startGame(const QString &word)
    {
        writeWordFile(writtenFile({"####Simple Nouns and Verbs", word}));
        click("newGameButton");
        QCOMPARE(form.round().word(), word);
    }

    template <typename Widget = QWidget> Widget *control(const QString &name)
    {
        auto *widget = form.findChild<Widget *>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }
    QString caption(const char *label) { return control<QLabel>(QLatin1String(label))->text(); }
    PictureTile *tile(char capital)
    {
        return control<PictureTile>(QStringLiteral("Letter(%1)").arg(capital - 'A'));
    }

    void click(const char *button)
    {
        QTest::mouseClick(control<QPushButton>(QLatin1String(button)), Qt::LeftButton);
    }
    void guess(char capital) { QTest::mouseClick(tile(capital), Qt::LeftButton); }
    void guessAll(const char *capitals)
    {
        for (const char *c = capitals; *c; ++c)
            guess(*c);
    }
    // Makes the main window the active one, as a click on it would; true once it is.
    [[nodiscard]] bool activate()
    {
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    }
    int visibleTiles()
    {
        int visible = 0;
        for (char c = 'A'; c <= 'Z'; ++c)
            visible += tile(c)->isVisible() ? 1 : 0;
        return visible;
    }

    QTemporaryDir dir;
    MainWindow form;
};

// The windows still shown, which no test may leave behind.
inline QStringList openWindows()
{
    QStringList open;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            open << window->objectName();
    }
    return open;
}

// The check of every test function's cleanup: no window may be left shown.
inline void verifyNoWindowLeftOpen()
{
    const QStringList open = openWindows();
    QVERIFY2(open.isEmpty(), qPrintable(open.join(", ") + " left open"));
}
