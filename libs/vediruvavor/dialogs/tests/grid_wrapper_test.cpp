/*
 * Exercises the grid wrapper on a real string grid: text written through the wrapper is read back
 * from the grid's cells, column widths and hint. The fixture attaches a small two by two grid, and
 * tests that need another shape let it grow or attach it again.
 */
#include "grid_wrapper.h"

#include <gtest/gtest.h>

namespace {

using vent::dialogs::CGrid;

struct GridTest : ::testing::Test {
  GridTest() : grid(nullptr) {
    grid.SetBounds(0, 0, 301, 200);
    cgrid.AttachSized(&grid, 2, 2);
  }
  ui::TStringGrid grid;
  CGrid cgrid;
};

TEST_F(GridTest, SettingACellGrowsTheGrid) {
  cgrid.SetText(5, 3, "x");
  // Indexes count from zero, so column 5 and row 3 need 6 columns and 4 rows.
  EXPECT_EQ(grid.ColCount(), 6);
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.Cell(5, 3), "x");
}

TEST_F(GridTest, NumbersShowADashWhenEmpty) {
  const struct {
    // Numbers use a decimal comma. Negligible, negative, zero and empty values all show the dash.
    const char* text;
    const char* shown;
  } cases[] = {{"0,00005", "-"}, {"-3", "-"}, {"", "-"}, {"0", "-"}, {"12,5", "12,5"}, {"7", "7"}};
  for (const auto& c : cases) {
    cgrid.SetNumber1(0, c.text);
    EXPECT_EQ(grid.Cell(0, 1), c.shown) << c.text;
  }
}

TEST_F(GridTest, RangesKeepTwoDecimals) {
  cgrid.SetRange(1, "12,3456", "15,5");
  // Decimals are cut, not rounded: 12,3456 gives 12,34, where rounding would give 12,35.
  EXPECT_EQ(grid.Cell(1, 1), "12,34 - 15,5");
  cgrid.SetRange(1, "0", "0");
  // Zero bounds are left blank, but the separator stays.
  EXPECT_EQ(grid.Cell(1, 1), " - ");
  cgrid.SetRangeSep(1, "1", "…", "2");
  EXPECT_EQ(grid.Cell(1, 1), "1…2");
}

TEST_F(GridTest, StretchingFillsTheClientWidth) {
  cgrid.AttachCols(&grid, 3);
  ASSERT_EQ(grid.ClientWidth(), 301);
  cgrid.SetHeaderStretch(0, "A");
  EXPECT_EQ(grid.DefaultColWidth(), 99);
  // The last column takes the remainder: 99 + 99 + 100 = 298, three pixels short of the client
  // width.
  EXPECT_EQ(grid.ColWidth(2), 100);
  EXPECT_EQ(grid.ColWidth(0), 99);
}

TEST_F(GridTest, NarrowHeadersShowTheirTextAsAHint) {
  cgrid.SetHeader(0, "Производительность, м3/ч", false);
  grid.SetColWidth(0, 20);
  cgrid.MouseMoved(5, 5);
  EXPECT_TRUE(grid.ShowHint());
  EXPECT_EQ(grid.Hint(), "Производительность, м3/ч");
  // The pointer has moved below the header row, so the hint goes off.
  cgrid.MouseMoved(5, 40);
  EXPECT_FALSE(grid.ShowHint());
  // A double click on the header fits the columns to their headers when all are in sight.
  cgrid.SetMousePos(5, 5);
  cgrid.HeaderDblClick();
  EXPECT_GT(grid.ColWidth(0), 20);
}

}  // namespace
