#include "windows/parts/dialogparts.h"

#include "rules/game/gamesetup.h"
#include "windows/parts/notify.h"
#include "windows/parts/standardcolours.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace DialogParts {

namespace {

const QColor buttonGrey(0xC0, 0xC0, 0xC0);
const QColor borderRed(0x40, 0x00, 0x00);
const QColor headingRed(0x80, 0x40, 0x40);

void setPaletteColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

QFont msSansSerif(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void makeBorderless(QDialog *dialog, const char *name, const QString &title, QSize twips,
                    const QRect &borderTwips)
{
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The title names the window for the system; no title bar shows it.
    dialog->setWindowTitle(title);
    dialog->setFixedSize(px(twips.width()), px(twips.height()));
    setPaletteColour(dialog, QPalette::Window, dialogGrey);
    dialog->setAutoFillBackground(true);
    // The controls without a font of their own were laid out for the small
    // default dialog font of the game's first home; a larger desktop default
    // would cut their captions off.
    dialog->setFont(msSansSerif(8.25, false));
    // Centred on the owner now, as Qt's own placing would allow for a window
    // frame that this window does not have. The dialog is shown right after it
    // is made and closing deletes it, so every showing finds it here.
    if (const QWidget *owner = dialog->parentWidget()) {
        const QRect frame = owner->frameGeometry();
        dialog->move(frame.x() + (frame.width() - dialog->width()) / 2,
                     frame.y() + (frame.height() - dialog->height()) / 2);
    }
    // A dialog rejects itself on Esc; a shortcut that does nothing takes the key first.
    new QShortcut(QKeySequence(Qt::Key_Escape), dialog);

    auto *border = new QFrame(dialog);
    border->setObjectName(QStringLiteral("border"));
    border->setGeometry(
        twipsRect(borderTwips.x(), borderTwips.y(), borderTwips.width(), borderTwips.height()));
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    border->setLineWidth(3);
    useStandardColours(border);
    setPaletteColour(border, QPalette::WindowText, borderRed);
}

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, LabelKind kind,
                 const QRect &geometry)
{
    const bool heading = kind == LabelKind::Heading;
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(heading ? msSansSerif(13.5, false) : msSansSerif(9.75, true));
    useStandardColours(label);
    setPaletteColour(label, QPalette::WindowText, heading ? headingRed : borderRed);
    return label;
}

QPushButton *addGreyButton(QWidget *parent, const char *name, const QString &text,
                           const QRect &geometry)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    useStandardColours(button);
    setPaletteColour(button, QPalette::Button, buttonGrey);
    button->setAutoFillBackground(true);
    return button;
}

QComboBox *addCategoryList(QWidget *parent, const QRect &geometry)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("categoryList"));
    list->setGeometry(geometry);
    list->setEditable(false);
    list->setAccessibleName(QCoreApplication::translate("DialogParts", "Category"));
    return list;
}

void fillWithCategories(QComboBox *list)
{
    // Shown in the player's language; the English name, the word file's
    // header, is the entry's data.
    for (const QString &name : GameSetup::Categories)
        list->addItem(GameSetup::shownCategoryName(name), name);
    // A list picks its first entry as soon as it gets one; the player picks here.
    list->setCurrentIndex(-1);
}

void pickCategory(QComboBox *list, const QString &category)
{
    list->setCurrentIndex(list->findData(category));
}

QString pickedCategory(const QComboBox *list)
{
    return list->currentData().toString();
}

void showUnexpectedError(QWidget *parent, const QString &reason)
{
    Notify::failure(
        parent,
        Notify::lines({QCoreApplication::translate(
                           "DialogParts", "An unexpected error occurred during processing."),
                       QCoreApplication::translate(
                           "DialogParts", "Please try contacting the software developer !")}),
        reason);
}

} // namespace DialogParts
