/*
 * Checks the grid's cell access on a small dialog: reads that see an edit still in progress,
 * number parsing, column alignment and single-cell colours. Each test builds its own dialog and
 * grid, so no cell state passes between them.
 */
#include <gtest/gtest.h>

#include "zavizadu/forms/grid_wnd_lib.h"
#include "ui/layout_check.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

using ui::mfc::Kind;
constexpr int kIdGrid = 1006;

struct GridFixture {
  GridFixture()
      : dialog(ui::mfc::DialogTemplate{9002, "Каркас", 420, 300, {{kIdGrid, Kind::Grid, ui::Rect(10, 10, 410, 280), "", 0}}}) {
    grid = new CGridWndLib(&dialog);
    EXPECT_TRUE(grid->Attach(kIdGrid, &dialog, 3, 6, 10));
  }
  ui::mfc::CDialog dialog;
  CGridWndLib* grid;
};

class GridVariantsTest : public testing::ZavizaduTest {};

TEST_F(GridVariantsTest, CellReadsSeeTheTypedTextOfTheOpenCell) {
  GridFixture f;
  EXPECT_TRUE(ui::LayoutFaults(f.dialog).empty());
  CGridWndLib& grid = *f.grid;
  grid.SetCellText(1, 2, "250");
  grid.SetCellText(2, 2, "  -40 мм");
  ASSERT_TRUE(grid.BeginEdit(1, 2));
  grid.TypeText("375");
  EXPECT_EQ(grid.GetValue(1, 2), "250");  // not stored yet
  // GetValue gives what is stored, while GetCellText and GetCellInt prefer the editor's text when
  // the cell asked for is the open one.
  EXPECT_EQ(grid.GetCellText(1, 2), "375");
  EXPECT_EQ(grid.GetCellInt(1, 2), 375);
  EXPECT_EQ(grid.GetCellText(2, 2), "  -40 мм");  // not the open cell
  // Leading blanks are skipped, the sign is kept and reading stops at the unit.
  EXPECT_EQ(grid.GetCellInt(2, 2), -40);
  grid.SetCellText(3, 1, "мм");
  // Text without digits gives 0, so a caller cannot tell it from a typed zero.
  EXPECT_EQ(grid.GetCellInt(3, 1), 0);
}

TEST_F(GridVariantsTest, AlignmentStopsAtTheLastColumnAndColoursAreSingleCells) {
  GridFixture f;
  CGridWndLib& grid = *f.grid;
  // The range 1 to 9 is cut at column 5, and the two flags are combined into one value, 2 | 4 = 6.
  grid.SetColumnsAlignment(1, 9, 2, 4);
  for (int col = 1; col <= 5; ++col) EXPECT_EQ(grid.ColumnAlignment(col), 2 | 4) << col;
  EXPECT_EQ(grid.ColumnAlignment(0), 0);
  EXPECT_EQ(grid.ColumnAlignment(6), 0);

  grid.SetCellColors(2, 3, 0x0000FF, 0x00FFFF);
  EXPECT_EQ(grid.GetStyle(2, 3).textColor, 0x0000FF);
  EXPECT_EQ(grid.GetStyle(2, 3).backColor, 0x00FFFF);
  EXPECT_EQ(grid.GetStyle(2, 4).backColor, ui::clWindow);
  grid.SetCellBackColor(2, 3, 0x00FF00);
  EXPECT_EQ(grid.GetStyle(2, 3).textColor, 0x0000FF);  // the text colour is left alone
  grid.SetCellNormalColors(2, 3);
  EXPECT_EQ(grid.GetStyle(2, 3).textColor, ui::clWindowText);
  EXPECT_EQ(grid.GetStyle(2, 3).backColor, ui::clWindow);
}

}  // namespace
}  // namespace zavizadu
