/*
 * Builds the main window in code and turns the player's clicks and keys into moves of one Round.
 * Tile clicks and letter keys meet in playLetter, which asks currentRound for the result and
 * redraws the word, a counter and the chances from it; newGameClicked replaces that Round once a
 * new word is drawn. After construction the state captions change through setCaption, which keeps
 * the visible text and the value for screen readers in step. The spoken titles must be set before
 * the first draw, and the announcer made before the first guess or new game.
 */
#include "windows/game/mainwindow.h"

#include "rules/game/gamesetup.h"
#include "rules/game/newgame.h"
#include "rules/game/spoken.h"
#include "rules/worddb/wordfile.h"
#include "windows/game/maker.h"
#include "windows/parts/accessibleframe.h"
#include "windows/parts/announcer.h"
#include "windows/parts/notify.h"
#include "windows/parts/picturetile.h"
#include "windows/parts/standardcolours.h"
#include "windows/parts/twips.h"
#include "windows/settings/settingsdialog.h"
#include "windows/worddb/addworddialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// Where each tile of the letter board sits in the board's frame, in twips;
// every tile is as large as its picture.
constexpr std::array<QPoint, 26> tilePositions = {{
    {360, 720},   {1080, 720},  {1800, 750},  {2520, 720},  {3240, 720},  {3960, 720},
    {4560, 750},  {5280, 740},  {6120, 675},  {6600, 720},  {7320, 720},  {8070, 700},
    {8760, 720},  {360, 1560},  {1080, 1600}, {1800, 1560}, {2520, 1600}, {3240, 1560},
    {3960, 1560}, {4680, 1590}, {5400, 1560}, {6120, 1560}, {6840, 1560}, {7680, 1560},
    {8400, 1540}, {9000, 1560},
}};

const QColor darkRed(0x80, 0x00, 0x00);

// The size is a real number because the layout uses fractions of a point, such as 27.75, which the
// integer setter could not hold.
QFont namedFont(const char *family, qreal pointSize, bool bold)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

// The full size of the word display. Fitting starts from it and the baseline is measured against
// it, so both must use this one definition.
QFont wordDisplayFont()
{
    return namedFont("Verdana", 27.75, false);
}

// Width is in the same logical pixels as the label's rectangle. Measuring in fractions avoids a
// rounded-down width passing for one that fits.
bool fitsWidth(const QFont &font, const QString &text, int width)
{
    const QFontMetricsF metrics(font);
    // The ink of the last letter may reach a little past its advance.
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right()) <= width;
}

// The word display's font for the text: its own font when the text fits the
// width, else a smaller size, in quarter points, near the largest at which it
// fits, so that no word is ever cut off.
QFont fontShowingWhole(const QString &text, int width)
{
    // Starts from the full-size font, not from the one the label has now, so a short word that
    // follows a long one gets its large letters back.
    QFont font = wordDisplayFont();
    if (fitsWidth(font, text, width))
        return font;
    // Text width grows about in step with the size: start near the answer.
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    // Rounded down to a quarter point: with a width of 500 and an advance of 800, 27.75 * 500 /
    // 800 is 17.34, so the search starts at 17.25. An empty text has already returned above, so
    // its zero advance is not divided by.
    qreal size = std::floor(font.pointSizeF() * width / advance * 4) / 4;
    // The estimate can still be slightly too wide, since letter widths do not scale exactly and
    // the last letter's ink counts too; each turn takes off another quarter point.
    for (;; size -= 0.25) {
        font.setPointSizeF(size);
        // The lower bound ends the search even for a text that fits at no size.
        if (size <= 0.25 || fitsWidth(font, text, width))
            return font;
    }
}

// Sets the word display's font for its text. A smaller font keeps the
// baseline of the display's own, level with "Word :" beside it.
void showWordWhole(QLabel *display)
{
    // Only the top margin is ever changed below, so the width measured here does not depend on the
    // font chosen for the previous text.
    const QFont font = fontShowingWhole(display->text(), display->contentsRect().width());
    display->setFont(font);
    // With ascents of 40 for the full font and 25 for the smaller one, the text moves down by 15
    // pixels. At full size the drop is 0, which also clears the margin left by an earlier long
    // word.
    const int drop = QFontMetrics(wordDisplayFont()).ascent() - QFontMetrics(font).ascent();
    display->setContentsMargins(0, drop, 0, 0);
}

// The picture drawn for this pixel density: beside "name.gif", Qt takes
// "name@2x.gif" for screens of twice the density.
QPixmap picture(const QString &path, qreal devicePixelRatio)
{
    // QIcon does the lookup of the denser file. If no picture loads, the list of sizes is empty
    // and value(0) gives an invalid size instead of reading past the end, so the result is a null
    // pixmap.
    const QIcon icon(path);
    return icon.pixmap(icon.availableSizes().value(0), devicePixelRatio);
}

// The game names Windows fonts; these are the nearest that Debian ships.
void useFontStandIns()
{
    // Qt turns to a substitute only when the named family is not installed, so a system that has
    // the original fonts keeps them.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

// An invalid colour, the default QColor(), leaves that part of the palette as it was. Labels paint
// with the Window roles and buttons with the Button roles, so both are set and one function serves
// either. Without the auto fill a child widget would not paint its Window colour.
void setColours(QWidget *widget, const QColor &background, const QColor &text = QColor())
{
    QPalette palette = widget->palette();
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Button, background);
        widget->setAutoFillBackground(true);
    }
    if (text.isValid()) {
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::ButtonText, text);
    }
    widget->setPalette(palette);
}

// The geometry is in pixels, already converted by the caller, and relative to the parent, which
// also owns the label. Leaving out a colour keeps the inherited one.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                  const QFont &font, const QColor &textColour = QColor(),
                  const QColor &background = QColor())
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setColours(label, background, textColour);
    return label;
}

// The title a screen reader reads before the value of a caption of the game's state.
constexpr char spokenTitle[] = "spokenTitle";

// A count of guesses reads "00" until the round's first guess of its kind.
QString countCaption(int count)
{
    return count == 0 ? QStringLiteral("00") : QString::number(count);
}

// Children placed in the frame count their positions from its corner, not the window's. The parent
// owns the frame.
QFrame *makeFrame(QWidget *parent, const char *name, const QRect &geometry, bool bordered)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(geometry);
    frame->setFrameStyle(bordered ? QFrame::Box | QFrame::Sunken : QFrame::NoFrame);
    setColours(frame, Qt::white);
    return frame;
}

} // namespace

// CustomizeWindowHint drops the default title bar buttons, so only those listed appear and there
// is no maximize button. The seed keeps the low 32 bits of the millisecond clock, which come round
// again after about 49.7 days. Centring comes last because it needs the size that buildControls
// fixes.
MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      newGameSeed([] { return static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()); })
{
    setUpGame();
    buildControls();
    placeAtScreenCentre();
}

void MainWindow::setUpGame()
{
    GameSetup::initialise();
}

void MainWindow::buildControls()
{
    presentAsFrame(this);
    useFontStandIns();
    setObjectName(QStringLiteral("MainWindow"));
    //: %1 is fifty spaces, which set the second piece apart in the title bar.
    setWindowTitle(tr("  Tamvory !%1Developed by Quinbel.").arg(QString(50, u' ')));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    setFixedSize(px(10815), px(8355));
    setColours(this, Qt::white);
    useStandardColours(this);

    bannerPicture = new QLabel(this);
    bannerPicture->setObjectName(QStringLiteral("bannerPicture"));
    bannerPicture->setGeometry(twipsRect(120, 360, 10320, 945));
    bannerPicture->setPixmap(picture(QStringLiteral(":/pictures/banner.gif"), devicePixelRatio()));
    bannerPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bannerPicture->setToolTip(tr("Visit our website at %1").arg(QLatin1String(Maker::Website)));

    // The texts arrive untranslated, marked by QT_TR_NOOP for the translation tools, and tr looks
    // them up here. Callers vary only the left edge, in steps of 2040 twips: a button's 1815 plus
    // a gap of 225.
    const auto makeButton = [this](const char *name, const char *text, int left,
                                   const char *toolTip) {
        auto *button = new QPushButton(tr(text), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(twipsRect(left, 1680, 1815, 375));
        button->setToolTip(tr(toolTip));
        button->setAutoDefault(false);
        button->setAccessibleName(button->text());
        button->setAccessibleDescription(button->toolTip());
        setColours(button, QColor(0xE0, 0xE0, 0xE0));
        return button;
    };
    newGameButton =
        makeButton("newGameButton", QT_TR_NOOP("New Game"), 360, QT_TR_NOOP("Start a new game !"));
    addWordButton = makeButton("addWordButton", QT_TR_NOOP("Add Word"), 2400,
                               QT_TR_NOOP("Add your own word to our word database."));
    settingsButton = makeButton("settingsButton", QT_TR_NOOP("Settings"), 4440,
                                QT_TR_NOOP("Change settings of the game."));
    aboutButton =
        makeButton("aboutButton", QT_TR_NOOP("About"), 6480, QT_TR_NOOP("About this game"));
    quitButton =
        makeButton("quitButton", QT_TR_NOOP("Quit the game !"), 8520, QT_TR_NOOP("Quit this game"));
    // Each call puts its second button right after its first, so the chain has to be built from
    // left to right.
    setTabOrder(newGameButton, addWordButton);
    setTabOrder(addWordButton, settingsButton);
    setTabOrder(settingsButton, aboutButton);
    setTabOrder(aboutButton, quitButton);
    connect(newGameButton, &QPushButton::clicked, this, &MainWindow::newGameClicked);
    connect(addWordButton, &QPushButton::clicked, this, &MainWindow::addWordClicked);
    connect(settingsButton, &QPushButton::clicked, this, &MainWindow::settingsClicked);
    connect(aboutButton, &QPushButton::clicked, this, &MainWindow::aboutClicked);
    connect(quitButton, &QPushButton::clicked, this, &MainWindow::quitClicked);

    wordFrame = makeFrame(this, "wordFrame", twipsRect(360, 2400, 10215, 1335), true);
    makeLabel(wordFrame, "wordTitle", tr("Word :"), twipsRect(240, 360, 1815, 735),
              namedFont("Arial", 27.75, false), QColor(), Qt::white);
    wordDisplay = makeLabel(wordFrame, "wordDisplay", QString(), twipsRect(2040, 285, 7935, 855),
                            wordDisplayFont(), darkRed, Qt::white);

    countersFrame = makeFrame(this, "countersFrame", twipsRect(360, 4050, 10095, 495), false);
    const QFont counterFont = namedFont("MS Sans Serif", 12, true);
    makeLabel(countersFrame, "chancesTitle", tr("Chances left :"), twipsRect(120, 120, 1695, 255),
              counterFont);
    chancesCaption = makeLabel(countersFrame, "chancesCaption", QStringLiteral("00"),
                               twipsRect(2040, 120, 375, 255), counterFont, darkRed);
    makeLabel(countersFrame, "correctTitle", tr("Correct Guesses:"),
              twipsRect(3480, 120, 2175, 255), counterFont);
    correctCaption = makeLabel(countersFrame, "correctCaption", QStringLiteral("00"),
                               twipsRect(5880, 120, 375, 255), counterFont, darkRed);
    makeLabel(countersFrame, "wrongTitle", tr("Wrong Guesses :"), twipsRect(7200, 120, 2175, 375),
              counterFont);
    wrongCaption = makeLabel(countersFrame, "wrongCaption", QStringLiteral("00"),
                             twipsRect(9480, 120, 375, 255), counterFont, darkRed);

    makeLabel(this, "boardTitle", tr("Click an alphabet to select it :"),
              twipsRect(480, 4920, 5655, 375), namedFont("Verdana", 12, true), darkRed);

    letterBoard = makeFrame(this, "letterBoard", twipsRect(360, 5280, 10095, 2775), true);
    // One index ties everything about a letter together: i = 2 is the capital C, the third entry
    // of tilePositions, the picture C.gif and the call playLetter(2). A change in the order of one
    // must be made in all.
    for (int i = 0; i < 26; ++i) {
        const QChar capital(u'A' + i);
        auto *tile = new PictureTile(letterBoard);
        tile->setObjectName(QStringLiteral("Letter(%1)").arg(i));
        const QPixmap letter =
            picture(QStringLiteral(":/pictures/letters/%1.gif").arg(capital), devicePixelRatio());
        tile->setPixmap(letter);
        // The picture's size in logical pixels, not its raw pixels: at a density of 2, a pixmap 80
        // pixels wide gets a tile 40 wide. Using the raw size would make tiles overlap on dense
        // screens.
        tile->setGeometry(QRect(QPoint(px(tilePositions[i].x()), px(tilePositions[i].y())),
                                letter.deviceIndependentSize().toSize()));
        tile->setCursor(Qt::CrossCursor);
        tile->setAccessibleName(tr("Letter %1").arg(capital));
        tile->setAccessibleDescription(tr("Guess the letter %1").arg(capital));
        // The index is captured by value, so each tile keeps its own after the loop has moved on.
        connect(tile, &PictureTile::clicked, this, [this, i] { playLetter(i); });
        letterTiles[i] = tile;
    }

    bannerPicture->setAccessibleName(tr("Tamvory by Quinbel"));
    // setCaption reads these titles to compose the accessible names, so they have to be set before
    // the first draw below.
    wordDisplay->setProperty(spokenTitle, tr("Word"));
    chancesCaption->setProperty(spokenTitle, tr("Chances left"));
    correctCaption->setProperty(spokenTitle, tr("Correct guesses"));
    wrongCaption->setProperty(spokenTitle, tr("Wrong guesses"));
    drawWord(currentRound.mask());
    drawChances();
    drawCount(correctCaption, currentRound.correct());
    drawCount(wrongCaption, currentRound.wrong());
    announcer = new Announcer(this);

    // Letter keys still work while a button has the focus: the button ignores them and Qt passes
    // them on to this window's keyPressEvent.
    newGameButton->setFocus();
}

// The available geometry leaves out panels and docks. Since move takes the top left corner, half
// the window is subtracted: a screen centre of (960, 520) and a window centre of (360, 278) give
// (600, 242). With no screen the position is left to the system.
void MainWindow::placeAtScreenCentre()
{
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

// The caption and the spoken value are separate because they can differ: a counter shows "00" but
// is read as "0". The font is fitted after setText, since showWordWhole measures the text the
// label holds.
void MainWindow::setCaption(QLabel *label, const QString &caption, const QString &spokenValue)
{
    label->setText(caption);
    if (label == wordDisplay)
        showWordWhole(label);
    // The name holds the value, so that a screen reader's review reads it.
    //: %1 the caption's title, %2 its value
    label->setAccessibleName(
        tr("%1: %2").arg(label->property(spokenTitle).toString(), spokenValue));
}

// The spoken form is made from both the text shown and the round's word, so currentRound must
// already hold the word being drawn.
void MainWindow::drawWord(const QString &shown)
{
    setCaption(wordDisplay, shown, spokenWord(shown, currentRound.word()));
}

// The zeros are for the eye only; the spoken value is the plain number, with or without a word.
void MainWindow::drawChances()
{
    // "00" until the first round, as the counters read before it.
    const int chances = currentRound.chances();
    setCaption(chancesCaption,
               currentRound.hasWord() ? QString::number(chances) : QStringLiteral("00"),
               QString::number(chances));
}

// Before the first guess of its kind the label shows "00" and its spoken value is "0"; from 1 on,
// both are the same.
void MainWindow::drawCount(QLabel *label, int count)
{
    setCaption(label, countCaption(count), QString::number(count));
}

// Runs in a fixed order: confirm, reset the board, seed, draw a word, and only then replace the
// round.
void MainWindow::newGameClicked()
{
    try {
        // The question is asked only while a round is running, as && stops at the first false. An
        // answer other than Yes returns before anything has changed.
        if (currentRound.running() && Notify::message(this, QMessageBox::NoIcon, tr("Tamvory !"),
                                                      tr("Do you want to close the current game ?"),
                                                      QMessageBox::Yes | QMessageBox::No,
                                                      QMessageBox::Yes) != QMessageBox::Yes)
            return;

        // The counters and tiles are reset before the draw, so they stay reset when no word is
        // found.
        currentRound.clearGuesses();
        drawCount(correctCaption, currentRound.correct());
        drawCount(wrongCaption, currentRound.wrong());
        for (PictureTile *tile : letterTiles)
            tile->setVisible(true);

        // Seeding right before the draw makes its result depend on nothing drawn earlier: the same
        // seed, settings and word file give the same word.
        random.seed(newGameSeed());
        const std::optional<QString> word = drawPlayableWord(
            GameSetup::wordFileToRead(), settings.category, settings.length, random);
        // Finding no word for the chosen category and length is an expected outcome with advice of
        // its own, unlike the exceptions caught below.
        if (!word) {
            Notify::message(
                this, QMessageBox::Information, tr("No word found !"),
                Notify::lines(
                    {//: %1 the category, %2 the word length chosen in Settings
                     tr("Sorry ! No word was found in \"%1\" category with %2 word length !")
                         .arg(GameSetup::shownCategoryName(settings.category),
                              shownLengthClassName(settings.length)),
                     tr("Change the Word length or Category from Settings then try again.")}));
            return;
        }
        // The captions and the announcement read the mask and chances from currentRound, so they
        // must follow this assignment.
        currentRound = Round(*word);
        drawChances();
        drawWord(currentRound.mask());
        announcer->say(newGameAnnouncement(currentRound.mask(), currentRound.chances()));
    } catch (const std::exception &failure) {
        // Qt does not support exceptions leaving a slot, so failures derived from std::exception
        // end here in a message.
        Notify::failure(this,
                        Notify::lines({tr("Sorry ! An unexpected error occured."),
                                       tr("Please contact the software developer !")}),
                        worddb::reasonSentence(failure));
    }
}

// The index must be 0 to 25, as it also picks the tile to hide; both callers, the tiles and
// keyPressEvent, keep to that. The round judges the guess first, and everything drawn afterwards
// is read back from it.
void MainWindow::playLetter(int index)
{
    const QChar capital(u'A' + index);
    const GuessResult guess = currentRound.guess(capital);
    if (guess.kind == GuessResult::NoRound) {
        Notify::beep();
        announcer->say(noGameAnnouncement());
        return;
    }
    // A played tile is hidden and cannot be clicked again, so this case comes from the keyboard.
    // Nothing is redrawn.
    if (guess.kind == GuessResult::AlreadyPlayed) {
        announcer->say(alreadyGuessedAnnouncement(capital));
        return;
    }
    // The drawing is done before any closing message, so the window behind the box already shows
    // the result of the last guess.
    drawWord(currentRound.mask());
    if (guess.matched)
        drawCount(correctCaption, currentRound.correct());
    else
        drawCount(wrongCaption, currentRound.wrong());
    drawChances();
    letterTiles[index]->setVisible(false);

    // The guess that ends the game is told by its box, with the word: a
    // screen reader may put a box before an announcement sent just ahead of
    // it, and a key pressed once the box is closed would cut off whatever
    // came after it.
    const QString &word = currentRound.word();
    switch (guess.end) {
    case RoundEnd::Won:
        Notify::message(
            this, QMessageBox::Information, tr("Tamvory !"),
            Notify::lines({tr("Congratulations ! You won the game. "),
                           tr("Correct Guesses: %1").arg(countCaption(currentRound.correct())),
                           tr("Wrong Guesses: %1").arg(countCaption(currentRound.wrong())),
                           tr("Points: %1").arg(guess.points)}),
            QMessageBox::Ok, QMessageBox::NoButton, wordWasAnnouncement(word));
        break;
    case RoundEnd::Lost:
        Notify::message(this, QMessageBox::Information, tr("Tamvory !"),
                        tr("Sorry ! You lose the game ... "), QMessageBox::Ok,
                        QMessageBox::NoButton, wordWasAnnouncement(word));
        // Notify::message returns only when the box is closed, so the missing letters appear on
        // the display after that.
        drawWord(word);
        break;
    case RoundEnd::Running:
        announcer->say(guessAnnouncement(capital, guess.matched, currentRound.mask(), word,
                                         currentRound.chances()));
        break;
    }
}

// Handles A to Z, alone or with Shift, so "c" and "C" both give index 2. Combinations with Ctrl,
// Alt or another modifier go to the base class and are not taken for guesses.
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
    if (!plain || key < Qt::Key_A || key > Qt::Key_Z) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A letter already played in the running round is only said to be
    // played; with no round running the key beeps as a click would.
    playLetter(key - Qt::Key_A);
}

// Each dialog exists once: showing it again only brings it to the front.
template <typename Dialog, typename... Given>
void MainWindow::showDialog(QPointer<Dialog> &dialog, Given &...given)
{
    // A QPointer turns null when its dialog is deleted, so the next call makes a new one. The
    // given values reach only the constructor; a dialog still open is shown again without them.
    if (!dialog)
        dialog = new Dialog(this, given...);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void MainWindow::addWordClicked()
{
    showDialog(addWordDialog);
}

void MainWindow::settingsClicked()
{
    // The template passes its arguments on by reference, so the constructor is handed this
    // window's own settings object.
    showDialog(settingsDialog, settings);
}

void MainWindow::aboutClicked()
{
    Notify::message(this, QMessageBox::Information, tr("Tamvory !"),
                    Notify::lines({
                        tr("About :"),
                        QString(),
                        tr("Tamvory is developed by Quinbel."),
                        tr("Company Owner: %1").arg(QLatin1String(Maker::OwnerName)),
                        tr("Email ID : %1").arg(QLatin1String(Maker::Email)),
                        tr("Company Website : %1").arg(QLatin1String(Maker::Website)),
                        tr("Completed On: 05/Oct/07"),
                        tr("Feel free to report any bugs that u find in this game !"),
                    }));
}

// close() runs closeEvent, with its farewell message, to the end before the event loop is told to
// stop. The other order would request the exit before the farewell.
void MainWindow::quitClicked()
{
    close();
    QCoreApplication::exit(0);
}

// Reached from the Quit button and from the title bar's close button alike, so whatever must
// happen on closing belongs here.
void MainWindow::closeEvent(QCloseEvent *event)
{
    Notify::message(
        this, QMessageBox::Information, tr("Bye Bye !"),
        Notify::lines({tr("Thanks for playing the game !"), tr("Developed by : Quinbel ")}));
    // The dialogs belong to this window and end with it.
    if (addWordDialog)
        addWordDialog->close();
    // The pointer is null when the dialog was never opened or has already been deleted.
    if (settingsDialog)
        settingsDialog->close();
    event->accept();
}
