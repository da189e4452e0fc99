#pragma once

#include "calc/PrintedLegend.h"

#include <QFont>
#include <QGraphicsObject>
#include <QList>

class QGraphicsProxyWidget;
class QScrollBar;

// The chart's legend as the window shows it: every entry whole with its value, in as many columns
// as the width holds, laid out as the printed legend is. Given less height than its entries need,
// it shows what fits and scrolls with the wheel or its scroll bar, so every entry can be reached.
class ChartLegend : public QGraphicsObject {
public:
    ChartLegend(QGraphicsItem* parent, const QFont& font);

    void setEntries(const QList<PrintedLegend::Entry>& entries);
    const QList<PrintedLegend::Entry>& entries() const { return shownEntries; }
    const QFont& font() const { return textFont; }

    // Lays the entries out for the width, at most `maxHeight` tall; returns the height it takes.
    qreal fitInto(qreal width, qreal maxHeight);

    // The entries as they are laid out, in the coordinates of the whole legend: the part shown is
    // shownArea(), which the scroll bar moves.
    const QList<PrintedLegend::Item>& items() const;
    QRectF shownArea() const;
    QScrollBar* scrollBar() const { return bar; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    void layOut();

    QFont textFont;
    QList<PrintedLegend::Entry> shownEntries;
    PrintedLegend layout;
    qreal width = 0.0;
    qreal maxHeight = 0.0;
    qreal shownHeight = 0.0;
    QScrollBar* bar;
    QGraphicsProxyWidget* barItem;
};
