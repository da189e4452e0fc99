#include "calc/BarMarks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtCharts>

#include <algorithm>

namespace {

// Room between a mark's text and the edges of its box, pixels.
constexpr qreal kPadding = 2.0;

bool IsDark(const QColor& colour) {
    return qGray(colour.rgb()) < 128;
}

} // namespace

BarMarks::BarMarks(QChart* chart, QAbstractBarSeries* series)
    : QGraphicsItem(chart), chart(chart), series(series) {
    // Above the bars and the axes.
    setZValue(100);
    QObject::connect(chart, &QGraphicsWidget::geometryChanged, chart, [this] { prepareGeometryChange(); });
}

void BarMarks::setMarks(const QList<qreal>& values, const QStringList& texts, const QFont& markFont,
                        const QBrush& barFill) {
    barValues = values;
    markTexts = texts;
    font = markFont;
    fill = barFill;
    update();
}

QList<BarMarks::Mark> BarMarks::layOut() const {
    QList<Mark> marks;
    const QRectF plot = chart->plotArea();
    const QFontMetricsF metrics(font);
    const qreal halfBar = series->barWidth() / 2.0;
    for (int i = 0; i < barValues.size() && i < markTexts.size(); ++i) {
        if (barValues[i] == 0.0)
            continue;
        const QPointF from = chart->mapToPosition(QPointF(0.0, i - halfBar), series);
        const QPointF to = chart->mapToPosition(QPointF(barValues[i], i + halfBar), series);
        const QRectF bar = QRectF(from, to).normalized().intersected(plot);
        const QSizeF size(metrics.horizontalAdvance(markTexts[i]) + 2 * kPadding, metrics.height());
        QRectF rect(QPointF(), size);
        rect.moveCenter(bar.center());
        Mark mark{markTexts[i], rect, bar, true, Qt::black, Qt::NoBrush};
        const bool fitsInside = size.width() <= bar.width() && size.height() <= bar.height() + kPadding;
        if (fitsInside && fill.style() == Qt::SolidPattern) {
            mark.colour = IsDark(fill.color()) ? Qt::white : Qt::black;
        } else if (fitsInside) {
            // On a pattern no colour stands out everywhere: the text gets a box of its own.
            mark.background = Qt::white;
        } else {
            // Beside the bar's far end, on the plot's background; where that runs out of the plot,
            // beside its near end; failing both, inside over the bar's far end on a box of its own.
            mark.inside = false;
            const bool right = barValues[i] > 0.0;
            const qreal farEnd = right ? bar.right() : bar.left();
            const qreal nearEnd = right ? bar.left() : bar.right();
            const auto besideAt = [&](qreal edge, bool toRight) {
                rect.moveLeft(toRight ? edge : edge - size.width());
                return rect.left() >= plot.left() && rect.right() <= plot.right();
            };
            if (!besideAt(farEnd, right) && !besideAt(nearEnd, !right)) {
                mark.inside = true;
                mark.background = Qt::white;
                rect.moveLeft(right ? std::max(plot.left(), farEnd - size.width())
                                    : std::min(plot.right() - size.width(), farEnd));
            }
        }
        // Whole inside the plot, also where the bars are thinner than the text is high.
        rect.moveTop(std::clamp(rect.top(), plot.top(), std::max(plot.top(), plot.bottom() - size.height())));
        mark.rect = rect;
        marks.append(mark);
    }
    return marks;
}

QRectF BarMarks::boundingRect() const {
    return chart->rect();
}

void BarMarks::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!series->isVisible())
        return;
    painter->setClipRect(chart->plotArea());
    painter->setFont(font);
    for (const Mark& mark : layOut()) {
        if (mark.background.style() != Qt::NoBrush)
            painter->fillRect(mark.rect, mark.background);
        painter->setPen(mark.colour);
        painter->drawText(mark.rect, Qt::AlignCenter, mark.text);
    }
}
