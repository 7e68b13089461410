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

} // namespace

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
    QFont titleFont;
    titleFont.setPointSizeF(titlePoints);
    titleFont.setBold(true);
    QFont wordFont;
    wordFont.setPointSizeF(wordPoints);
    const QRectF page(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
    const QString subtitle = length ? lengthsShown(*length) : QString();

    // Every page is laid out alike: the title, then the same columns.
    const QFontMetricsF titleMetrics(titleFont, &writer);
    QString heading = category;
    if (!subtitle.isEmpty())
        heading += QStringLiteral(": ") + subtitle;
    const qreal top = titleMetrics.lineSpacing() * 2;
    const QFontMetricsF metrics(wordFont, &writer);
    const QRectF area(0, top, page.width(), page.height() - top);
    const Columns columns = columnsFor(area, metrics, words);

    qsizetype next = 0;
    while (next < words.size()) {
        if (next > 0)
            writer.newPage();
        painter.setFont(titleFont);
        painter.drawText(QPointF(0, titleMetrics.ascent()), heading);
        painter.setFont(wordFont);
        // Down the first column, then the next, so the words read in order;
        // the last page's columns evenly long.
        const qsizetype left = words.size() - next;
        const int rows =
            int(std::min<qsizetype>(columns.rows, (left + columns.count - 1) / columns.count));
        for (int column = 0; column < columns.count && next < words.size(); ++column) {
            for (int row = 0; row < rows && next < words.size(); ++row, ++next)
                painter.drawText(QPointF(column * columns.width,
                                         top + metrics.ascent() + row * metrics.lineSpacing()),
                                 words[next]);
        }
    }
    if (!painter.end())
        return QStringLiteral("cannot finish the sheet");
    return std::nullopt;
}

} // namespace words
