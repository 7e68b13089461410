/*
 * Checks the main window as the player meets it: starting captions, size, title, buttons, tile
 * pictures and banner, the messages for About and for leaving, and how the word display fits its
 * text. Each test that needs a window builds its own GameWindow after a MessageSpy, then compares
 * the controls and the messages the spy has listed. Tests with a table run once per row, with a
 * new window each time. The tests that leave the program share one expected farewell, and those
 * for the word display share helpers that measure its font.
 */
#include "support/gamewindow.h"
#include "support/messagespy.h"

#include "rules/game/newgame.h"
#include "windows/game/maker.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QMetaObject>
#include <QScreen>

// QtTest runs the private slots in this order, except that cleanup() follows each test or table
// row and a _data slot only fills the table for the test of the same name.
class tst_MainWindow : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void startsWithNoGame();
    void windowIsFixedWithCloseAndMinimize();
    void caption();
    void buttons_data();
    void buttons();
    void focusMovesThroughTheButtons();
    void tiles_data();
    void tiles();
    void tilePicturesKeepTheirColours();
    void bannerShowsItsTooltipAndDoesNothing();
    void about();
    void closeBoxSaysFarewellOnce();
    void quitSaysFarewellAndEndsTheProgram();
    void quitEndsOpenDialogsToo();
    void wordDisplayShowsEveryWordWhole_data();
    void wordDisplayShowsEveryWordWhole();
    void wordDisplayTakesItsFontBackForAWordThatFits();
};

namespace {
// The text breaks its line with a carriage return and a line feed and ends in a space; both are
// part of what is expected.
const ShownMessage farewell{
    QMessageBox::Information, QStringLiteral("Bye Bye !"),
    QStringLiteral("Thanks for playing the game !\r\nDeveloped by : Quinbel "), QMessageBox::Ok,
    QMessageBox::NoButton};

// The display's font is the game's own, "Verdana" 27.75 pt, shown in its
// stand-in.
void compareWordDisplayFont(const QFont &font)
{
    // A failed check in a helper returns from the helper alone; the calling test goes on with its
    // next line.
    QCOMPARE(font.family(), QStringLiteral("Verdana"));
    QCOMPARE(font.pointSizeF(), 27.75);
    // QFont::family() gives the family asked for, QFontInfo the one the system matched, so this
    // fails wherever Verdana resolves to another font, a real Verdana included.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("DejaVu Sans"));
}

// The word display shows its whole text, in the game's font when that fits
// and otherwise in a smaller one, though not much smaller than it must be.
void verifyShownWhole(QLabel *display, bool inItsOwnFont)
{
    const QString text = display->text();
    const int width = display->contentsRect().width();
    // The words in the table below are chosen for this width; with another one their expected
    // fonts would no longer hold.
    QCOMPARE(width, 529);
    QVERIFY2(QFontMetrics(display->font()).horizontalAdvance(text) <= width, qPrintable(text));
    if (inItsOwnFont) {
        compareWordDisplayFont(display->font());
        // No offset may be left over from an earlier, smaller text.
        QCOMPARE(display->contentsRect().top(), 0);
        return;
    }
    // Copying the display's font and resetting only the size keeps its other attributes, so the
    // measurements below differ by size alone.
    QFont ownFont = display->font();
    ownFont.setPointSizeF(27.75);
    // The smaller text stands on the line the game's font would stand on.
    QCOMPARE(display->contentsRect().top() + QFontMetrics(display->font()).ascent(),
             QFontMetrics(ownFont).ascent());
    // Text width grows about in proportion to the point size, so this is roughly the largest size
    // that fits. A text 1058 pixels wide at 27.75 pt needs 27.75 * 529 / 1058 = 13.875 pt, and
    // sizes above 12.875 pass, provided the text also fits by the check above.
    const qreal needed = 27.75 * width / QFontMetricsF(ownFont).horizontalAdvance(text);
    QVERIFY2(display->font().pointSizeF() < 27.75, qPrintable(text));
    QVERIFY2(display->font().pointSizeF() > needed - 1, qPrintable(text));
    QCOMPARE(QFontInfo(display->font()).family(), QStringLiteral("DejaVu Sans"));
}

// The letters of the word, each once.
QByteArray lettersOf(const QString &word)
{
    QByteArray letters;
    // Capitals first, so that "wm w" gives "WM" and not both cases of a letter.
    for (QChar c : word.toUpper()) {
        // A letter is listed once because its guess takes the tile off the board. The cast keeps
        // only the low byte, enough for the A to Z words used here.
        if (c.isLetter() && !letters.contains(char(c.unicode())))
            letters += char(c.unicode());
    }
    return letters;
}
} // namespace

void tst_MainWindow::cleanup()
{
    // The test's own GameWindow was a local and is already destroyed here, so a window still open
    // was left behind by the test just run.
    verifyNoWindowLeftOpen();
}

void tst_MainWindow::startsWithNoGame()
{
    // The spy is made before the window and so is destroyed after it, here and in the other tests;
    // it is there for as long as the window can show a message.
    MessageSpy spy;
    GameWindow game;
    QCOMPARE(game.caption("wordDisplay"), QString());
    // Before a game the counters show zero as two digits; counts above zero are not padded.
    QCOMPARE(game.caption("chancesCaption"), QStringLiteral("00"));
    QCOMPARE(game.caption("correctCaption"), QStringLiteral("00"));
    QCOMPARE(game.caption("wrongCaption"), QStringLiteral("00"));
    QCOMPARE(game.visibleTiles(), 26);
    QVERIFY(game.form.round().word().isEmpty());
    // Starting touches no word file, so none need be there.
    QVERIFY(!QFile::exists(GameSetup::WordFilePath));
    QVERIFY(spy.shown.isEmpty());
}

void tst_MainWindow::windowIsFixedWithCloseAndMinimize()
{
    MessageSpy spy;
    GameWindow game;
    QCOMPARE(game.form.size(), QSize(721, 557));
    // Equal limits are what keep the window from being resized.
    QCOMPARE(game.form.minimumSize(), game.form.maximumSize());
    const Qt::WindowFlags flags = game.form.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The available area leaves out task bars and the like. The distance is the sum of both
    // offsets: 5 across and 3 down passes, 5 and 4 does not.
    const QRect screen = game.form.screen()->availableGeometry();
    // Centred up to the window frame's margins.
    QVERIFY((game.form.geometry().center() - screen.center()).manhattanLength() <= 8);
    QVERIFY(!game.form.windowIcon().isNull());
}

void tst_MainWindow::caption()
{
    MessageSpy spy;
    GameWindow game;
    QCOMPARE(game.form.windowTitle(),
             QStringLiteral("  Tamvory !") + QString(50, u' ') + "Developed by Quinbel.");
}

void tst_MainWindow::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QRect>("geometry");
    // The buttons stand in one row, 136 pixels from one left edge to the next (24 + 136 = 160),
    // which at a width of 121 leaves gaps of 15.
    QTest::newRow("New Game") << "newGameButton"
                              << "New Game"
                              << "Start a new game !" << QRect(24, 112, 121, 25);
    QTest::newRow("Add Word") << "addWordButton"
                              << "Add Word"
                              << "Add your own word to our word database."
                              << QRect(160, 112, 121, 25);
    QTest::newRow("Settings") << "settingsButton"
                              << "Settings"
                              << "Change settings of the game." << QRect(296, 112, 121, 25);
    QTest::newRow("About") << "aboutButton"
                           << "About"
                           << "About this game" << QRect(432, 112, 121, 25);
    QTest::newRow("Quit") << "quitButton"
                          << "Quit the game !"
                          << "Quit this game" << QRect(568, 112, 121, 25);
}

void tst_MainWindow::buttons()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QRect, geometry);
    MessageSpy spy;
    GameWindow game;
    auto *button = game.control<QPushButton>(name);
    QCOMPARE(button->text(), text);
    QCOMPARE(button->toolTip(), toolTip);
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(button->palette().color(QPalette::Button), QColor(0xE0, 0xE0, 0xE0));
    QVERIFY(!button->isDefault());
}

void tst_MainWindow::focusMovesThroughTheButtons()
{
    MessageSpy spy;
    GameWindow game;
    QWidget *widget = game.control(QStringLiteral("newGameButton"));
    QStringList order;
    for (int i = 0; i < 5; ++i) {
        order << widget->objectName();
        // The focus chain is a ring through all the window's widgets, including those that take no
        // focus, so these are skipped to get the order the Tab key follows.
        widget = widget->nextInFocusChain();
        while (widget->focusPolicy() == Qt::NoFocus)
            widget = widget->nextInFocusChain();
    }
    QCOMPARE(order, QStringList({"newGameButton", "addWordButton", "settingsButton", "aboutButton",
                                 "quitButton"}));
    // Qt hands out the first focus when a window becomes active, so the window has to be activated
    // before it is asked.
    QVERIFY(game.activate());
    QCOMPARE(game.form.focusWidget(), game.control(QStringLiteral("newGameButton")));
}

void tst_MainWindow::tiles_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("geometry");
    // Position in the board's frame at 15 twips a pixel, and picture size.
    QTest::newRow("A") << 0 << QRect(24, 48, 40, 47);
    // The index counts from A, so 2 is C, at (120, 50) with a picture of 39 by 42. The board has
    // two rows of 13, and N, index 13, is back at the left edge.
    QTest::newRow("C") << 2 << QRect(120, 50, 39, 42);
    QTest::newRow("H") << 7 << QRect(352, 49, 38, 44);
    QTest::newRow("I") << 8 << QRect(408, 45, 21, 47);
    QTest::newRow("M") << 12 << QRect(584, 48, 35, 45);
    QTest::newRow("N") << 13 << QRect(24, 104, 35, 46);
    QTest::newRow("T") << 19 << QRect(312, 106, 37, 36);
    QTest::newRow("W") << 22 << QRect(456, 104, 41, 42);
    QTest::newRow("Y") << 24 << QRect(560, 103, 34, 45);
    QTest::newRow("Z") << 25 << QRect(600, 104, 38, 43);
}

void tst_MainWindow::tiles()
{
    QFETCH(int, index);
    QFETCH(QRect, geometry);
    MessageSpy spy;
    GameWindow game;
    // The sum is an int, so it is cast back to a letter: 'A' + 7 is 'H'.
    PictureTile *tile = game.tile(char('A' + index));
    // A widget's geometry is relative to its parent, so the positions mean something only if the
    // tile lies in the board.
    QCOMPARE(tile->parentWidget()->objectName(), QStringLiteral("letterBoard"));
    QCOMPARE(tile->geometry(), geometry);
    QCOMPARE(tile->pixmap().size(), geometry.size());
    QCOMPARE(tile->cursor().shape(), Qt::CrossCursor);
    QVERIFY(tile->isVisible());
}

void tst_MainWindow::tilePicturesKeepTheirColours()
{
    // B to X in one brown on white, A, Y and Z shaded in three; never transparent.
    const QColor white(Qt::white);
    // The order matters: the middle entry is the brown of the one-colour letters and is taken by
    // its index below.
    const QList<QRgb> browns = {qRgb(0x66, 0x33, 0x00), qRgb(0x99, 0x33, 0x00),
                                qRgb(0x99, 0x66, 0x00)};
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QImage picture(QStringLiteral(":/pictures/letters/%1.gif").arg(QChar(c)));
        QVERIFY(!picture.isNull());
        // A set leaves one check per distinct colour instead of one per pixel.
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                colours.insert(picture.pixel(x, y));
        QVERIFY2(colours.contains(white.rgb()), &c);
        for (QRgb colour : colours) {
            QCOMPARE(qAlpha(colour), 255);
            if (colour == white.rgb())
                continue;
            // A shaded letter may use any of the three browns and need not use them all.
            if (c == 'A' || c == 'Y' || c == 'Z')
                QVERIFY2(browns.contains(colour), &c);
            else
                QCOMPARE(colour, browns[1]);
        }
    }
}

void tst_MainWindow::bannerShowsItsTooltipAndDoesNothing()
{
    MessageSpy spy;
    GameWindow game;
    auto *banner = game.control<QLabel>(QStringLiteral("bannerPicture"));
    QCOMPARE(banner->toolTip(), QStringLiteral("Visit our website at ") + Maker::Website);
    QCOMPARE(banner->pixmap().size(), QSize(688, 63));
    // The label is exactly as large as its picture, so nothing is scaled or cut.
    QCOMPARE(banner->geometry(), QRect(8, 24, 688, 63));
    QTest::mouseClick(banner, Qt::LeftButton);
    QVERIFY(spy.shown.isEmpty());
    QCOMPARE(spy.beeps, 0);
}

void tst_MainWindow::about()
{
    MessageSpy spy;
    GameWindow game;
    game.click("aboutButton");
    QCOMPARE(spy.shown.size(), 1);
    // The maker's details come from the same constants the rules provide; the wording and line
    // breaks around them are fixed here.
    compareMessage(spy.shown[0],
                   {QMessageBox::Information, "Tamvory !",
                    QStringLiteral("About :\r\n\r\nTamvory is developed by Quinbel.\r\n"
                                   "Company Owner: ") +
                        Maker::OwnerName + "\r\nEmail ID : " + Maker::Email +
                        "\r\nCompany Website : " + Maker::Website +
                        "\r\nCompleted On: 05/Oct/07\r\n"
                        "Feel free to report any bugs that u find in this game !",
                    QMessageBox::Ok, QMessageBox::NoButton});
    QVERIFY(game.form.isVisible());
}

void tst_MainWindow::closeBoxSaysFarewellOnce()
{
    MessageSpy spy;
    GameWindow game;
    // QWidget::close() returns false when the close event is refused, so the farewell must not
    // keep the window open.
    QVERIFY(game.form.close());
    QVERIFY(!game.form.isVisible());
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], farewell);
}

void tst_MainWindow::quitSaysFarewellAndEndsTheProgram()
{
    MessageSpy spy;
    GameWindow game;
    auto *quit = game.control<QPushButton>(QStringLiteral("quitButton"));
    // The click is queued so that it arrives once exec() is running. A quit before the event loop
    // starts has no effect, and exec() would then wait forever.
    QMetaObject::invokeMethod(quit, &QPushButton::click, Qt::QueuedConnection);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!game.form.isVisible());
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], farewell);
}

void tst_MainWindow::quitEndsOpenDialogsToo()
{
    MessageSpy spy;
    GameWindow game;
    // Both clicks return with their dialogs still open, so neither dialog blocks the window and
    // the two can stand side by side.
    game.click("addWordButton");
    game.click("settingsButton");
    QCOMPARE(game.form.findChildren<QDialog *>().size(), 2);
    for (QDialog *dialog : game.form.findChildren<QDialog *>())
        QVERIFY(dialog->isVisible());
    auto *quit = game.control<QPushButton>(QStringLiteral("quitButton"));
    QMetaObject::invokeMethod(quit, &QPushButton::click, Qt::QueuedConnection);
    QCOMPARE(QApplication::exec(), 0);
    // Passes whether the dialogs were hidden or deleted; in the latter case there is nothing left
    // to loop over.
    for (QDialog *dialog : game.form.findChildren<QDialog *>())
        QVERIFY(!dialog->isVisible());
    // One farewell for the whole program, not one per window closed.
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], farewell);
}

void tst_MainWindow::wordDisplayShowsEveryWordWhole_data()
{
    QTest::addColumn<QString>("word");
    // Whether the game's own font holds the masked word and the word uncovered.
    QTest::addColumn<bool>("maskInItsOwnFont");
    QTest::addColumn<bool>("wordInItsOwnFont");
    // A row with true and false has the font shrink during the game, as a "?" is narrower than the
    // letters it hides; one with false twice needs the smaller font from the start.
    QTest::newRow("plant") << "PLANT" << true << true;
    QTest::newRow("14 W, just fits") << QString(14, u'W') << true << true;
    // Add Word takes up to 25 characters; W and M are the widest capitals.
    QTest::newRow("25 W") << QString(25, u'W') << true << false;
    QTest::newRow("25 M") << QString(25, u'M') << true << false;
    QTest::newRow("W and M with spaces") << "WWWWW MMMMM WWWWW MMMMM W" << true << false;
    QTest::newRow("shipped, 4 pixels too wide") << "HANS CHRISTIAN ANDERSEN" << true << false;
    QTest::newRow("was cut after ROUND TA") << "KNIGHTS OF THE ROUND TABL" << true << false;
    // The longest word New Game draws.
    QTest::newRow("64 W") << QString(64, u'W') << false << false;
    // 21 times three characters and one more make 64.
    QTest::newRow("64 in lower case")
        << QStringLiteral("wm ").repeated(21) + QStringLiteral("w") << false << false;
}

void tst_MainWindow::wordDisplayShowsEveryWordWhole()
{
    QFETCH(QString, word);
    QFETCH(bool, maskInItsOwnFont);
    QFETCH(bool, wordInItsOwnFont);
    MessageSpy spy;
    GameWindow game;
    auto *display = game.control<QLabel>(QStringLiteral("wordDisplay"));
    // Checked before any game, so a size change seen later comes from the word.
    compareWordDisplayFont(display->font());
    game.startGame(word);
    QCOMPARE(display->text(), maskWord(word));
    verifyShownWhole(display, maskInItsOwnFont);
    // The last of these guesses wins the game, which accounts for the single message. For 25 W the
    // list is just "W", and one guess uncovers the whole word.
    game.guessAll(lettersOf(word));
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(display->text(), word.toUpper());
    verifyShownWhole(display, wordInItsOwnFont);
}

void tst_MainWindow::wordDisplayTakesItsFontBackForAWordThatFits()
{
    MessageSpy spy;
    GameWindow game;
    auto *display = game.control<QLabel>(QStringLiteral("wordDisplay"));
    // One guess uncovers all 25 letters, too wide for 27.75 pt, so this game ends with the display
    // in its smaller font.
    game.startGame(QString(25, u'W'));
    game.guess('W');
    QVERIFY(display->font().pointSizeF() < 27.75);
    game.startGame(QStringLiteral("OWL"));
    // Both the size and the top offset must be back, for the masked word here and for the
    // uncovered one below.
    verifyShownWhole(display, true);
    game.guessAll("OWL");
    verifyShownWhole(display, true);
}

// Supplies main() with a QApplication. The moc file is included because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
