#include "windows/parts/standardcolours.h"

#include <QPalette>
#include <QWidget>

#include <array>

namespace {

constexpr QRgb disabledText = 0xff707070;

struct SchemeColour
{
    QPalette::ColorRole role;
    QRgb normal;
    QRgb disabled;
};

// Qt's standard (light) scheme: black text, white fields, the blue of its
// focus frame and selection and the greys of its edges. Disabled text takes
// a grey that still stands out from every grey the game paints by 3:1, which
// the scheme's own light grey does not.
constexpr std::array<SchemeColour, 14> standardScheme{{
    {QPalette::WindowText, 0xff000000, disabledText},
    {QPalette::Text, 0xff000000, disabledText},
    {QPalette::ButtonText, 0xff000000, disabledText},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
}};

} // namespace

void useStandardColours(QWidget *widget)
{
    QPalette palette = widget->palette();
    for (const SchemeColour &colour : standardScheme) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, colour.role, QColor::fromRgba(colour.normal));
        palette.setColor(QPalette::Disabled, colour.role, QColor::fromRgba(colour.disabled));
    }
    widget->setPalette(palette);
}
