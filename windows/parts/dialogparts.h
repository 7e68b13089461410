// The pieces the game's two borderless dialogs are built from, so that both
// look and behave alike: their window kind, their border, their labels, grey
// buttons and category list, and the message of a failed confirm.
#pragma once

#include "windows/parts/twips.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>

class QComboBox;
class QDialog;
class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace DialogParts {

// The dialogs' background.
inline const QColor dialogGrey(0xE0, 0xE0, 0xE0);

// The game names this Windows font; the main window installs its stand-in.
QFont msSansSerif(qreal pointSize, bool bold);

// Makes the dialog a borderless tool window of its owner, out of the task bar
// and centred on the owner, of a fixed size in twips and grey, that is deleted
// when it closes and that no key Esc closes. Its border, the rectangle "border"
// given in twips, is created first so it stays behind the controls made
// afterwards.
void makeBorderless(QDialog *dialog, const char *name, const QString &title, QSize twips,
                    const QRect &borderTwips);

enum class LabelKind {
    Heading, // the dialog's title line
    Field,   // the caption in front of a control
};
QLabel *addLabel(QWidget *parent, const char *name, const QString &text, LabelKind kind,
                 const QRect &geometry);

// A push button drawn in its own silver grey.
QPushButton *addGreyButton(QWidget *parent, const char *name, const QString &text,
                           const QRect &geometry);

// A drop-down list the player can only pick from, empty.
QComboBox *addCategoryList(QWidget *parent, const QRect &geometry);
// Appends the categories in table order, each shown in the player's language
// with its English name as its data; no entry is chosen afterwards.
void fillWithCategories(QComboBox *list);
// Chooses the entry of the category of that English name (none when no entry has it).
void pickCategory(QComboBox *list, const QString &category);
// The English name of the category chosen, as the word file's header names it.
QString pickedCategory(const QComboBox *list);

// The message that ends a confirm that failed, with the failure's reason
// (worddb::reasonSentence) when it has one.
void showUnexpectedError(QWidget *parent, const QString &reason = QString());

} // namespace DialogParts
