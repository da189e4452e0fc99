#include "platform/FormatFloat.h"
#include "platform/StringGrid.h"

#include <gtest/gtest.h>

namespace {

TEST(StringGrid, ResizingKeepsTheCellsThatRemain) {
    StringGrid grid(3, 2, 100, 16);
    grid.SetCell(0, 0, "a");
    grid.SetCell(2, 1, "b");
    grid.SetColWidth(2, 40);
    grid.SetColCount(4);
    grid.SetRowCount(3);
    EXPECT_EQ(grid.Cell(0, 0), "a");
    EXPECT_EQ(grid.Cell(2, 1), "b");
    EXPECT_EQ(grid.Cell(3, 2), "");
    EXPECT_EQ(grid.ColWidth(2), 40);
    EXPECT_EQ(grid.ColWidth(3), 100);
    EXPECT_EQ(grid.RowHeight(2), 16);

    grid.SetColCount(2);
    EXPECT_EQ(grid.Cell(0, 0), "a");
    EXPECT_EQ(grid.Cell(2, 1), "");
    // Outside the grid: reads are empty, writes are ignored.
    grid.SetCell(5, 0, "x");
    grid.SetCell(0, -1, "x");
    EXPECT_EQ(grid.Cell(5, 0), "");
    EXPECT_EQ(grid.ColWidth(5), 0);
}

TEST(FormatFloat, ChartValueFormats) {
    const struct {
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {"#,##0.# kWh", 1234.56, "1,234.6 kWh"},
        {"#,##0.# kWh", 1234567.0, "1,234,567 kWh"},
        {"#,##0.# kWh", 0.0, "0 kWh"},
        {"#,##0.# kWh", 0.04, "0 kWh"},
        {"#,##0.# kWh", -0.01, "0 kWh"},
        {"#,##0.# kWh", -2.26, "-2.3 kWh"},
        {"#,##0.# Euro", 12.0, "12 Euro"},
        {"##0.# %", 71.428, "71.4 %"},
        {"##0.# %", 100.0, "100 %"},
        {"0.00", 3.0, "3.00"},
        {"#.#", 0.5, ".5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.format, c.value), c.text) << c.format << " " << c.value;
}

} // namespace
