#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ui/component.h"
#include "ui/driver.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/listview.h"
#include "ui/spinedit.h"
#include "ui/types.h"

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

TEST(SpinEdit, ScriptStepsItsArrowsAndRefusesWhenDisabled) {
  TheDriver().Reset();
  TForm form(nullptr);
  auto* spin = NewControl<TSpinEdit>(&form, &form, "spnRMinMax", "", {10, 10, 60, 21});
  spin->SetIncrement(0.05);
  spin->SetLimits(0.8, 1.2);
  spin->SetEditorEnabled(false);
  auto* ok = NewButton(&form, &form, "btnOk", "OK", {10, 40, 75, 25});
  ok->SetModalResult(mrOk);
  TheDriver().Load(nlohmann::json::parse(R"([{"spin": "spnRMinMax", "button": "up", "times": 3},
                                             {"spin": "spnRMinMax", "button": "down"},
                                             {"click": "btnOk"}])"));
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_NEAR(spin->Value(), 0.9, 1e-12);

  spin->SetEnabled(false);
  TheDriver().Load(nlohmann::json::parse(R"([{"spin": "spnRMinMax"}])"));
  EXPECT_THROW(form.ShowModal(), DriverError);
  TheDriver().Reset();
}

}  // namespace
}  // namespace ui
