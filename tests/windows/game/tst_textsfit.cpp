// Every caption, option and button text of the three windows fits its control
// in every language, at the controls' fixed sizes: a translation too long for
// its control fails here, where it would be cut off on the screen.
#include "support/catalogue.h"
#include "support/dialogwindows.h"

#include "windows/settings/settingsdialog.h"
#include "windows/worddb/addworddialog.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <algorithm>

// Measures the real windows with one language's catalogue installed per data row. The main window
// and its two dialogs are opened together, and checkWindow compares the width of each label, push
// button, radio button and combo box item with the room its control leaves for text. Misfits
// gather in one Clipped list, so a failing row names them all at once. The windows are closed
// before the verdict, because cleanup then checks that none was left open.
class tst_TextsFit : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
};

namespace {

// The width the text's ink takes: the last letter may reach past its advance.
qreal inkWidth(const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font);
    // An advance of 40 with ink reaching to 41.5 counts as 41.5; trailing space in the advance
    // counts too.
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right());
}

struct Clipped
{
    QStringList found;

    void check(const QWidget *control, const QString &text, int room)
    {
        const qreal needed = inkWidth(control->font(), text);
        // An exact fit passes: 80 px in 80 is accepted, 80.25 in 80 is recorded.
        if (needed > room)
            found << QStringLiteral("%1 \"%2\": %3 px wide in %4 px")
                         .arg(control->objectName(), text)
                         .arg(needed)
                         .arg(room);
    }
};

int roomOf(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // The style decides how much of the button its frame and margins take, so the room depends on
    // the style in use.
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

int roomOf(const QRadioButton *option)
{
    QStyleOptionButton style;
    style.initFrom(option);
    style.text = option->text();
    return option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option).width();
}

int roomOf(const QComboBox *list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    // The edit field leaves out the drop-down arrow, which the widget's full width would include.
    return list->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
        .width();
}

void checkWindow(const QWidget *window, Clipped &clipped)
{
    // The search reaches nested children too. Each text is measured as a single line, without
    // regard to word wrap.
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            clipped.check(label, label->text(), label->contentsRect().width());
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>())
        clipped.check(button, button->text(), roomOf(button));
    for (const QRadioButton *option : window->findChildren<QRadioButton *>())
        clipped.check(option, option->text(), roomOf(option));
    for (const QComboBox *list : window->findChildren<QComboBox *>()) {
        // Items not currently selected are measured as well, since the player may choose any of
        // them.
        for (int i = 0; i < list->count(); ++i)
            clipped.check(list, list->itemText(i), roomOf(list));
    }
}

} // namespace

void tst_TextsFit::cleanup()
{
    verifyNoWindowLeftOpen();
}

void tst_TextsFit::everyTextFitsItsControl_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString &language : shippedLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void tst_TextsFit::everyTextFitsItsControl()
{
    QFETCH(QString, language);
    // Declared before the windows, so it is in place when they are built and outlives the main
    // window.
    const InstalledCatalogue catalogue(language);
    MessageSpy messages;
    GameWindow game;
    auto *settings = openDialog<SettingsDialog>(game, "settingsButton");
    auto *addWord = openDialog<AddWordDialog>(game, "addWordButton");
    Clipped clipped;
    for (const QWidget *window :
         {static_cast<QWidget *>(&game.form), static_cast<QWidget *>(settings),
          static_cast<QWidget *>(addWord)})
        checkWindow(window, clipped);
    // QVERIFY2 returns from the function on failure, so closing after it would be skipped. The
    // list holds strings, not controls, and stays readable.
    settings->close();
    addWord->close();
    game.form.close();
    letEventsRun();
    QVERIFY2(clipped.found.isEmpty(), qPrintable(clipped.found.join(u'\n')));
}

QTEST_MAIN(tst_TextsFit)
#include "tst_textsfit.moc"
