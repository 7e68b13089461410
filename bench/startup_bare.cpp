// A window of the main window's make-up with none of the game in it: 721 x 557
// pixels, the banner, 5 buttons, 10 labels, 3 frames and the 26 letter tiles,
// with the same pictures, fonts and colours. Its start, up to its first frame,
// is what the game's own start is measured against.
#include "firstframe.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// Sets both roles because a push button takes its face from Button while frames and plain widgets
// take theirs from Window. Without autoFillBackground a child widget would let its parent's colour
// show through.
void fill(QWidget *widget, const QColor &background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Button, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The size is a qreal because the word line uses 27.75 points, which setPointSize, taking whole
// points, could not hold.
QFont font(const char *family, qreal pointSize, bool bold)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

// The geometry is relative to the parent, which also owns the label and deletes it. Top alignment
// replaces QLabel's default of centring the text vertically.
QLabel *label(QWidget *parent, const char *text, const QRect &geometry, const QFont &font)
{
    auto *label = new QLabel(QString::fromLatin1(text), parent);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QFrame *frame(QWidget *parent, const QRect &geometry, bool bordered)
{
    auto *frame = new QFrame(parent);
    frame->setGeometry(geometry);
    frame->setFrameStyle(bordered ? QFrame::Box | QFrame::Sunken : QFrame::NoFrame);
    fill(frame, Qt::white);
    return frame;
}

} // namespace

// The window is declared after the application, so it is destroyed first, and its child widgets go
// with it; that is why nothing made with new is deleted here.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(721, 557);
    fill(&window, Qt::white);

    auto *banner = new QLabel(&window);
    banner->setGeometry(8, 24, 688, 63);
    banner->setPixmap(QPixmap(QStringLiteral(":/pictures/banner.gif")));

    const char *buttons[] = {"New Game", "Add Word", "Settings", "About", "Quit the game !"};
    for (int i = 0; i < 5; ++i) {
        auto *button = new QPushButton(QString::fromLatin1(buttons[i]), &window);
        // Buttons 121 wide at a step of 136 leave gaps of 15: the first starts at 24 and the fifth
        // at 24 + 136 * 4 = 568, ending at 689 inside the 721 of the window.
        button->setGeometry(24 + 136 * i, 112, 121, 25);
        fill(button, QColor(0xE0, 0xE0, 0xE0));
    }

    QFrame *wordFrame = frame(&window, QRect(24, 160, 681, 89), true);
    label(wordFrame, "Word :", QRect(16, 24, 121, 49), font("Liberation Sans", 27.75, false));
    label(wordFrame, "", QRect(136, 19, 529, 57), font("DejaVu Sans", 27.75, false));

    QFrame *counters = frame(&window, QRect(24, 270, 673, 33), false);
    const QFont counterFont = font("Liberation Sans", 12, true);
    const char *counterTexts[] = {"Chances left :",  "00", "Correct Guesses:", "00",
                                  "Wrong Guesses :", "00"};
    const int counterLefts[] = {8, 136, 232, 392, 480, 632};
    // Texts and left edges run in step, captions at even places and their values at odd ones. So i
    // = 2 puts a caption 145 wide at 232, and i = 3 its value 25 wide at 392.
    for (int i = 0; i < 6; ++i)
        label(counters, counterTexts[i], QRect(counterLefts[i], 8, i % 2 ? 25 : 145, 17),
              counterFont);
    label(&window, "Click an alphabet to select it :", QRect(32, 328, 377, 25),
          font("DejaVu Sans", 12, true));

    QFrame *board = frame(&window, QRect(24, 352, 673, 185), true);
    for (int i = 0; i < 26; ++i) {
        auto *tile = new QLabel(board);
        const QPixmap picture(QStringLiteral(":/pictures/letters/%1.gif").arg(QChar(u'A' + i)));
        tile->setPixmap(picture);
        // Two rows of 13: M (i = 12) ends the first row at x 600, y 48, and N (i = 13) starts the
        // second at x 24, y 104. The tile takes the picture's own size, so the picture has to be
        // loaded before this.
        tile->setGeometry(QRect(QPoint(24 + 48 * (i % 13), 48 + 56 * (i / 13)), picture.size()));
        tile->setCursor(Qt::CrossCursor);
    }

    // The wait shows the window itself, so it must not be shown earlier: its first paint has to
    // come after the watcher is installed.
    return bench::printFirstFrame(bench::waitForFirstFrame(window));
}
