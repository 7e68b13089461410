#include "words/wordsheet.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

namespace words {

namespace {

constexpr int dotsPerInch = 300;
constexpr qreal titlePoints = 20;
constexpr qreal wordPoints = 14;

// The page's place for the words, in the writer's dots, below the title.
struct Columns
{
    int count;
    qreal width;
    int rows;
};

Columns columnsFor(const QRectF &area, const QFontMetricsF &metrics, const QStringList &words)
{
    qreal widest = 0;
    for (const QString &word : words)
        widest = std::max(widest, metrics.horizontalAdvance(word));
    const qreal gap = metrics.horizontalAdvance(QStringLiteral("MMM"));
    const int count = std::clamp(int((area.width() + gap) / (widest + gap)), 1, 6);
    const int rows = std::max(1, int(area.height() / metrics.lineSpacing()));
    return {count, area.width() / count, rows};
}

// How many words each page holds: as many pages as the words need at `most`
// a page, and the words spread evenly over them, each page holding as many
// as the next or one more, so that no last page holds a handful.
std::vector<qsizetype> wordsOnPages(qsizetype words, qsizetype most)
{
    const qsizetype pages = std::max<qsizetype>(1, (words + most - 1) / most);
    std::vector<qsizetype> counts(std::size_t(pages), words / pages);
    for (qsizetype page = 0; page < words % pages; ++page)
        ++counts[std::size_t(page)];
    return counts;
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
    std::vector<qsizetype> pages; // the words on each
};

SheetLayout layoutFor(const QPdfWriter &writer, const QStringList &words)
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
    QRectF area(QPointF(0, layout.top), layout.page - QSizeF(0, layout.top));
    layout.columns = columnsFor(area, metrics, words);
    if (words.size() > qsizetype(layout.columns.count) * layout.columns.rows) {
        // A line at the foot, and one between it and the words, for the page numbers.
        area.setHeight(area.height() - 2 * metrics.lineSpacing());
        layout.columns = columnsFor(area, metrics, words);
    }
    layout.pages =
        wordsOnPages(words.size(), qsizetype(layout.columns.count) * layout.columns.rows);
    return layout;
}

// One page: the heading, then its words down the first column, then the
// next, so that they read in order, the columns evenly long; on a sheet of
// more than one page, "page / pages" at its foot.
void drawPage(QPainter &painter, const SheetLayout &layout, const QString &heading,
              const QStringList &words, qsizetype first, std::size_t number)
{
    painter.setFont(layout.titleFont);
    painter.drawText(QPointF(0, layout.titleAscent), heading);
    painter.setFont(layout.wordFont);
    const qsizetype count = layout.pages[number];
    const qsizetype rows = (count + layout.columns.count - 1) / layout.columns.count;
    for (qsizetype onPage = 0; onPage < count; ++onPage)
        painter.drawText(
            QPointF(qreal(onPage / rows) * layout.columns.width,
                    layout.top + layout.wordAscent + qreal(onPage % rows) * layout.lineSpacing),
            words[first + onPage]);
    if (layout.pages.size() > 1)
        painter.drawText(QRectF(0, layout.page.height() - layout.lineSpacing, layout.page.width(),
                                layout.lineSpacing),
                         Qt::AlignCenter,
                         QStringLiteral("%1 / %2").arg(number + 1).arg(layout.pages.size()));
}

// Draws the sheet's pages, each titled with the category and the length class.
void drawSheet(QPdfWriter &writer, QPainter &painter, const QString &category,
               std::optional<LengthClass> length, const QStringList &words)
{
    const SheetLayout layout = layoutFor(writer, words);
    QString heading = category;
    if (length)
        heading += QStringLiteral(": ") + lengthsShown(*length);
    qsizetype first = 0;
    for (std::size_t number = 0; number < layout.pages.size(); ++number) {
        if (number > 0)
            writer.newPage();
        drawPage(painter, layout, heading, words, first, number);
        first += layout.pages[number];
    }
}

} // namespace

QString lengthsShown(LengthClass length)
{
    const LengthClassInfo &info = lengthClassInfo(length);
    switch (length) {
    case LengthClass::Small:
        return QStringLiteral("words of %1 or %2 letters").arg(info.shortest).arg(info.longest);
    case LengthClass::Medium:
        return QStringLiteral("words of %1 to %2 letters").arg(info.shortest).arg(info.longest);
    case LengthClass::Long:
        return QStringLiteral("words of %1 letters or more").arg(info.shortest);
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
        return QStringLiteral("cannot draw the sheet");
    drawSheet(writer, painter, category, length, words);
    if (!painter.end())
        return QStringLiteral("cannot finish the sheet");
    return std::nullopt;
}

} // namespace words
