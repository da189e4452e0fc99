#pragma once

#include <QFont>
#include <QGraphicsItem>
#include <QList>
#include <QPen>
#include <QString>

class QAbstractBarSeries;
class QChart;

// The marks written on the bars of the first set of a stacked bar series, each text as the window
// formats it. One item draws them all and takes the bar positions from the chart when it paints, so
// a refresh only hands over the texts and a resize needs nothing.
class BarMarks : public QGraphicsItem {
public:
    BarMarks(QChart* chart, QAbstractBarSeries* series);

    // For each category from 0 on, the bar's value and its mark; a bar of value 0 shows no mark.
    void setMarks(const QList<qreal>& values, const QStringList& texts, const QFont& font, const QPen& pen);
    const QStringList& texts() const { return markTexts; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QChart* chart;
    QAbstractBarSeries* series;
    QList<qreal> barValues;
    QStringList markTexts;
    QFont font;
    QPen pen;
};
