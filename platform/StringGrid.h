#pragma once

#include <string>
#include <vector>

// A grid of texts addressed as (column, row), with a width per column and a height per row in
// pixels. Resizing keeps the cells that remain; new cells are empty and take the default size.
class StringGrid {
public:
    StringGrid(int columns, int rows, int defaultWidth, int defaultHeight);

    int ColCount() const { return columns_; }
    int RowCount() const { return rows_; }
    void SetColCount(int count);
    void SetRowCount(int count);

    // Empty outside the grid; a write outside the grid is ignored.
    const std::string& Cell(int column, int row) const;
    void SetCell(int column, int row, std::string text);

    int ColWidth(int column) const;
    int RowHeight(int row) const;
    void SetColWidth(int column, int width);
    void SetRowHeight(int row, int height);

private:
    bool Inside(int column, int row) const;
    std::size_t Index(int column, int row) const;

    int columns_ = 0;
    int rows_ = 0;
    int defaultWidth_;
    int defaultHeight_;
    // Row by row: the cells of row r start at r * columns_.
    std::vector<std::string> cells_;
    std::vector<int> widths_;
    std::vector<int> heights_;
};
