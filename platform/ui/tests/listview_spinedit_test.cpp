#include <gtest/gtest.h>

#include "ui/listview.h"
#include "ui/spinedit.h"

namespace ui {
namespace {

TEST(ListView, ReportRowsUnderColumns) {
  TListView list(nullptr);
  list.SetViewStyle(vsReport);
  list.AddColumn("d", 40);
  list.AddColumn("m", 60);
  TListItem& row = list.AddItem("20");
  row.subItems = {"2.5", "0.42"};
  EXPECT_EQ(list.Cell(0, 0), "20");
  EXPECT_EQ(list.Cell(0, 2), "0.42");
  EXPECT_EQ(list.Cell(0, 3), "");
  EXPECT_EQ(list.Cell(1, 0), "");
  EXPECT_EQ(list.DisplayValue(), "20 | 2.5 | 0.42");
  list.ClearItems();
  EXPECT_TRUE(list.Items().empty());
}

TEST(SpinEdit, StepsWithinItsLimits) {
  TSpinEdit spin(nullptr);
  int changes = 0;
  spin.OnChange = [&](TObject*) { ++changes; };
  spin.SetIncrement(0.05);
  spin.SetLimits(0.8, 1.2);
  EXPECT_EQ(spin.Value(), 0.8);  // clamped into the limits
  spin.SetValue(1.2);
  spin.ClickArrow(true);
  EXPECT_EQ(spin.Value(), 1.2);
  EXPECT_EQ(spin.Text(), "1.2");
  spin.ClickArrow(false);
  EXPECT_NEAR(spin.Value(), 1.15, 1e-12);
  EXPECT_EQ(spin.Text(), "1.15");
  EXPECT_EQ(changes, 3);
  spin.SetEnabled(false);
  spin.ClickArrow(false);
  EXPECT_NEAR(spin.Value(), 1.15, 1e-12);
}

}  // namespace
}  // namespace ui
