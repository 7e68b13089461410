/*
 * Builds the game's main window and plays the rounds in it. The captions hold most of a round's
 * state: the mask and the counters are read back from the labels' text, changed, and written again
 * through setCaption, while CurrentWord keeps the answer. New Game fills them from a drawn word; a
 * tile click or a letter key then ends in Letter_Click, which applies the guess and looks for a
 * win before a loss. The outcome goes to the announcer or into a message box. The controls must be
 * built before any of this runs, since the handlers use their pointers unchecked.
 */
#include "windows/game/form1.h"

#include "rules/game/guessing.h"
#include "rules/game/module1.h"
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
#include "windows/settings/frmsettings.h"
#include "windows/worddb/frmaddword.h"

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

QFont namedFont(const char *family, qreal pointSize, bool bold)
{
    QFont f(QString::fromLatin1(family));
    // The size is set as a fraction because the word display asks for 27.75 points, which a
    // whole-number size could not hold.
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

// The display's full-size font, kept in one place because fontShowingWhole starts from it and
// showWordWhole measures the baseline against it.
QFont wordDisplayFont()
{
    return namedFont("Verdana", 27.75, false);
}

// Measures in fractions of a pixel and compares the wider of two values, the advance and the right
// edge of the ink, so that a slanting or overhanging last letter is not clipped.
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
    QFont font = wordDisplayFont();
    if (fitsWidth(font, text, width))
        return font;
    // Text width grows about in step with the size: start near the answer.
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    // Scales the size by the room there is and rounds down to a quarter point. With 500 pixels for
    // a text that is 600 wide at 27.75 points, 27.75 * 500 / 600 is 23.125; times 4 is 92.5,
    // rounded down to 92, which gives 23 points.
    qreal size = std::floor(font.pointSizeF() * width / advance * 4) / 4;
    // The estimate can still be slightly too wide, as glyph widths do not scale exactly, so the
    // size goes down by quarter points until the text fits. The test for 0.25 ends the loop even
    // for a text that fits at no size.
    for (;; size -= 0.25) {
        font.setPointSizeF(size);
        if (size <= 0.25 || fitsWidth(font, text, width))
            return font;
    }
}

// Sets the word display's font for its text. A smaller font keeps the
// baseline of the display's own, level with "Word :" beside it.
void showWordWhole(QLabel *display)
{
    // The margins set below change only the top, so the width measured here does not depend on how
    // small the previous word's font was.
    const QFont font = fontShowingWhole(display->text(), display->contentsRect().width());
    display->setFont(font);
    // The text is aligned to the top, so a smaller font, with its smaller ascent, would put the
    // baseline higher. Ascents of 34 and 20 pixels give a top margin of 14 to make up for it. At
    // full size the drop is 0, which also clears the margin left by a longer word.
    const int drop = QFontMetrics(wordDisplayFont()).ascent() - QFontMetrics(font).ascent();
    display->setContentsMargins(0, drop, 0, 0);
}

// The picture drawn for this pixel density: beside "name.gif", Qt takes
// "name@2x.gif" for screens of twice the density.
QPixmap picture(const QString &path, qreal devicePixelRatio)
{
    // The picture is loaded through QIcon because that is what finds the "@2x" file. If nothing
    // was loaded the list of sizes is empty, and value(0) then gives an invalid size where an
    // index would read past the end.
    const QIcon icon(path);
    return icon.pixmap(icon.availableSizes().value(0), devicePixelRatio);
}

// The game names Windows fonts; these are the nearest that Debian ships.
void useFontStandIns()
{
    // Qt turns to a substitute only when the named family is not installed, so a system that has
    // the real fonts keeps them. This runs ahead of the labels in buildControls, because the word
    // display is already measured there.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

// An invalid colour, which is what QColor() gives, leaves that part of the palette as it was. Both
// roles are set each time so that one function serves labels and frames (Window, WindowText) as
// well as push buttons (Button, ButtonText).
void setColours(QWidget *widget, const QColor &background, const QColor &text = QColor())
{
    QPalette palette = widget->palette();
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Button, background);
        // A child widget does not paint its Window colour by itself; without this the parent would
        // show through.
        widget->setAutoFillBackground(true);
    }
    if (text.isValid()) {
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::ButtonText, text);
    }
    widget->setPalette(palette);
}

// Makes a label owned by its parent, so callers that never change the text can drop the pointer.
// The alignment to the top left is what showWordWhole counts on when it moves the text down with a
// margin.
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

// Whatever is made with the frame as its parent is placed from the frame's corner, not the
// window's, so a frame can be moved without touching the positions inside it.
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

// CustomizeWindowHint switches off the default title bar, so only the parts listed are shown; a
// maximise button is not among them, in keeping with the fixed size. The seed keeps the low 32
// bits of the clock's milliseconds. The window is centred last because its size is set in
// buildControls.
Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      newGameSeed([] { return static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()); })
{
    Form_Load();
    buildControls();
    placeAtScreenCentre();
}

void Form1::Form_Load()
{
    Module1::initialise();
}

// Makes the controls and connects them, with positions given in twips and turned into pixels by px
// and twipsRect. Order counts towards the end: the spoken titles must be in place before
// setCaption is first called, as it reads them to build the accessible names.
void Form1::buildControls()
{
    presentAsFrame(this);
    useFontStandIns();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("  Tamvory !") + QString(50, u' ') +
                   QStringLiteral("Developed by Quinbel."));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    // No layout manages the controls, they all have fixed positions, so the window must not be
    // resized.
    setFixedSize(px(10815), px(8355));
    setColours(this, Qt::white);
    useStandardColours(this);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twipsRect(120, 360, 10320, 945));
    Image1->setPixmap(picture(QStringLiteral(":/pictures/banner.gif"), devicePixelRatio()));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setToolTip(QStringLiteral("Visit our website at ") + QLatin1String(Maker::Website));

    // The buttons share one row and one size, and only the left edge differs. The lefts are 2040
    // twips apart and a button is 1815 wide, which leaves gaps of 225.
    const auto makeButton = [this](const char *name, const char *text, int left,
                                   const char *toolTip) {
        auto *button = new QPushButton(QString::fromLatin1(text), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(twipsRect(left, 1680, 1815, 375));
        button->setToolTip(QString::fromLatin1(toolTip));
        button->setAutoDefault(false);
        button->setAccessibleName(button->text());
        button->setAccessibleDescription(button->toolTip());
        setColours(button, QColor(0xE0, 0xE0, 0xE0));
        return button;
    };
    cmdNewGame = makeButton("cmdNewGame", "New Game", 360, "Start a new game !");
    cmdAddWord =
        makeButton("cmdAddWord", "Add Word", 2400, "Add your own word to our word database.");
    cmdSettings = makeButton("cmdSettings", "Settings", 4440, "Change settings of the game.");
    cmdAbout = makeButton("cmdAbout", "About", 6480, "About this game");
    cmdQuit = makeButton("cmdQuit", "Quit the game !", 8520, "Quit this game");
    // Each call puts its second button right behind its first, so the chain is built from left to
    // right.
    setTabOrder(cmdNewGame, cmdAddWord);
    setTabOrder(cmdAddWord, cmdSettings);
    setTabOrder(cmdSettings, cmdAbout);
    setTabOrder(cmdAbout, cmdQuit);
    connect(cmdNewGame, &QPushButton::clicked, this, &Form1::cmdNewGame_Click);
    connect(cmdAddWord, &QPushButton::clicked, this, &Form1::cmdAddWord_Click);
    connect(cmdSettings, &QPushButton::clicked, this, &Form1::cmdSettings_Click);
    connect(cmdAbout, &QPushButton::clicked, this, &Form1::cmdAbout_Click);
    connect(cmdQuit, &QPushButton::clicked, this, &Form1::cmdQuit_Click);

    WordFrame = makeFrame(this, "WordFrame", twipsRect(360, 2400, 10215, 1335), true);
    makeLabel(WordFrame, "Label2", QStringLiteral("Word :"), twipsRect(240, 360, 1815, 735),
              namedFont("Arial", 27.75, false), QColor(), Qt::white);
    lblHiddenWord =
        makeLabel(WordFrame, "lblHiddenWord", QString(), twipsRect(2040, 285, 7935, 855),
                  wordDisplayFont(), darkRed, Qt::white);

    Frame1 = makeFrame(this, "Frame1", twipsRect(360, 4050, 10095, 495), false);
    const QFont counterFont = namedFont("MS Sans Serif", 12, true);
    makeLabel(Frame1, "Label1", QStringLiteral("Chances left :"), twipsRect(120, 120, 1695, 255),
              counterFont);
    // The counters have no variables of their own: the number is kept in the caption, and
    // readCounter takes it out again whenever a guess or the score needs it.
    lblChances = makeLabel(Frame1, "lblChances", QStringLiteral("00"),
                           twipsRect(2040, 120, 375, 255), counterFont, darkRed);
    makeLabel(Frame1, "Label4", QStringLiteral("Correct Guesses:"), twipsRect(3480, 120, 2175, 255),
              counterFont);
    lblCorrectGuess = makeLabel(Frame1, "lblCorrectGuess", QStringLiteral("00"),
                                twipsRect(5880, 120, 375, 255), counterFont, darkRed);
    makeLabel(Frame1, "Label6", QStringLiteral("Wrong Guesses :"), twipsRect(7200, 120, 2175, 375),
              counterFont);
    lblWrongGuess = makeLabel(Frame1, "lblWrongGuess", QStringLiteral("00"),
                              twipsRect(9480, 120, 375, 255), counterFont, darkRed);

    makeLabel(this, "Label3", QStringLiteral("Click an alphabet to select it :"),
              twipsRect(480, 4920, 5655, 375), namedFont("Verdana", 12, true), darkRed);

    GuessFrame = makeFrame(this, "GuessFrame", twipsRect(360, 5280, 10095, 2775), true);
    // The index ties everything about a letter together: its position, picture, place in Letter
    // and the number its click sends. For i = 2 that is C, at 1800, 750 in the frame, named
    // "Letter(2)".
    for (int i = 0; i < 26; ++i) {
        const QChar capital(u'A' + i);
        auto *tile = new PictureTile(GuessFrame);
        tile->setObjectName(QStringLiteral("Letter(%1)").arg(i));
        const QPixmap letter =
            picture(QStringLiteral(":/pictures/letters/%1.gif").arg(capital), devicePixelRatio());
        tile->setPixmap(letter);
        // A picture for a dense screen has more pixels than the space it covers: one 80 pixels
        // wide at a ratio of 2 takes up 40. The tile needs the latter, or it would be twice too
        // large.
        tile->setGeometry(QRect(QPoint(px(tilePositions[i].x()), px(tilePositions[i].y())),
                                letter.deviceIndependentSize().toSize()));
        tile->setCursor(Qt::CrossCursor);
        tile->setAccessibleName(QStringLiteral("Letter ") + capital);
        tile->setAccessibleDescription(QStringLiteral("Guess the letter ") + capital);
        // The index is captured by value, as the loop variable is long gone when a click arrives.
        connect(tile, &PictureTile::clicked, this, [this, i] { Letter_Click(i); });
        Letter[i] = tile;
    }

    Image1->setAccessibleName(QStringLiteral("Tamvory by Quinbel"));
    lblHiddenWord->setProperty(spokenTitle, QStringLiteral("Word"));
    lblChances->setProperty(spokenTitle, QStringLiteral("Chances left"));
    lblCorrectGuess->setProperty(spokenTitle, QStringLiteral("Correct guesses"));
    lblWrongGuess->setProperty(spokenTitle, QStringLiteral("Wrong guesses"));
    // Writes the starting captions once more through setCaption, which gives them their accessible
    // names before the first game.
    for (QLabel *label : {lblHiddenWord, lblChances, lblCorrectGuess, lblWrongGuess})
        setCaption(label, label->text());
    announcer = new Announcer(this);

    cmdNewGame->setFocus();
}

void Form1::placeAtScreenCentre()
{
    // Subtracts the window's own middle from that of the area left free by panels. A free area of
    // 1920 by 1040 has its centre at 959, 519 and a window of 700 by 500 at 349, 249, so it goes
    // to 610, 270. With no screen it stays where it is.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

// No flag is kept for a running game; the answer is worked out from the display and the word. A
// win ends the game because its last guess leaves nothing hidden, a loss because the whole word is
// then written into the display.
bool Form1::gameRunning() const
{
    // A "?" of the word's own, shown from the start and after a loss, hides nothing.
    return HasHiddenLetters(lblHiddenWord->text(), CurrentWord);
}

// Changes the text, the fit of the word display and the spoken name together; a bare setText would
// leave a screen reader with the old value. The name of the word display is worked out from
// CurrentWord too, so CurrentWord must already belong to the caption passed in.
void Form1::setCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    if (label == lblHiddenWord)
        showWordWhole(label);
    // The name holds the value, so that a screen reader's review reads it.
    label->setAccessibleName(label->property(spokenTitle).toString() + QStringLiteral(": ") +
                             (label == lblHiddenWord ? spokenWord(caption, CurrentWord)
                                                     : counterText(readCounter(caption))));
}

void Form1::cmdNewGame_Click()
{
    // An exception must not leave a slot and pass through Qt's event loop, so a std::exception
    // thrown while the word file is read or a word is drawn ends in a box here.
    try {
        if (gameRunning() &&
            Notify::message(this, QMessageBox::NoIcon, QStringLiteral("Tamvory !"),
                            QStringLiteral("Do you want to close the current game ?"),
                            QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Yes) != QMessageBox::Yes)
            return;

        setCaption(lblCorrectGuess, QStringLiteral("00"));
        setCaption(lblWrongGuess, QStringLiteral("00"));
        for (PictureTile *tile : Letter)
            tile->setVisible(true);

        // Seeds the generator anew for each draw, so that the draw depends on this seed and not on
        // where earlier games left the generator.
        random.seed(newGameSeed());
        const std::optional<QString> word =
            drawPlayableWord(Module1::wordFileToRead(), Module1::SelectedCategory,
                             Module1::WordLengthSetting, random);
        if (!word) {
            Notify::message(
                this, QMessageBox::Information, QStringLiteral("No word found !"),
                Notify::lines({QStringLiteral("Sorry ! No word was found in \"") +
                                   Module1::SelectedCategory + QStringLiteral("\" category with ") +
                                   Module1::WordLengthSetting + QStringLiteral(" word length !"),
                               QStringLiteral("Change the Word length or Category from Settings "
                                              "then try again.")}));
            return;
        }
        // Must come before the captions, since setCaption builds the spoken form of the mask from
        // it.
        CurrentWord = *word;
        // Five chances more than the word has characters, repeated letters counted each time: a
        // word of 6 gives 11. Letter_Click takes one for every guess, right or wrong.
        setCaption(lblChances, counterText(CurrentWord.size() + 5));
        setCaption(lblHiddenWord, maskWord(CurrentWord));
        announcer->say(newGameAnnouncement(lblHiddenWord->text(), readCounter(lblChances->text())));
    } catch (const std::exception &failure) {
        Notify::failure(this,
                        Notify::lines({QStringLiteral("Sorry ! An unexpected error occured."),
                                       QStringLiteral("Please contact the software developer !")}),
                        worddb::reasonSentence(failure));
    }
}

// Plays one guess, from a tile or from the keyboard. It does not check whether the letter was
// played before: a hidden tile cannot be clicked, and keyPressEvent makes that check for the keys.
void Form1::Letter_Click(int Index)
{
    const QChar capital(u'A' + Index);
    // Without a running game nothing may change, or the counters would move on after a win or a
    // loss.
    if (!gameRunning()) {
        Notify::beep();
        announcer->say(noGameAnnouncement());
        return;
    }
    const GuessOutcome guess = applyGuess(CurrentWord, lblHiddenWord->text(), capital);
    setCaption(lblHiddenWord, guess.mask);
    // A guess counts once however many places it uncovers, and costs a chance even when it is
    // right. From 11 chances, 2 right and 3 wrong guesses leave 6.
    QLabel *counter = guess.matched ? lblCorrectGuess : lblWrongGuess;
    setCaption(counter, counterText(readCounter(counter->text()) + 1));
    setCaption(lblChances, counterText(readCounter(lblChances->text()) - 1));
    // The hidden tile is also the record that the letter has been played; New Game shows them all
    // again.
    Letter[Index]->setVisible(false);

    // The guess that ends the game is told by its box, with the word: a
    // screen reader may put a box before an announcement sent just ahead of
    // it, and a key pressed once the box is closed would cut off whatever
    // came after it.
    if (!HasHiddenLetters(lblHiddenWord->text(), CurrentWord)) {
        // The win is looked for ahead of the chances, so a last chance that uncovers the last
        // letter still wins, with 0 chances left going into the points.
        const int score =
            points(readCounter(lblChances->text()), readCounter(lblCorrectGuess->text()),
                   readCounter(lblWrongGuess->text()));
        Notify::message(
            this, QMessageBox::Information, QStringLiteral("Tamvory !"),
            Notify::lines({QStringLiteral("Congratulations ! You won the game. "),
                           QStringLiteral("Correct Guesses: ") + lblCorrectGuess->text(),
                           QStringLiteral("Wrong Guesses: ") + lblWrongGuess->text(),
                           QStringLiteral("Points: ") + counterText(score)}),
            QMessageBox::Ok, QMessageBox::NoButton, wordWasAnnouncement(CurrentWord));
    } else if (readCounter(lblChances->text()) == 0) {
        Notify::message(this, QMessageBox::Information, QStringLiteral("Tamvory !"),
                        QStringLiteral("Sorry ! You lose the game ... "), QMessageBox::Ok,
                        QMessageBox::NoButton, wordWasAnnouncement(CurrentWord));
        // Showing the word is also what ends the game: with nothing hidden any more gameRunning is
        // false, and further guesses only beep.
        setCaption(lblHiddenWord, CurrentWord);
    } else {
        announcer->say(guessAnnouncement(capital, guess.matched, lblHiddenWord->text(), CurrentWord,
                                         readCounter(lblChances->text())));
    }
}

// The focus is usually on a button, which has no use for letter keys and ignores them, so Qt hands
// them on to this window.
void Form1::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Shift is left out of the test so that a capital counts like a small letter. With Ctrl, Alt
    // or another modifier the key is not a guess and goes to QWidget.
    const bool plain = (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
    if (!plain || key < Qt::Key_A || key > Qt::Key_Z) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The key codes of the letters follow one another, so E gives 4, the index of its tile. The
    // check below asks isHidden, which tells only whether the tile itself was hidden; isVisible
    // would also be false when the window is not on show.
    const int index = key - Qt::Key_A;
    // A tile already hidden in the running game is no guess any more, only
    // said to be played; with no game running the key beeps as a click would.
    if (!Letter[index]->isHidden() || !gameRunning())
        Letter_Click(index);
    else
        announcer->say(alreadyGuessedAnnouncement(QChar(u'A' + index)));
}

// Each dialog exists once: showing it again only brings it to the front.
template <typename Dialog> void Form1::showDialog(QPointer<Dialog> &dialog)
{
    // A QPointer turns null by itself when its dialog is deleted, so a new one is made then
    // instead of a dead one being shown.
    if (!dialog)
        dialog = new Dialog(this);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void Form1::cmdAddWord_Click()
{
    showDialog(addWordDialog);
}

void Form1::cmdSettings_Click()
{
    showDialog(settingsDialog);
}

void Form1::cmdAbout_Click()
{
    Notify::message(this, QMessageBox::Information, QStringLiteral("Tamvory !"),
                    Notify::lines({
                        QStringLiteral("About :"),
                        QString(),
                        QStringLiteral("Tamvory is developed by Quinbel."),
                        QStringLiteral("Company Owner: ") + QLatin1String(Maker::OwnerName),
                        QStringLiteral("Email ID : ") + QLatin1String(Maker::Email),
                        QStringLiteral("Company Website : ") + QLatin1String(Maker::Website),
                        QStringLiteral("Completed On: 05/Oct/07"),
                        QStringLiteral("Feel free to report any bugs that u find in this game !"),
                    }));
}

void Form1::cmdQuit_Click()
{
    // This goes through closeEvent, so the farewell is shown before exit ends the event loop. The
    // exit is there because closing one window does not end the program while another is still
    // open.
    close();
    QCoreApplication::exit(0);
}

// Runs for the Quit button and for the title bar alike. It accepts in every case and does not ask
// about a running game.
void Form1::closeEvent(QCloseEvent *event)
{
    Notify::message(this, QMessageBox::Information, QStringLiteral("Bye Bye !"),
                    Notify::lines({QStringLiteral("Thanks for playing the game !"),
                                   QStringLiteral("Developed by : Quinbel ")}));
    // The dialogs belong to this window and end with it.
    if (addWordDialog)
        addWordDialog->close();
    // The pointer is null when Settings was never opened, hence the test.
    if (settingsDialog)
        settingsDialog->close();
    event->accept();
}
