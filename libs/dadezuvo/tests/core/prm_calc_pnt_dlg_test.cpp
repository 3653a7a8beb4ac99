/*
 * Runs the point calculation parameter window without a user. JSON steps are loaded into the
 * shared ui driver and played when the modal window opens, so they must be loaded before the call
 * that opens it. The outcome is then read from the caller's record, the application settings or
 * the closed window, whose grid and controls can still be queried. One test puts the same record
 * through OK and Cancel, the other opens stored level counts inside and outside the permitted
 * range.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "dadezuvo_host_test.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/forms/pointcalc/prm_calc_pnt_dlg.h"
#include "ui/combobox.h"
#include "ui/driver.h"

namespace dadezuvo {
namespace {

using PrmCalcPntTest = testing::DadezuvoHostTest;

void PrmSteps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }

CParamCalc PrmRecord(int levels) {
  CParamCalc r;
  r.nCountX = 11;
  r.nCountY = 9;
  r.nCountZ = 7;
  r.bShowPnt = 1;
  r.nScale1 = 1;
  r.nScale2 = 25;
  r.nScale3 = 1000;
  r.nCountRow = levels;
  return r;
}

TEST_F(PrmCalcPntTest, OkTakesTheEditedRecordIntoTheSettings) {
  CParamCalc record = PrmRecord(4);
  PrmSteps(R"([{"type": "#9048", "text": "20"}, {"click": "#9041"}, {"click": "#9040"}, {"click": "#8007"},
            {"click": "#1"}])");
  ASSERT_TRUE(EditPointCalcParams(record));
  EXPECT_EQ(record.nCountX, 20);
  EXPECT_EQ(record.nCountY, 9);
  EXPECT_EQ(record.bShowPnt, 0);
  EXPECT_EQ(record.bSmooth, 1);
  EXPECT_EQ(record.nCountRow, 5);
  EXPECT_EQ(record.nScale2, 25);  // a scale missing from the list is added and kept
  EXPECT_EQ(record.nScale3, 1000);
  EXPECT_EQ(App().settings.paramCalc.nCountRow, 5);

  // The record now holds what OK took, so typing 30 and adding a sixth level before Cancel must
  // leave 20 points and 5 levels.
  const CParamCalc before = record;
  PrmSteps(R"([{"type": "#9048", "text": "30"}, {"click": "#8007"}, {"click": "#2"}])");
  EXPECT_FALSE(EditPointCalcParams(record));
  EXPECT_EQ(record.nCountX, before.nCountX);
  EXPECT_EQ(record.nCountRow, before.nCountRow);
}

TEST_F(PrmCalcPntTest, LevelsAreLabelledAndHeldWithinTwoToTen) {
  // A stored count outside the range opens at the nearest bound: 1 is shown as 2, where no level
  // can be removed, and 12 as 10, where none can be added.
  struct Case {
    int stored, shown;
    bool add, remove;
  } cases[] = {{1, 2, true, false}, {12, 10, false, true}, {4, 4, true, true}};
  for (const Case& c : cases) {
    CDlgPrmCalcPnt dialog(PrmRecord(c.stored));
    PrmSteps(R"([{"click": "#2"}])");
    dialog.DoModal();
    ASSERT_NE(dialog.Grid(), nullptr);
    EXPECT_EQ(dialog.Grid()->Levels(), c.shown) << c.stored;
    EXPECT_EQ(dialog.GetDlgItem(CDlgPrmCalcPnt::kAddLevel)->Enabled(), c.add) << c.stored;
    EXPECT_EQ(dialog.GetDlgItem(CDlgPrmCalcPnt::kDeleteLevel)->Enabled(), c.remove) << c.stored;
  }
  CDlgPrmCalcPnt dialog(PrmRecord(4));
  PrmSteps(R"([{"click": "#2"}])");
  dialog.DoModal();
  const char* labels[] = {" 25%Emax", " 50%Emax", " 75%Emax", "100%Emax"};
  // Row i of 4 is labelled i x 100 / 4 percent, padded to three characters: 25 gets a leading
  // space, 100 does not.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(dialog.Grid()->GetValue(i, 1), labels[i - 1]);
  auto* combo = dialog.Item<ui::TComboBox>(CDlgPrmCalcPnt::kScaleCombos[1]);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->Text(), "25");
}

}  // namespace
}  // namespace dadezuvo
