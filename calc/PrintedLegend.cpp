/*
 * The constructor lays the legend out once and stores the items, row breaks and total height; draw
 * only replays the stored rectangles. Each entry's one-line cell is measured first. The column
 * count starts from what the narrowest cell allows and drops until the column widths plus gaps fit
 * the room. Rows then fill left to right, each row as tall as its tallest wrapped text.
 */
#include "calc/PrintedLegend.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kMargin = 4.0;     // around the whole legend
constexpr qreal kMarkerGap = 5.0;  // between a marker and its text
constexpr qreal kColumnGap = 16.0; // between columns
constexpr qreal kRowGap = 2.0;

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The width of each of `count` columns when entry i goes into column i % count.
std::vector<qreal> ColumnWidths(const std::vector<qreal>& cells, int count) {
    std::vector<qreal> widths(count, 0.0);
    for (std::size_t i = 0; i < cells.size(); ++i)
        widths[i % count] = std::max(widths[i % count], cells[i]);
    return widths;
}

qreal Span(const std::vector<qreal>& widths) {
    // n columns have n - 1 gaps: widths 80, 100 and 60 span 240 + 32 = 272.
    qreal span = kColumnGap * (static_cast<qreal>(widths.size()) - 1);
    for (const qreal width : widths)
        span += width;
    return span;
}

} // namespace

PrintedLegend::PrintedLegend(const QList<Entry>& entries, const QFont& font, qreal width) : font(font) {
    if (entries.isEmpty())
        return;
    const QFontMetricsF metrics(font);
    const qreal marker = std::round(metrics.height() * 0.7);
    // Clamped to 1, so a width below the margins still gives positive room.
    const qreal room = std::max(1.0, width - 2 * kMargin);
    const qreal textRoom = std::max(1.0, room - marker - kMarkerGap);
    // Each entry's cell: its marker and its text on one line, or the whole width when it is wrapped.
    std::vector<qreal> cells;
    for (const Entry& entry : entries)
        cells.push_back(marker + kMarkerGap +
                        std::min(textRoom, std::ceil(metrics.horizontalAdvance(entry.text))));

    const qreal narrowest = *std::min_element(cells.begin(), cells.end());
    // Upper bound from the narrowest cell: room 400 and narrowest cell 84 give 416 / 100, so 4
    // columns, and never more columns than entries.
    int columns = std::clamp(static_cast<int>((room + kColumnGap) / (narrowest + kColumnGap)), 1,
                             static_cast<int>(entries.size()));
    std::vector<qreal> widths = ColumnWidths(cells, columns);
    // The loop stops at one column even if that column is still too wide.
    while (columns > 1 && Span(widths) > room)
        widths = ColumnWidths(cells, --columns);

    qreal y = kMargin;
    for (int first = 0; first < entries.size(); first += columns) {
        // Each break lies in the middle of the gap above every row after the first.
        if (first > 0)
            breaks.push_back(y - kRowGap / 2);
        qreal rowHeight = 0.0;
        qreal x = kMargin;
        for (int c = 0; c < columns && first + c < entries.size(); ++c) {
            const Entry& entry = entries[first + c];
            const QRectF text =
                metrics.boundingRect(QRectF(x + marker + kMarkerGap, y, widths[c] - marker - kMarkerGap, 1e6),
                                     kTextFlags, entry.text);
            // The marker is centred on the first line of its text.
            const QRectF box(x, y + (metrics.height() - marker) / 2, marker, marker);
            placed.append({entry.text, entry.brush, box, text});
            rowHeight = std::max(rowHeight, text.height());
            x += widths[c] + kColumnGap;
        }
        y += rowHeight + kRowGap;
    }
    // Drops the last row's gap and adds the bottom margin; with no entries the constructor
    // returned early, so the height stays 0.
    total = y - kRowGap + kMargin;
}

void PrintedLegend::draw(QPainter& painter, const QPointF& at) const {
    painter.save();
    painter.translate(at);
    painter.setFont(font);
    for (const Item& item : placed) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(item.brush);
        painter.drawRect(item.marker);
        painter.drawText(item.textRect, kTextFlags, item.text);
    }
    painter.restore();
}
