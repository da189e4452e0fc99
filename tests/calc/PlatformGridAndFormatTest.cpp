/*
 * Checks two platform helpers: a StringGrid resized in both directions, and FormatFloat applied to
 * chart value masks with English and Finnish separators.
 */
#include "platform/FormatFloat.h"
#include "platform/StringGrid.h"

#include <gtest/gtest.h>

namespace {

TEST(StringGrid, ResizingKeepsTheCellsThatRemain) {
    // Cells are addressed column first: three columns and two rows. New columns come in 100 wide
    // and new rows 16 high, as the later checks read back.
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

    // Shrinking to two columns drops column 2, so its "b" is gone and (2,1) now reads as outside
    // the grid.
    grid.SetColCount(2);
    EXPECT_EQ(grid.Cell(0, 0), "a");
    EXPECT_EQ(grid.Cell(2, 1), "");
    // Outside the grid: reads are empty, writes are ignored.
    grid.SetCell(5, 0, "x");
    grid.SetCell(0, -1, "x");
    EXPECT_EQ(grid.Cell(5, 0), "");
    EXPECT_EQ(grid.ColWidth(5), 0);
}

// The mask's "," and "." stand for the separators given, English ones unless told: in Finnish a
// no-break space (two bytes) between thousands and a decimal comma.
TEST(FormatFloat, ChartValueFormats) {
    const NumberSeparators english;
    // The decimal separator comes first, then the thousands one.
    const NumberSeparators finnish{",", "\u00a0"};
    // Worked cases: 1234.56 under #,##0.# rounds to 1,234.6. -0.01 rounds to zero and loses its
    // sign. A mask with no comma, as ##0.#, never groups, so 1234.5 stays 1234,5.
    const struct {
        const char* format;
        double value;
        const NumberSeparators& separators;
        const char* text;
    } cases[] = {
        {"#,##0.# kWh", 1234.56, english, "1,234.6 kWh"},
        {"#,##0.# kWh", 1234567.0, english, "1,234,567 kWh"},
        {"#,##0.# kWh", 0.0, english, "0 kWh"},
        {"#,##0.# kWh", 0.04, english, "0 kWh"},
        {"#,##0.# kWh", -0.01, english, "0 kWh"},
        {"#,##0.# kWh", -2.26, english, "-2.3 kWh"},
        {"#,##0.# Euro", 12.0, english, "12 Euro"},
        {"##0.# %", 71.428, english, "71.4 %"},
        {"##0.# %", 100.0, english, "100 %"},
        {"0.00", 3.0, english, "3.00"},
        {"#.#", 0.5, english, ".5"},
        {"#,##0.# kWh", 3780.44, finnish, "3\u00a0780,4 kWh"},
        {"#,##0.# MJ", 1878.0, finnish, "1\u00a0878 MJ"},
        {"#,##0.# kWh", 1234567.89, finnish, "1\u00a0234\u00a0567,9 kWh"},
        {"#,##0.# kWh", -12345.0, finnish, "-12\u00a0345 kWh"},
        {"##0.# %", 71.428, finnish, "71,4 %"},
        {"##0.# %", 1234.5, finnish, "1234,5 %"},
        {"#,##0.00", 999.999, finnish, "1\u00a0000,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.format, c.value, c.separators), c.text) << c.format << " " << c.value;
}

} // namespace
