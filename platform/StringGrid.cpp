/*
 * Keeps a grid's texts in one row-by-row vector, with separate vectors of column widths and row
 * heights. Every read and write is bounds-checked, so out-of-range coordinates read an empty
 * string or zero, and writes there are dropped.
 */
#include "platform/StringGrid.h"

#include <algorithm>

StringGrid::StringGrid(int columns, int rows, int defaultWidth, int defaultHeight)
    : defaultWidth_(defaultWidth), defaultHeight_(defaultHeight) {
    // Columns are set while rows_ is still 0, so that call builds an empty vector, and SetRowCount
    // then sizes it.
    SetColCount(columns);
    SetRowCount(rows);
}

void StringGrid::SetColCount(int count) {
    count = std::max(count, 0);
    if (count == columns_)
        return;
    // The cells are rebuilt because a change in column count moves every cell: going from 3 to 2
    // columns with 2 rows, cell (1,1) moves from index 4 to index 3.
    std::vector<std::string> cells(static_cast<std::size_t>(count) * rows_);
    const int kept = std::min(count, columns_);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < kept; ++c)
            cells[static_cast<std::size_t>(r) * count + c] = std::move(cells_[Index(c, r)]);
    cells_ = std::move(cells);
    columns_ = count;
    widths_.resize(count, defaultWidth_);
}

void StringGrid::SetRowCount(int count) {
    rows_ = std::max(count, 0);
    // A plain resize works for rows because rows only add or remove cells at the end of the
    // vector.
    cells_.resize(static_cast<std::size_t>(rows_) * columns_);
    heights_.resize(rows_, defaultHeight_);
}

bool StringGrid::Inside(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < rows_;
}

std::size_t StringGrid::Index(int column, int row) const {
    return static_cast<std::size_t>(row) * columns_ + column;
}

const std::string& StringGrid::Cell(int column, int row) const {
    // The static lets an out-of-range read return a reference that stays valid.
    static const std::string empty;
    return Inside(column, row) ? cells_[Index(column, row)] : empty;
}

void StringGrid::SetCell(int column, int row, std::string text) {
    if (Inside(column, row))
        cells_[Index(column, row)] = std::move(text);
}

int StringGrid::ColWidth(int column) const {
    return column >= 0 && column < columns_ ? widths_[column] : 0;
}

int StringGrid::RowHeight(int row) const {
    return row >= 0 && row < rows_ ? heights_[row] : 0;
}

void StringGrid::SetColWidth(int column, int width) {
    if (column >= 0 && column < columns_)
        widths_[column] = width;
}

void StringGrid::SetRowHeight(int row, int height) {
    if (row >= 0 && row < rows_)
        heights_[row] = height;
}
