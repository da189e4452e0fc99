#pragma once

#include <QBrush>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// A chart's legend for a printed picture: every text whole, with its value, in rows from left to
// right, in as many columns as the width holds, each column as wide as its widest entry; a text
// wider than the whole width is wrapped. Read row by row, it can be cut between any two rows.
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
    // Where the legend may be cut, between two rows, ascending.
    const std::vector<qreal>& rowBreaks() const { return breaks; }
    // Drawn with its top left corner at `at`.
    void draw(QPainter& painter, const QPointF& at) const;

private:
    QFont font;
    QList<Item> placed;
    std::vector<qreal> breaks;
    qreal total = 0.0;
};
