#include <gtest/gtest.h>

#include "ui/application.h"
#include "ui/stringgrid.h"
#include "ui/treeview.h"

namespace ui {
namespace {

TEST(TreeView, NodesKeepTheirDataAndSelectingFiresOnChange) {
  TTreeView tree(nullptr);
  std::vector<std::intptr_t> changes;
  tree.OnChange = [&](TObject*, TTreeNode* node) { changes.push_back(node ? node->Data() : -1); };
  TTreeNode* a = tree.Items().AddObject("Фланцы", 1);
  TTreeNode* b = tree.Items().AddChildObject(a, "Фланец плоский", 12);
  TTreeNode* c = tree.Items().AddObject("Трубы", 22);
  EXPECT_EQ(tree.Items().Count(), 3);
  EXPECT_EQ(tree.Items().Item(1), b) << "children follow their parent";
  EXPECT_EQ(c->AbsoluteIndex(), 2);
  EXPECT_EQ(tree.Items().Item(3), nullptr);
  tree.SetSelected(c);
  tree.SetSelected(c);  // no change, no event
  tree.DefaultKeyDown(VK_UP, {});
  EXPECT_EQ(tree.Selected(), b);
  tree.Items().Clear();
  EXPECT_EQ(tree.Selected(), nullptr);
  EXPECT_EQ(changes, (std::vector<std::intptr_t>{22, 12, -1}));
}

TEST(StringGrid, CellsWidthsAndOwnerDrawing) {
  TStringGrid grid(nullptr);
  grid.SetColCount(10);
  grid.SetRowCount(2);
  grid.SetDefaultColWidth(35);
  grid.SetColWidths(0, 75);
  grid.SetCells(0, 0, "Масса m, кг");
  grid.SetCells(0, 1, "4.8");
  grid.SetCells(10, 0, "outside");
  EXPECT_EQ(grid.Cells(0, 1), "4.8");
  EXPECT_EQ(grid.Cells(10, 0), "");
  EXPECT_EQ(grid.ColWidths(1), 35);
  EXPECT_EQ(grid.CellRect(1, 1).Left, 76);
  int col = 0, row = 0;
  grid.MouseToCell(80, 30, col, row);
  EXPECT_EQ(col, 1);
  EXPECT_EQ(row, 1);
  grid.SetBounds(0, 0, 140, 60);
  EXPECT_EQ(grid.VisibleColCount(), 2);
  grid.SetColCount(1);
  EXPECT_EQ(grid.DisplayValue(), "Масса m, кг; 4.8");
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
  Screen().SetCursor(crDefault);
}

}  // namespace
}  // namespace ui
