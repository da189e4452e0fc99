/*
 * Shows a StringGrid read-only in a table view, through a model that holds only a reference to the
 * grid and reads cells when asked. Refresh resets the model so that the view asks again for counts
 * and cells, then copies the widths and heights. The grid must outlive the view.
 */
#include "platform/StringGridView.h"

#include "platform/StringGrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>

namespace {

class StringGridModel : public QAbstractTableModel {
public:
    StringGridModel(const StringGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

    void Reload() {
        // The model caches nothing, so the reset serves only to make the view fetch everything
        // again.
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        // A valid parent would be a child item; returning 0 keeps the table flat.
        return parent.isValid() ? 0 : grid_.RowCount();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : grid_.ColCount();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return QString::fromStdString(grid_.Cell(index.column(), index.row()));
    }

private:
    const StringGrid& grid_;
};

} // namespace

StringGridView::StringGridView(const StringGrid& grid, QWidget* parent) : QTableView(parent), grid_(grid) {
    setModel(new StringGridModel(grid_, this));
    // The grid's own first row and column are its headings.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum of 0 lets the view honour widths and heights smaller than the style's default
    // section size.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void StringGridView::Refresh() {
    static_cast<StringGridModel*>(model())->Reload();
    for (int c = 0; c < grid_.ColCount(); ++c) {
        setColumnWidth(c, grid_.ColWidth(c));
        // A width of zero hides the column, and a later nonzero width shows it again.
        setColumnHidden(c, grid_.ColWidth(c) == 0);
    }
    for (int r = 0; r < grid_.RowCount(); ++r) {
        setRowHeight(r, grid_.RowHeight(r));
        setRowHidden(r, grid_.RowHeight(r) == 0);
    }
}
