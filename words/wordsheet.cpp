#include "words/wordsheet.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>

namespace words {

namespace {

constexpr int dotsPerInch = 300;
constexpr qreal titlePoints = 20;
constexpr qreal wordPoints = 14;
// The smallest a word too wide for its column is shrunk to; beyond that, it
// is wrapped.
constexpr qreal smallestPoints = 10;
// A word wider than this many times the median word does not set the width of
// the columns, so that one long word does not narrow them all: it is shrunk
// or wrapped to fit its own.
constexpr qreal widestAmongMedian = 3;

// The page's place for the words, in the writer's dots, below the title.
struct Columns
{
    int count;
    qreal width;
    int rows;
    qreal room; // the widest a word may be: the column's width, less the gap to the next
};

// The width the columns are made to hold: the widest word's, leaving aside
// words far wider than the median.
qreal widthHeld(std::vector<qreal> widths)
{
    if (widths.empty())
        return 0;
    const auto middle = widths.begin() + std::ptrdiff_t(widths.size() / 2);
    std::nth_element(widths.begin(), middle, widths.end());
    const qreal bound = *middle * widestAmongMedian;
    qreal widest = 0;
    for (const qreal width : widths) {
        if (width <= bound)
            widest = std::max(widest, width);
    }
    return widest;
}

Columns columnsFor(const QRectF &area, const QFontMetricsF &metrics,
                   const std::vector<qreal> &widths)
{
    const qreal widest = widthHeld(widths);
    const qreal gap = metrics.horizontalAdvance(QStringLiteral("MMM"));
    const int count = std::clamp(int((area.width() + gap) / (widest + gap)), 1, 6);
    const int rows = std::max(1, int(area.height() / metrics.lineSpacing()));
    return {count, area.width() / count, rows, (area.width() + gap) / count - gap};
}

// A word as its column shows it: in the words' font, or a smaller one that
// fits it into the column's room, or on as many lines as it needs at the
// smallest size.
struct ShownWord
{
    QFont font;
    QStringList lines;
};

QStringList wrapped(const QString &word, const QFont &font, qreal room, QPaintDevice *device)
{
    QTextLayout layout(word, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        lines << word.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

ShownWord shownIn(qreal room, const QString &word, qreal width, QFont font, QPaintDevice *device)
{
    if (width <= room)
        return {font, {word}};
    // From the size its width alone would give, a quarter point at a time, as
    // glyphs do not shrink in exact proportion.
    for (qreal points = wordPoints * room / width; points >= smallestPoints; points -= 0.25) {
        font.setPointSizeF(points);
        if (QFontMetricsF(font, device).horizontalAdvance(word) <= room)
            return {font, {word}};
    }
    font.setPointSizeF(smallestPoints);
    return {font, wrapped(word, font, room, device)};
}

// Where a word of a page stands: its column, and its first line in it.
struct Place
{
    int column;
    qsizetype line;
};

// The words of a page put down one column, then the next, in columns of
// `length` lines, a word never split between two.
std::vector<Place> placesOf(const std::vector<ShownWord> &shown, qsizetype first, qsizetype count,
                            qsizetype length)
{
    std::vector<Place> places;
    Place next{0, 0};
    for (qsizetype i = first; i < first + count; ++i) {
        const qsizetype height = shown[std::size_t(i)].lines.size();
        if (next.line + height > length)
            next = {next.column + 1, 0};
        places.push_back(next);
        next.line += height;
    }
    return places;
}

// The lines of each column of a page: as few as let all its words into the
// columns, or nothing when they do not fit.
std::optional<qsizetype> linesInColumns(const std::vector<ShownWord> &shown, qsizetype first,
                                        qsizetype count, const Columns &columns)
{
    qsizetype lines = 0;
    qsizetype tallest = 1;
    for (qsizetype i = first; i < first + count; ++i) {
        lines += shown[std::size_t(i)].lines.size();
        tallest = std::max(tallest, shown[std::size_t(i)].lines.size());
    }
    for (qsizetype length = std::max(tallest, (lines + columns.count - 1) / columns.count);
         length <= columns.rows; ++length) {
        const std::vector<Place> places = placesOf(shown, first, count, length);
        if (places.empty() || places.back().column < columns.count)
            return length;
    }
    return std::nullopt;
}

// How many words each page holds: as few pages as the words need, and the
// words spread evenly over them, each page holding as many as the next or one
// more, so that no last page holds a handful; fewer on a page where words
// wrapped onto more lines would not all fit.
std::vector<qsizetype> wordsOnPages(const std::vector<ShownWord> &shown, const Columns &columns)
{
    const qsizetype words = qsizetype(shown.size());
    const qsizetype most = qsizetype(columns.count) * columns.rows;
    for (qsizetype pages = std::max<qsizetype>(1, (words + most - 1) / most);; ++pages) {
        std::vector<qsizetype> counts;
        qsizetype first = 0;
        for (qsizetype left = pages; left > 0; --left) {
            qsizetype count = (words - first + left - 1) / left;
            while (count > 1 && !linesInColumns(shown, first, count, columns))
                --count;
            counts.push_back(count);
            first += count;
        }
        if (first == words)
            return counts;
    }
}

// How a sheet falls on its pages: the same on each.
struct SheetLayout
{
    QSizeF page;
    QFont titleFont;
    qreal titleAscent = 0;
    QFont wordFont;
    qreal wordAscent = 0;
    qreal lineSpacing = 0; // of the words
    qreal top = 0;         // of the words, below the title
    Columns columns{};
    std::vector<ShownWord> shown; // each word
    std::vector<qsizetype> pages; // the words on each
};

SheetLayout layoutFor(QPdfWriter &writer, const QStringList &words)
{
    SheetLayout layout;
    layout.page = QSizeF(writer.width(), writer.height());
    layout.titleFont.setPointSizeF(titlePoints);
    layout.titleFont.setBold(true);
    const QFontMetricsF titleMetrics(layout.titleFont, &writer);
    layout.titleAscent = titleMetrics.ascent();
    layout.top = titleMetrics.lineSpacing() * 2;
    layout.wordFont.setPointSizeF(wordPoints);
    const QFontMetricsF metrics(layout.wordFont, &writer);
    layout.wordAscent = metrics.ascent();
    layout.lineSpacing = metrics.lineSpacing();
    std::vector<qreal> widths;
    for (const QString &word : words)
        widths.push_back(metrics.horizontalAdvance(word));
    const auto lay = [&](const QRectF &area) {
        layout.columns = columnsFor(area, metrics, widths);
        layout.shown.clear();
        for (qsizetype i = 0; i < words.size(); ++i)
            layout.shown.push_back(shownIn(layout.columns.room, words[i], widths[std::size_t(i)],
                                           layout.wordFont, &writer));
        layout.pages = wordsOnPages(layout.shown, layout.columns);
    };
    QRectF area(QPointF(0, layout.top), layout.page - QSizeF(0, layout.top));
    lay(area);
    if (layout.pages.size() > 1) {
        // A line at the foot, and one between it and the words, for the page numbers.
        area.setHeight(area.height() - 2 * metrics.lineSpacing());
        lay(area);
    }
    return layout;
}

// One page: the heading, then its words down the first column, then the
// next, so that they read in order, the columns evenly long; on a sheet of
// more than one page, "page / pages" at its foot.
void drawPage(QPainter &painter, const SheetLayout &layout, const QString &heading, qsizetype first,
              std::size_t number)
{
    painter.setFont(layout.titleFont);
    painter.drawText(QPointF(0, layout.titleAscent), heading);
    const qsizetype count = layout.pages[number];
    // Only a word taller than a column, which no word of the file is, finds none.
    const qsizetype length =
        linesInColumns(layout.shown, first, count, layout.columns).value_or(layout.columns.rows);
    const std::vector<Place> places = placesOf(layout.shown, first, count, length);
    for (qsizetype i = 0; i < count; ++i) {
        const ShownWord &shown = layout.shown[std::size_t(first + i)];
        const Place &place = places[std::size_t(i)];
        painter.setFont(shown.font);
        for (qsizetype line = 0; line < shown.lines.size(); ++line)
            painter.drawText(QPointF(qreal(place.column) * layout.columns.width,
                                     layout.top + layout.wordAscent +
                                         qreal(place.line + line) * layout.lineSpacing),
                             shown.lines[line]);
    }
    painter.setFont(layout.wordFont);
    if (layout.pages.size() > 1)
        painter.drawText(QRectF(0, layout.page.height() - layout.lineSpacing, layout.page.width(),
                                layout.lineSpacing),
                         Qt::AlignCenter,
                         //: A page's number on a sheet of several: "2 / 5"
                         QCoreApplication::translate("tamvory-words", "%1 / %2", "page of pages")
                             .arg(number + 1)
                             .arg(layout.pages.size()));
}

// Draws the sheet's pages, each titled with the category and the length class.
void drawSheet(QPdfWriter &writer, QPainter &painter, const QString &category,
               std::optional<LengthClass> length, const QStringList &words)
{
    const SheetLayout layout = layoutFor(writer, words);
    //: A sheet's heading: the category, then the words' lengths
    const QString heading =
        length ? QCoreApplication::translate("tamvory-words", "%1: %2", "sheet heading")
                     .arg(category, lengthsShown(*length))
               : category;
    qsizetype first = 0;
    for (std::size_t number = 0; number < layout.pages.size(); ++number) {
        if (number > 0)
            writer.newPage();
        drawPage(painter, layout, heading, first, number);
        first += layout.pages[number];
    }
}

} // namespace

QString lengthsShown(LengthClass length)
{
    const LengthClassInfo &info = lengthClassInfo(length);
    switch (length) {
    case LengthClass::Small:
        return QCoreApplication::translate("tamvory-words", "words of %1 or %2 letters")
            .arg(info.shortest)
            .arg(info.longest);
    case LengthClass::Medium:
        return QCoreApplication::translate("tamvory-words", "words of %1 to %2 letters")
            .arg(info.shortest)
            .arg(info.longest);
    case LengthClass::Long:
        return QCoreApplication::translate("tamvory-words", "words of %1 letters or more")
            .arg(info.shortest);
    case LengthClass::Random:
        break;
    }
    return QString();
}

QPageSize::PageSizeId pageSizeForLocale()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                              : QPageSize::A4;
}

std::optional<QString> writeWordSheet(QIODevice &device, const QString &category,
                                      std::optional<LengthClass> length, const QStringList &words)
{
    QPdfWriter writer(&device);
    writer.setResolution(dotsPerInch);
    writer.setPageSize(QPageSize(pageSizeForLocale()));
    writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    writer.setTitle(category);
    writer.setCreator(QStringLiteral("tamvory-words"));

    QPainter painter;
    if (!painter.begin(&writer))
        return QCoreApplication::translate("tamvory-words", "cannot draw the sheet");
    drawSheet(writer, painter, category, length, words);
    if (!painter.end())
        return QCoreApplication::translate("tamvory-words", "cannot finish the sheet");
    return std::nullopt;
}

} // namespace words
