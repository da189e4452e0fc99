#include "ui/WholeNodeTexts.h"

#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>

namespace {

// Measures each distinct node (text and icon) once per fit: a large space repeats one component
// name thousands of times, and every measurement lays its text out. Outside a fit, and for the
// painting, it is the standard delegate.
class FittingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void Fit(QTreeView& tree) {
        fitting = true;
        tree.resizeColumnToContents(0);
        fitting = false;
        sizes.clear();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!fitting)
            return QStyledItemDelegate::sizeHint(option, index);
        const Key key{index.data(Qt::DisplayRole).toString(),
                      index.data(Qt::DecorationRole).value<QIcon>().cacheKey()};
        const auto known = sizes.constFind(key);
        if (known != sizes.cend())
            return *known;
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        sizes.insert(key, size);
        return size;
    }

private:
    using Key = std::pair<QString, qint64>;
    bool fitting = false;
    mutable QHash<Key, QSize> sizes;
};

} // namespace

void ShowWholeNodeTexts(QTreeView& tree) {
    tree.header()->setStretchLastSection(false);
    // Every shown row is measured, not only those near the visible part.
    tree.header()->setResizeContentsPrecision(-1);
    tree.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // One column: scrolling by columns would jump past the text.
    tree.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    tree.setTextElideMode(Qt::ElideNone);
    auto* delegate = new FittingDelegate(&tree);
    tree.setItemDelegate(delegate);

    auto* fit = new QTimer(&tree);
    fit->setSingleShot(true);
    fit->setInterval(0);
    QObject::connect(fit, &QTimer::timeout, &tree, [&tree, delegate] { delegate->Fit(tree); });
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
