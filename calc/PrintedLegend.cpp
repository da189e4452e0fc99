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

} // namespace

PrintedLegend::PrintedLegend(const QList<Entry>& entries, const QFont& font, qreal width) : font(font) {
    if (entries.isEmpty())
        return;
    const QFontMetricsF metrics(font);
    const qreal marker = std::round(metrics.height() * 0.7);
    const qreal room = std::max(1.0, width - 2 * kMargin);
    const qreal textRoom = std::max(1.0, room - marker - kMarkerGap);
    qreal widest = 0.0;
    for (const Entry& entry : entries)
        widest = std::max(widest, std::ceil(metrics.horizontalAdvance(entry.text)));
    const qreal column = std::min(room, marker + kMarkerGap + widest);
    const int columns = std::max(1, static_cast<int>((room + kColumnGap) / (column + kColumnGap)));
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    const qreal textWidth = std::min(textRoom, widest);

    qreal y = kMargin;
    for (int row = 0; row < rows; ++row) {
        qreal rowHeight = 0.0;
        for (int c = 0; c < columns; ++c) {
            const int i = c * rows + row;
            if (i >= entries.size())
                continue;
            const qreal x = kMargin + c * (column + kColumnGap);
            const QRectF text = metrics.boundingRect(QRectF(x + marker + kMarkerGap, y, textWidth, 1e6),
                                                     kTextFlags, entries[i].text);
            const QRectF box(x, y + (metrics.height() - marker) / 2, marker, marker);
            placed.append({entries[i].text, entries[i].brush, box, text});
            rowHeight = std::max(rowHeight, text.height());
        }
        y += rowHeight + kRowGap;
    }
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
