/*
 * Cascades the area's visible, unminimized child windows, the bottom of the stacking order first.
 * Each window starts one title-bar height further down and right than the one before, and is sized
 * to fit the viewport room left from that corner but never below its minimum.
 */
#include "ui/CascadeWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void CascadeWindows(QMdiArea& area) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::StackingOrder))
        if (window->isVisible() && !window->isMinimized())
            windows << window;
    const QSize room = area.viewport()->size();
    int offset = 0;
    for (QMdiSubWindow* window : windows) {
        if (window->isMaximized())
            window->showNormal();
        // The title bar is the frame above the window's contents.
        const int step = window->contentsRect().top();
        // For example, with an 800x600 viewport, an offset of 60 and a 900x500 window, the room is
        // 740x540 and the window becomes 740x500.
        const QSize size = window->size()
                               .boundedTo(room - QSize(offset, offset))
                               .expandedTo(window->minimumSizeHint())
                               .expandedTo(window->minimumSize());
        window->setGeometry(QRect(QPoint(offset, offset), size));
        offset += step;
    }
}
