#pragma once

#include <QTableView>

class StringGrid;

// Shows a StringGrid: its cells, its column widths and its row heights. The grid is read when
// Refresh is called, so one who changes the grid refreshes the view after it.
class StringGridView : public QTableView {
public:
    StringGridView(const StringGrid& grid, QWidget* parent = nullptr);

    void Refresh();

private:
    const StringGrid& grid_;
};
