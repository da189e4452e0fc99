#pragma once

#include <QBrush>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// A chart's legend for a printed picture: every text whole, with its value, in as many columns as
// the width holds, filled from the top down; a text wider than the whole width is wrapped.
class PrintedLegend {
public:
    struct Entry {
        QString text;
        QBrush brush;
    };
    struct Item {
        QString text;
        QBrush brush;
        QRectF marker;
        QRectF textRect;
    };

    PrintedLegend(const QList<Entry>& entries, const QFont& font, qreal width);

    const QList<Item>& items() const { return placed; }
    qreal height() const { return total; }
    // Drawn with its top left corner at `at`.
    void draw(QPainter& painter, const QPointF& at) const;

private:
    QFont font;
    QList<Item> placed;
    qreal total = 0.0;
};
