#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QList>
#include <QRectF>
#include <QString>

class QAbstractBarSeries;
class QChart;

// The marks written on the bars of the first set of a stacked bar series, each text as the window
// formats it. One item draws them all and takes the bar positions from the chart when it paints, so
// a refresh only hands over the texts and a resize needs nothing. A mark stands inside its bar where
// it fits and beside it where it does not, always whole inside the plot area and in a colour that
// stands out from what lies under it.
class BarMarks : public QGraphicsItem {
public:
    BarMarks(QChart* chart, QAbstractBarSeries* series);

    // For each category from 0 on, the bar's value and its mark; a bar of value 0 shows no mark.
    // `barFill` is the bars' brush, which a mark inside a bar must stand out from.
    void setMarks(const QList<qreal>& values, const QStringList& texts, const QFont& font,
                  const QBrush& barFill);
    const QStringList& texts() const { return markTexts; }

    // A mark as it is drawn now, in the chart's coordinates.
    struct Mark {
        QString text;
        QRectF rect; // the text's box, room around the text included
        QRectF bar;
        bool inside;
        QColor colour;
        QBrush background; // NoBrush: the text stands on what is under it
    };
    QList<Mark> layOut() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QChart* chart;
    QAbstractBarSeries* series;
    QList<qreal> barValues;
    QStringList markTexts;
    QFont font;
    QBrush fill;
};
