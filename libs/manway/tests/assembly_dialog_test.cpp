/*
 * Drives the part dialog through its grid, as a user would, and checks the part behind it after
 * each edit. Each test first installs a small size table, then creates the part and opens the form
 * on it, since the rows and choices come from that table. The first covers rows with a fixed list,
 * the second a row typed as a number and leaving by Escape.
 */
#include "manway/forms/assembly_dialog.h"

#include "manway/part/part_factory.h"
#include "manway/part/thing.h"
#include "test_support.h"

namespace manway {
namespace {

using testing::ManwayTest;
using AssemblyDialogTest = ManwayTest;

// Detail 1002's table: the diameters 400 and 1000 at one pressure.
constexpr const char* kPlates = "0.6 400 0 500 16\n0.6 1000 0 1100 30\n1.0 400 0 520 20\n";

TEST_F(AssemblyDialogTest, APartShowsItsRowsAndTakesOnlyListedValues) {
  OwnLibrary({{"_2001_23.loa", kPlates}});
  auto made = CreatePart(1002, nullptr, 0, 0, 200);
  auto& plate = static_cast<TThing&>(*made);
  TfrmAssmLid form(nullptr, plate);
  EXPECT_EQ(form.Caption(), "Крышка");
  auto& grid = *form.paramGrid;
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cell(0, 0), "Давление, МПа");
  EXPECT_EQ(grid.Cell(1, 0), "0.6");
  EXPECT_EQ(grid.Cell(0, 1), "Диаметр Dv, мм");
  EXPECT_EQ(grid.Cell(1, 1), "400") << "the first diameter of the pressure in table order";
  EXPECT_EQ(grid.Cell(0, 2), "Тип отображения");
  // Column 2 holds a number for each row, -1 for the diameter and 2 for the view; its zero width,
  // checked below, keeps it out of sight.
  EXPECT_EQ(grid.Cell(2, 1), "-1");
  EXPECT_EQ(grid.Cell(3, 2), "2");
  EXPECT_EQ(grid.ColWidth(2), 0);

  // The choices sorted as text; OK waits while the cell is edited.
  ASSERT_TRUE(grid.BeginEdit(1, 1));
  EXPECT_FALSE(form.btnOk->Enabled());
  EXPECT_EQ(grid.EditorType(), ui::edComboList);
  // Text order puts "1000" before "400", because '1' sorts before '4'.
  EXPECT_EQ(grid.ComboItems, (std::vector<std::string>{"1000", "400"}));
  EXPECT_FALSE(grid.FinishEdit("700")) << "not listed";
  EXPECT_TRUE(grid.FinishEdit("1000"));
  EXPECT_TRUE(form.btnOk->Enabled());
  EXPECT_EQ(plate.Diameter(), 1000);
  EXPECT_EQ(grid.Cell(0, 1), "Диаметр Dv, мм");

  // Another pressure: the diameter follows the new pressure's list.
  ASSERT_TRUE(grid.BeginEdit(1, 0));
  // The table's 1.0 is offered as "1", the shortest text of the value. Its only diameter is 400,
  // so the 1000 chosen above cannot stay.
  EXPECT_TRUE(grid.FinishEdit("1"));
  EXPECT_EQ(plate.Pressure(), 1.0);
  EXPECT_EQ(plate.Diameter(), 400);
  EXPECT_EQ(grid.Cell(1, 1), "400");

  ASSERT_TRUE(grid.BeginEdit(1, 2));
  EXPECT_TRUE(grid.FinishEdit("Сверху"));
  EXPECT_EQ(plate.View(), boltset::kViewTop);
  form.pnbDrawAssm->OnPaint(form.pnbDrawAssm);
  EXPECT_EQ(plate.NeedsRedraw, 0);
}

TEST_F(AssemblyDialogTest, ANumberRowTakesOnlyNumbersAndEscCancels) {
  // The first column is the bracket diameter, 30 or 36, which the bush keeps in its pressure
  // field.
  OwnLibrary({{"_2013_234_2.loa", "30 50 9 40\n36 56 9 45\n"}});
  auto made = CreatePart(1037, nullptr, 30, 30, 200);
  auto& bush = static_cast<TThing&>(*made);
  TfrmAssmLid form(nullptr, bush);
  auto& grid = *form.paramGrid;
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cell(0, 0), "Диаметр кронштейна");
  ASSERT_TRUE(grid.BeginEdit(1, 0));
  // GetGridChoices has no list for this row, so the editor takes a number instead of a choice.
  EXPECT_EQ(grid.EditorType(), ui::edFloat);
  EXPECT_FALSE(grid.FinishEdit("abc"));
  EXPECT_TRUE(grid.FinishEdit("36"));
  EXPECT_EQ(bush.Pressure(), 36);

  ui::WORD key = ui::VK_ESCAPE;
  form.OnKeyDown(&form, key, {});
  EXPECT_EQ(form.ModalResult(), ui::mrCancel);
}

}  // namespace
}  // namespace manway
