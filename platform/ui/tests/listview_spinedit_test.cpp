/*
 * Drives the list view and the spin edit mostly through direct calls, checking selection, column
 * widths, limits and how often OnChange fires. The last test instead sends a script through the
 * shared driver to a modal form. That driver keeps its state between tests, so the test resets it
 * before and after.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ui/component.h"
#include "ui/driver.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/listview.h"
#include "ui/spinedit.h"
#include "ui/text_metrics.h"
#include "ui/types.h"

namespace ui {
namespace {

TEST(ListView, ReportRowsUnderColumns) {
  TListView list(nullptr);
  list.SetViewStyle(vsReport);
  list.AddColumn("d", 40);
  list.AddColumn("m", 60);
  TListItem& row = list.AddItem("20");
  // Column 0 is the caption and subItems start at column 1, so 0.42 is cell 2 although only two
  // columns were added. Cells or rows past the end read as empty text.
  row.subItems = {"2.5", "0.42"};
  EXPECT_EQ(list.Cell(0, 0), "20");
  EXPECT_EQ(list.Cell(0, 2), "0.42");
  EXPECT_EQ(list.Cell(0, 3), "");
  EXPECT_EQ(list.Cell(1, 0), "");
  EXPECT_EQ(list.DisplayValue(), "20 | 2.5 | 0.42");
  list.ClearItems();
  EXPECT_TRUE(list.Items().empty());
}

TEST(ListView, CtrlClicksBuildAMultipleSelection) {
  TListView list(nullptr);
  for (const char* caption : {"a", "b", "c"}) list.AddItem(caption);
  int changes = 0;
  list.OnChange = [&](TObject*) { ++changes; };
  // A single-selection list ignores Ctrl: each click selects one row.
  list.ClickRow(0);
  list.ClickRow(2, true);
  EXPECT_EQ(list.SelectedRows(), std::vector<int>{2});
  list.SetMultiSelect(true);
  list.ClickRow(0, true);
  EXPECT_EQ(list.SelectedRows(), (std::vector<int>{0, 2}));
  EXPECT_EQ(list.ItemIndex(), 0);
  list.ClickRow(0, true);  // toggles it off again
  EXPECT_EQ(list.SelectedRows(), std::vector<int>{2});
  EXPECT_EQ(list.ItemIndex(), 2);
  list.ClickRow(2);  // a plain click on the only selected row changes nothing
  // The four changes are the two single selections, then row 0 toggled on and off; switching to
  // multiple selection adds none.
  EXPECT_EQ(changes, 4);
  list.SetSelected(1, true);
  list.ClickRow(1);  // a plain click keeps that row alone
  EXPECT_EQ(list.SelectedRows(), std::vector<int>{1});
  list.SetMultiSelect(false);
  // With multiple selection off again, selecting row 0 replaces row 1 instead of joining it.
  list.SetSelected(0, true);
  EXPECT_EQ(list.SelectedRows(), std::vector<int>{0});
  list.ClearItems();
  EXPECT_TRUE(list.SelectedRows().empty());
  EXPECT_EQ(list.ItemIndex(), -1);
}

TEST(ListView, ColumnsSizeToTheirHeaderOrTheirWidestCell) {
  TListView list(nullptr);
  list.AddColumn("Номер", 5);
  list.AddColumn("Имя", 5);
  list.SizeColumnToContents(1);  // no rows: as wide as the header
  // The 12 is the room a column gets beyond its measured text.
  EXPECT_EQ(list.Columns()[1].width, MeasuredTextWidth(list.Font(), "Имя") + 12);
  const int header = list.Columns()[1].width;
  list.AddItem("1").subItems = {"Спецификация оборудования"};
  list.AddItem("12345678901234567890").subItems = {"Ведомость"};
  list.SizeColumnToHeader(0);
  list.SizeColumnToContents(1);
  EXPECT_EQ(list.Columns()[0].width, MeasuredTextWidth(list.Font(), "Номер") + 12);
  EXPECT_EQ(list.Columns()[1].width, MeasuredTextWidth(list.Font(), "Спецификация оборудования") + 12);
  EXPECT_GT(list.Columns()[1].width, header);
  // Column 0 was sized to its header alone, so its 20-digit cell stays wider than the column.
  EXPECT_LT(list.Columns()[0].width, MeasuredTextWidth(list.Font(), "12345678901234567890"));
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
  // Subtracting 0.05 in binary floating point needn't give exactly 1.15, hence the tolerance; the
  // text is still the short form.
  EXPECT_NEAR(spin.Value(), 1.15, 1e-12);
  EXPECT_EQ(spin.Text(), "1.15");
  // The changes are the clamp to 0.8, the set to 1.2 and the step down; the upward click at the
  // limit counts for nothing.
  EXPECT_EQ(changes, 3);
  spin.SetEnabled(false);
  spin.ClickArrow(false);
  EXPECT_NEAR(spin.Value(), 1.15, 1e-12);
}

TEST(SpinEdit, ScriptStepsItsArrowsAndRefusesWhenDisabled) {
  TheDriver().Reset();
  TForm form(nullptr);
  auto* spin = NewControl<TSpinEdit>(&form, &form, "spnRMinMax", "", {10, 10, 60, 21});
  spin->SetIncrement(0.05);
  spin->SetLimits(0.8, 1.2);
  // Turning off typing leaves the arrows working, as the steps below show.
  spin->SetEditorEnabled(false);
  auto* ok = NewButton(&form, &form, "btnOk", "OK", {10, 40, 75, 25});
  ok->SetModalResult(mrOk);
  TheDriver().Load(nlohmann::json::parse(R"([{"spin": "spnRMinMax", "button": "up", "times": 3},
                                             {"spin": "spnRMinMax", "button": "down"},
                                             {"click": "btnOk"}])"));
  EXPECT_EQ(form.ShowModal(), mrOk);
  // Three steps up from 0.8 give 0.95, and one down gives 0.9.
  EXPECT_NEAR(spin->Value(), 0.9, 1e-12);

  spin->SetEnabled(false);
  // A disabled spin edit makes the step throw out of ShowModal, where a direct ClickArrow is
  // silently ignored.
  TheDriver().Load(nlohmann::json::parse(R"([{"spin": "spnRMinMax"}])"));
  EXPECT_THROW(form.ShowModal(), DriverError);
  TheDriver().Reset();
}

}  // namespace
}  // namespace ui
