#include "words/wordsheet.h"

#include <QFile>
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

// Draws the sheet's pages: on each the title, then its words down the first
// column, then the next, so that they read in order, the columns evenly long;
// on a sheet of more than one page, "page / pages" at the foot of each.
void drawSheet(QPdfWriter &writer, QPainter &painter, const QString &category,
               std::optional<LengthClass> length, const QStringList &words)
{
    QFont titleFont;
    titleFont.setPointSizeF(titlePoints);
    titleFont.setBold(true);
    QFont wordFont;
    wordFont.setPointSizeF(wordPoints);
    const QRectF page(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
    const QFontMetricsF titleMetrics(titleFont, &writer);
    QString heading = category;
    if (length)
        heading += QStringLiteral(": ") + lengthsShown(*length);
    const qreal top = titleMetrics.lineSpacing() * 2;
    const QFontMetricsF metrics(wordFont, &writer);
    QRectF area(0, top, page.width(), page.height() - top);
    Columns columns = columnsFor(area, metrics, words);
    if (words.size() > qsizetype(columns.count) * columns.rows) {
        // A line at the foot, and one between it and the words, for the page numbers.
        area.setHeight(area.height() - 2 * metrics.lineSpacing());
        columns = columnsFor(area, metrics, words);
    }
    const std::vector<qsizetype> pages =
        wordsOnPages(words.size(), qsizetype(columns.count) * columns.rows);

    qsizetype next = 0;
    for (std::size_t number = 0; number < pages.size(); ++number) {
        if (number > 0)
            writer.newPage();
        painter.setFont(titleFont);
        painter.drawText(QPointF(0, titleMetrics.ascent()), heading);
        painter.setFont(wordFont);
        const qsizetype end = next + pages[number];
        const qsizetype rows = (pages[number] + columns.count - 1) / columns.count;
        for (qsizetype at = next; at < end; ++at) {
            const qsizetype onPage = at - next;
            painter.drawText(
                QPointF(qreal(onPage / rows) * columns.width,
                        top + metrics.ascent() + qreal(onPage % rows) * metrics.lineSpacing()),
                words[at]);
        }
        next = end;
        if (pages.size() > 1)
            painter.drawText(QRectF(0, page.height() - metrics.lineSpacing(), page.width(),
                                    metrics.lineSpacing()),
                             Qt::AlignCenter,
                             QStringLiteral("%1 / %2").arg(number + 1).arg(pages.size()));
    }
}

} // namespace

QString lengthsShown(LengthClass length)
{
    switch (length) {
    case LengthClass::Small:
        return QStringLiteral("words of 3 or 4 letters");
    case LengthClass::Medium:
        return QStringLiteral("words of 5 to 9 letters");
    case LengthClass::Long:
        return QStringLiteral("words of 10 letters or more");
    default:
        return QString();
    }
}

QPageSize::PageSizeId pageSizeForLocale()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                              : QPageSize::A4;
}

std::optional<QString> writeWordSheet(const QString &path, const QString &category,
                                      std::optional<LengthClass> length, const QStringList &words)
{
    // QPdfWriter says nothing of a file it cannot make: that is asked first.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QPdfWriter writer(&file);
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
    file.close();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return std::nullopt;
}

} // namespace words
