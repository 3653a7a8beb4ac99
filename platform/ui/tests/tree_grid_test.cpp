/*
 * Checks a string grid's cell geometry and its owner drawing, and that a wait cursor restores the
 * previous cursor when an exception leaves its scope.
 */
#include <gtest/gtest.h>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace ui {
namespace {

TEST(StringGrid, GeometryAndOwnerDrawing) {
  TForm form(nullptr);
  TStringGrid& grid = *new TStringGrid(&form);
  grid.SetParent(&form);
  grid.SetColCount(10);
  grid.SetRowCount(2);
  grid.SetFixedCols(0);
  grid.SetDefaultColWidth(35);
  grid.SetColWidth(0, 75);
  grid.SetDefaultRowHeight(16);
  // Each column and row is followed by a one-pixel line: 75 + 1 = 76 and 16 + 1 = 17.
  EXPECT_EQ(grid.CellRect(1, 1).Left, 76);
  EXPECT_EQ(grid.CellRect(1, 1).Top, 17);
  int col = 0, row = 0;
  grid.MouseToCell(80, 20, col, row);
  EXPECT_EQ(col, 1);
  EXPECT_EQ(row, 1);
  grid.MouseToCell(80, 500, col, row);
  EXPECT_EQ(col, -1);
  grid.SetBounds(0, 0, 140, 60);
  // Two columns end at 76 + 36 = 112; a third would need 148 of the 140 pixels.
  EXPECT_EQ(grid.VisibleColCount(), 2);
  std::vector<unsigned> states;
  grid.OnDrawCell = [&](TObject*, int, int, TRect, unsigned state) { states.push_back(state); };
  form.Show();
  grid.Repaint();
  EXPECT_TRUE(states.empty()) << "the grid draws its cells itself";
  grid.SetDefaultDrawing(false);
  grid.Repaint();
  form.Hide();
  // Ten columns by two rows, told row by row, so index 11 is column 1 of row 1.
  ASSERT_EQ(states.size(), 20u);
  EXPECT_EQ(states[0], gdFixed) << "the heading row";
  EXPECT_EQ(states[10], 0u);
  EXPECT_EQ(states[11] & gdSelected, gdSelected) << "the current cell";
}

TEST(WaitCursor, ComesBackOnEveryWayOut) {
  Screen().SetCursor(crCross);
  try {
    TWaitCursor wait;
    EXPECT_EQ(Screen().Cursor(), crHourGlass);
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(Screen().Cursor(), crCross);
  // Screen() outlives the test, so the default cursor is put back.
  Screen().SetCursor(crDefault);
}

}  // namespace
}  // namespace ui
