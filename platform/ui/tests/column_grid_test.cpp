/*
 * Takes a TColumnGrid through a run of edits in which a handler picks the editor by row, then
 * checks that a change of width is told once. The steps build on each other: a refused FinishEdit
 * leaves the edit open for the next try.
 */
#include <gtest/gtest.h>

#include "ui/column_grid.h"
#include "ui/form.h"

namespace ui {
namespace {

TEST(ColumnGrid, TheEditorIsChosenPerEditAndGuardsWhatItTakes) {
  TForm form(nullptr);
  TColumnGrid& grid = *new TColumnGrid(&form);
  grid.SetParent(&form);
  grid.SetColCount(2);
  grid.SetRowCount(2);
  grid.SetFixedRows(0);
  grid.SetFixedCols(1);
  int done = 0;
  grid.OnGetEditorType = [&](TObject*, int, int row, TColumnEditor& editor) {
    if (row == 0) {
      grid.ComboItems = {"a", "b"};
      editor = edComboList;
    } else {
      editor = edFloat;
    }
  };
  grid.OnEditingDone = [&](TObject*) { ++done; };
  EXPECT_FALSE(grid.BeginEdit(0, 0)) << "the caption column is fixed";
  ASSERT_TRUE(grid.BeginEdit(1, 0));
  EXPECT_FALSE(grid.BeginEdit(1, 1)) << "one edit at a time";
  EXPECT_FALSE(grid.FinishEdit("c"));
  EXPECT_TRUE(grid.Editing());
  EXPECT_TRUE(grid.FinishEdit("b"));
  EXPECT_EQ(grid.Cell(1, 0), "b");
  ASSERT_TRUE(grid.BeginEdit(1, 1));
  for (const char* bad : {"", "1e5", "x1", "nan", "1.5.2"}) EXPECT_FALSE(grid.FinishEdit(bad)) << bad;
  // Still the edit begun before the refused texts. A decimal comma is taken and stored as a point.
  EXPECT_TRUE(grid.FinishEdit("-12,5"));
  EXPECT_EQ(grid.Cell(1, 1), "-12.5");
  ASSERT_TRUE(grid.BeginEdit(1, 1));
  grid.CancelEdit();
  EXPECT_EQ(grid.Cell(1, 1), "-12.5");
  // Only the two accepted texts count, neither the refusals nor the cancelled edit.
  EXPECT_EQ(done, 2);
  int resized = 0;
  grid.OnResize = [&](TObject*) { ++resized; };
  grid.SetWidth(300);
  EXPECT_EQ(resized, 1);
}

}  // namespace
}  // namespace ui
