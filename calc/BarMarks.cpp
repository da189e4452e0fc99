#include "calc/BarMarks.h"

#include <QPainter>
#include <QtCharts>

BarMarks::BarMarks(QChart* chart, QAbstractBarSeries* series)
    : QGraphicsItem(chart), chart(chart), series(series) {
    // Above the bars and the axes.
    setZValue(100);
    QObject::connect(chart, &QGraphicsWidget::geometryChanged, chart, [this] { prepareGeometryChange(); });
}

void BarMarks::setMarks(const QList<qreal>& values, const QStringList& texts, const QFont& markFont,
                        const QPen& markPen) {
    barValues = values;
    markTexts = texts;
    font = markFont;
    pen = markPen;
    update();
}

QRectF BarMarks::boundingRect() const {
    return chart->rect();
}

void BarMarks::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!series->isVisible())
        return;
    painter->setClipRect(chart->plotArea());
    painter->setFont(font);
    painter->setPen(pen);
    for (int i = 0; i < barValues.size() && i < markTexts.size(); ++i) {
        if (barValues[i] == 0.0)
            continue;
        // The mark sits at the middle of the bar, which runs from 0 to its value.
        const QPointF centre = chart->mapToPosition(QPointF(barValues[i] / 2.0, i), series);
        painter->drawText(QRectF(centre.x() - 1000.0, centre.y() - 100.0, 2000.0, 200.0), Qt::AlignCenter,
                          markTexts[i]);
    }
}
