#include "ui/WholeNodeTexts.h"

#include <QHeaderView>
#include <QTimer>
#include <QTreeView>

void ShowWholeNodeTexts(QTreeView& tree) {
    tree.header()->setStretchLastSection(false);
    // Every shown row is measured, not only those near the visible part.
    tree.header()->setResizeContentsPrecision(-1);
    tree.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // One column: scrolling by columns would jump past the text.
    tree.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    tree.setTextElideMode(Qt::ElideNone);

    auto* fit = new QTimer(&tree);
    fit->setSingleShot(true);
    fit->setInterval(0);
    QObject::connect(fit, &QTimer::timeout, &tree, [&tree] { tree.resizeColumnToContents(0); });
    const auto later = [fit] { fit->start(); };
    QAbstractItemModel* model = tree.model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, fit, later);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, fit, later);
    QObject::connect(model, &QAbstractItemModel::modelReset, fit, later);
    QObject::connect(model, &QAbstractItemModel::dataChanged, fit, later);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, fit, later);
    QObject::connect(&tree, &QTreeView::expanded, fit, later);
    QObject::connect(&tree, &QTreeView::collapsed, fit, later);
}
