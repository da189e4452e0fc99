#include "calc/ChartLegend.h"

#include <QFrame>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Pixels scrolled by one step of the wheel.
constexpr int kWheelStep = 40;

} // namespace

ChartLegend::ChartLegend(QGraphicsItem* parent, const QFont& font)
    : QGraphicsObject(parent), textFont(font), layout({}, font, 0.0), bar(new QScrollBar(Qt::Vertical)),
      barItem(new QGraphicsProxyWidget(this)) {
    // Framed as the bars of the text windows are: on the chart's white, the pale handle of a bare bar
    // runs into the background and its darker groove looks like the part that moves.
    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(bar);
    barItem->setWidget(frame);
    barItem->setVisible(false);
    connect(bar, &QScrollBar::valueChanged, this, [this] { update(); });
}

void ChartLegend::setEntries(const QList<PrintedLegend::Entry>& entries) {
    // Measuring the texts is the costly part of a refresh's legend: the same entries keep their places.
    const auto same = [](const PrintedLegend::Entry& a, const PrintedLegend::Entry& b) {
        return a.text == b.text && a.brush == b.brush;
    };
    if (std::equal(entries.begin(), entries.end(), shownEntries.begin(), shownEntries.end(), same))
        return;
    shownEntries = entries;
    layOut();
}

qreal ChartLegend::fitInto(qreal newWidth, qreal newMaxHeight) {
    if (newWidth != width || newMaxHeight != maxHeight) {
        width = newWidth;
        maxHeight = newMaxHeight;
        layOut();
    }
    return shownHeight;
}

void ChartLegend::layOut() {
    prepareGeometryChange();
    layout = PrintedLegend(shownEntries, textFont, width);
    const bool scrolls = layout.height() > maxHeight;
    // The scroll bar takes its width from the entries' room.
    const qreal barWidth = barItem->widget()->sizeHint().width();
    if (scrolls)
        layout = PrintedLegend(shownEntries, textFont, std::max(1.0, width - barWidth));
    shownHeight = std::floor(std::min(layout.height(), std::max(0.0, maxHeight)));
    barItem->setVisible(scrolls && shownHeight > 0.0);
    if (scrolls) {
        barItem->setGeometry(QRectF(width - barWidth, 0.0, barWidth, shownHeight));
        bar->setRange(0, static_cast<int>(std::ceil(layout.height() - shownHeight)));
        bar->setPageStep(static_cast<int>(shownHeight));
        bar->setSingleStep(QFontMetrics(textFont).height());
    } else {
        bar->setRange(0, 0);
    }
    update();
}

const QList<PrintedLegend::Item>& ChartLegend::items() const {
    return layout.items();
}

QRectF ChartLegend::shownArea() const {
    return QRectF(0.0, bar->value(), width, shownHeight);
}

QRectF ChartLegend::boundingRect() const {
    return QRectF(0.0, 0.0, width, shownHeight);
}

void ChartLegend::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    painter->setClipRect(boundingRect());
    layout.draw(*painter, QPointF(0.0, -bar->value()));
    painter->restore();
}

void ChartLegend::wheelEvent(QGraphicsSceneWheelEvent* event) {
    if (bar->maximum() == 0) {
        event->ignore();
        return;
    }
    bar->setValue(bar->value() - event->delta() * kWheelStep / 120);
    event->accept();
}
