// Every text of the three windows as it is drawn under a dark and under a
// high-contrast palette, measured on the pixels of each control: on the
// backgrounds the game fixes, the text keeps at least the contrast it has
// under the standard scheme, and every text has at least WCAG's 4.5:1; the
// text box and the lists take the scheme's colours. Disabled text and the
// focus frame stay visible.
#include "support/dialogwindows.h"

#include "windows/settings/settingsdialog.h"
#include "windows/worddb/addworddialog.h"

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>

#include <cmath>
#include <functional>

class tst_StandardColours : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void textContrast_data();
    void textContrast();
    void disabledTextStaysVisible_data();
    void disabledTextStaysVisible();
    void focusFrameStaysVisible_data();
    void focusFrameStaysVisible();
};

namespace {

// WCAG's relative luminance of an sRGB colour.
double luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

// WCAG's contrast ratio, from 1 (none) to 21 (black on white).
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What tells a drawing of a control from another drawing of it: the pixel of
// the first that stands out most from the pixel under it in the second.
struct Mark
{
    double contrast = 1;
    QRgb ink = 0;
    QRgb background = 0;
};

QString describe(const Mark &mark)
{
    return QStringLiteral("%1:1 (%2 on %3)")
        .arg(mark.contrast, 0, 'f', 2)
        .arg(QColor(mark.ink).name(), QColor(mark.background).name());
}

// The control as the player sees it: its part of its window, drawn.
QImage drawn(QWidget *control)
{
    QWidget *window = control->window();
    return window->grab(QRect(control->mapTo(window, QPoint(0, 0)), control->size()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

Mark strongestDifference(const QImage &marked, const QImage &plain)
{
    Mark strongest;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            const QRgb ink = marked.pixel(x, y);
            const QRgb background = plain.pixel(x, y);
            if (ink != background && contrast(ink, background) > strongest.contrast)
                strongest = {contrast(ink, background), ink, background};
        }
    }
    return strongest;
}

// Takes the text off the control; the function returned puts it back.
std::function<void()> takeTextOff(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control)) {
        const QString text = label->text();
        label->clear();
        return [label, text] { label->setText(text); };
    }
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        const QString text = button->text();
        button->setText(QString());
        return [button, text] { button->setText(text); };
    }
    if (auto *box = qobject_cast<QLineEdit *>(control)) {
        const QString text = box->text();
        box->clear();
        return [box, text] { box->setText(text); };
    }
    auto *list = qobject_cast<QComboBox *>(control);
    if (!list)
        qFatal("no text to take off %s", qPrintable(control->objectName()));
    const int entry = list->currentIndex();
    list->setCurrentIndex(-1);
    return [list, entry] { list->setCurrentIndex(entry); };
}

// The text's ink: where the control drawn with its text differs from the
// control drawn without it.
Mark textInk(QWidget *control)
{
    // A text box's cursor would move with its text.
    control->clearFocus();
    const QImage withText = drawn(control);
    const std::function<void()> putBack = takeTextOff(control);
    const QImage withoutText = drawn(control);
    putBack();
    return strongestDifference(withText, withoutText);
}

// The focus frame: where the control drawn with the keyboard's focus differs
// from the control drawn after the focus has moved on. The focus comes by the
// Tab key, as the frame shows only for a focus the keyboard moved.
Mark focusFrame(QWidget *control)
{
    QWidget *window = control->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("%s never became the active window", qPrintable(window->objectName()));
    // From the control before it, or the frame would not show on the first.
    press(Qt::Key_Tab);
    for (int presses = 0; presses < 20 && QApplication::focusWidget() != control; ++presses)
        press(Qt::Key_Tab);
    if (QApplication::focusWidget() != control)
        qFatal("Tab never reaches %s", qPrintable(control->objectName()));
    const QImage focused = drawn(control);
    press(Qt::Key_Tab);
    return strongestDifference(focused, drawn(control));
}

QPalette paletteOf(std::initializer_list<std::pair<QPalette::ColorRole, QRgb>> colours,
                   QRgb disabledText)
{
    QPalette palette;
    for (const auto &[role, colour] : colours)
        palette.setColor(role, QColor(colour));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(disabledText));
    return palette;
}

// Light grey text on dark greys, as GNOME's dark scheme has it.
QPalette darkPalette()
{
    return paletteOf({{QPalette::Window, 0x323232},
                      {QPalette::WindowText, 0xf0f0f0},
                      {QPalette::Base, 0x242424},
                      {QPalette::AlternateBase, 0x2b2b2b},
                      {QPalette::Text, 0xf0f0f0},
                      {QPalette::Button, 0x323232},
                      {QPalette::ButtonText, 0xf0f0f0},
                      {QPalette::BrightText, 0xffffff},
                      {QPalette::Light, 0x4b4b4b},
                      {QPalette::Midlight, 0x2a2a2a},
                      {QPalette::Mid, 0x262626},
                      {QPalette::Dark, 0x212121},
                      {QPalette::Shadow, 0x191919},
                      {QPalette::Highlight, 0x3584e4},
                      {QPalette::HighlightedText, 0xffffff},
                      {QPalette::PlaceholderText, 0x8c8c8c}},
                     0x828282);
}

// White text on black, a yellow selection and focus, green disabled text.
QPalette highContrastPalette()
{
    return paletteOf({{QPalette::Window, 0x000000},
                      {QPalette::WindowText, 0xffffff},
                      {QPalette::Base, 0x000000},
                      {QPalette::AlternateBase, 0x000000},
                      {QPalette::Text, 0xffffff},
                      {QPalette::Button, 0x000000},
                      {QPalette::ButtonText, 0xffffff},
                      {QPalette::BrightText, 0xffffff},
                      {QPalette::Light, 0xffffff},
                      {QPalette::Midlight, 0xffffff},
                      {QPalette::Mid, 0xffffff},
                      {QPalette::Dark, 0xffffff},
                      {QPalette::Shadow, 0xffffff},
                      {QPalette::Highlight, 0xffff00},
                      {QPalette::HighlightedText, 0x000000},
                      {QPalette::PlaceholderText, 0xc0c0c0}},
                     0x3ff23f);
}

QPalette standardPalette;

QPalette schemePalette(const QByteArray &name)
{
    if (name == "dark")
        return darkPalette();
    if (name == "high contrast")
        return highContrastPalette();
    return standardPalette;
}

// The application's palette while it lives.
class PaletteInUse
{
public:
    explicit PaletteInUse(const QPalette &palette) { QApplication::setPalette(palette); }
    ~PaletteInUse() { QApplication::setPalette(standardPalette); }
    PaletteInUse(const PaletteInUse &) = delete;
    PaletteInUse &operator=(const PaletteInUse &) = delete;
};

// One of the three windows, made and opened under a palette, with every text
// of it showing: a game under way, and in Add Word a word typed and a
// category chosen.
class ShownWindow
{
public:
    ShownWindow(const QString &name, const QPalette &colours) : palette(colours)
    {
        game.startGame(QStringLiteral("PLANT"));
        if (name == u"AddWordDialog") {
            window = openDialog<AddWordDialog>(game, "addWordButton");
            type(part<QLineEdit>(window, "wordBox"), QStringLiteral("tiger"));
            choose(part<QComboBox>(window, "categoryList"), QStringLiteral("Animals and Insects"));
        } else if (name == u"SettingsDialog") {
            window = openDialog<SettingsDialog>(game, "settingsButton");
        } else {
            window = &game.form;
        }
    }

    QWidget *control(const QByteArray &name) { return part(window, name.constData()); }

    PaletteInUse palette;
    MessageSpy spy;
    GameWindow game;
    QWidget *window = nullptr;
};

using Measure = std::function<Mark(QWidget *)>;

Mark measured(const QString &window, const QByteArray &control, const QPalette &palette,
              const Measure &measure)
{
    ShownWindow shown(window, palette);
    return measure(shown.control(control));
}

Mark measuredDisabled(QWidget *control)
{
    control->setEnabled(false);
    return textInk(control);
}

// The texts of each window, with whether the game sets their colours or the
// system does.
struct Text
{
    const char *window;
    const char *control;
    bool gamesColours;
};
const Text texts[] = {
    {"MainWindow", "newGameButton", true},     {"MainWindow", "addWordButton", true},
    {"MainWindow", "settingsButton", true},    {"MainWindow", "aboutButton", true},
    {"MainWindow", "quitButton", true},        {"MainWindow", "wordTitle", true},
    {"MainWindow", "wordDisplay", true},       {"MainWindow", "chancesTitle", true},
    {"MainWindow", "chancesCaption", true},    {"MainWindow", "correctTitle", true},
    {"MainWindow", "correctCaption", true},    {"MainWindow", "wrongTitle", true},
    {"MainWindow", "wrongCaption", true},      {"MainWindow", "boardTitle", true},
    {"AddWordDialog", "heading", true},        {"AddWordDialog", "wordTitle", true},
    {"AddWordDialog", "wordBox", false},       {"AddWordDialog", "categoryTitle", true},
    {"AddWordDialog", "categoryList", false},  {"AddWordDialog", "confirmButton", true},
    {"AddWordDialog", "cancelButton", true},   {"SettingsDialog", "heading", true},
    {"SettingsDialog", "lengthTitle", true},   {"SettingsDialog", "optSmall", true},
    {"SettingsDialog", "optMedium", true},     {"SettingsDialog", "optLong", true},
    {"SettingsDialog", "optRandom", true},     {"SettingsDialog", "categoryTitle", true},
    {"SettingsDialog", "categoryList", false}, {"SettingsDialog", "confirmButton", true},
    {"SettingsDialog", "cancelButton", true},
};

// The controls that can be disabled: the buttons and the options.
bool canBeDisabled(const Text &text)
{
    const QByteArray name(text.control);
    return name.endsWith("Button") || name.startsWith("opt");
}

// The controls whose look the keyboard's focus changes. A default button
// confirmButton looks alike with the focus and without it, in Qt's standard look
// too; Tab stops at the first of the options.
bool showsFocus(const Text &text)
{
    const QByteArray name(text.control);
    return (name.endsWith("Button") && name != "confirmButton") || name == "optSmall";
}

void addRows(bool (*wanted)(const Text &))
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QByteArray>("scheme");
    QTest::addColumn<bool>("gamesColours");
    for (const QByteArray scheme : {"dark", "high contrast"}) {
        for (const Text &text : texts) {
            if (wanted(text))
                QTest::addRow("%s: %s %s", scheme.constData(), text.window, text.control)
                    << QString::fromLatin1(text.window) << QByteArray(text.control) << scheme
                    << text.gamesColours;
        }
    }
}

} // namespace

void tst_StandardColours::initTestCase()
{
    standardPalette = QApplication::palette();
}

void tst_StandardColours::cleanup()
{
    verifyNoWindowLeftOpen();
}

void tst_StandardColours::textContrast_data()
{
    addRows([](const Text &) { return true; });
}

void tst_StandardColours::textContrast()
{
    QFETCH(QString, window);
    QFETCH(QByteArray, control);
    QFETCH(QByteArray, scheme);
    QFETCH(bool, gamesColours);
    const Mark standard = measured(window, control, standardPalette, textInk);
    const Mark shown = measured(window, control, schemePalette(scheme), textInk);
    qInfo("%s",
          qPrintable(QStringLiteral("standard %1, %2 %3")
                         .arg(describe(standard), QString::fromLatin1(scheme), describe(shown))));
    QVERIFY2(shown.contrast >= 4.5, qPrintable(describe(shown)));
    const bool darkOnLight = luminance(shown.ink) < luminance(shown.background);
    if (gamesColours) {
        QVERIFY2(shown.contrast >= standard.contrast,
                 qPrintable(describe(shown) + " against " + describe(standard)));
        QVERIFY2(darkOnLight, qPrintable(describe(shown)));
    } else {
        // The scheme's light text on its dark field, as the scheme has it.
        QVERIFY2(!darkOnLight, qPrintable(describe(shown)));
    }
}

void tst_StandardColours::disabledTextStaysVisible_data()
{
    addRows(canBeDisabled);
}

// Disabled text is drawn lighter than the enabled text, and still stands out
// from the control's background by WCAG's 3:1 for the parts of a control.
void tst_StandardColours::disabledTextStaysVisible()
{
    QFETCH(QString, window);
    QFETCH(QByteArray, control);
    QFETCH(QByteArray, scheme);
    for (const QPalette &palette : {standardPalette, schemePalette(scheme)}) {
        const Mark enabled = measured(window, control, palette, textInk);
        const Mark disabled = measured(window, control, palette, measuredDisabled);
        qInfo("%s", qPrintable(QStringLiteral("enabled %1, disabled %2")
                                   .arg(describe(enabled), describe(disabled))));
        QVERIFY2(disabled.contrast >= 3, qPrintable(describe(disabled)));
        QVERIFY2(contrast(disabled.ink, enabled.ink) >= 1.5,
                 qPrintable(describe(disabled) + " beside " + describe(enabled)));
    }
}

void tst_StandardColours::focusFrameStaysVisible_data()
{
    addRows(showsFocus);
}

void tst_StandardColours::focusFrameStaysVisible()
{
    QFETCH(QString, window);
    QFETCH(QByteArray, control);
    QFETCH(QByteArray, scheme);
    const Mark standard = measured(window, control, standardPalette, focusFrame);
    const Mark shown = measured(window, control, schemePalette(scheme), focusFrame);
    qInfo("%s",
          qPrintable(QStringLiteral("standard %1, %2 %3")
                         .arg(describe(standard), QString::fromLatin1(scheme), describe(shown))));
    QVERIFY2(standard.contrast > 1, "no focus frame under the standard scheme");
    QVERIFY2(shown.contrast >= standard.contrast,
             qPrintable(describe(shown) + " against " + describe(standard)));
}

QTEST_MAIN(tst_StandardColours)
#include "tst_standardcolours.moc"
