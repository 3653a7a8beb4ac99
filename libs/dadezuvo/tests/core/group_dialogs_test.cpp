/*
 * Checks two small dialogs, the angle steps and the distances, for what reaches the caller's
 * record on OK and what stays untouched on Cancel. Each test loads its steps into the shared
 * driver just before it shows the dialog that plays them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "dadezuvo_host_test.h"
#include "dadezuvo/forms/angle_steps_dlg.h"
#include "dadezuvo/forms/dim_settings_dlg.h"
#include "ui/driver.h"

namespace dadezuvo {
namespace {

using GroupDialogsTest = testing::DadezuvoHostTest;

void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }

TEST_F(GroupDialogsTest, AngleStepsConfirmedGoBackIntoTheRecord) {
  // The typed 45 and 30 must replace both a step and its backup. The last two values, 1 and 10,
  // have no step of their own and must come through unchanged.
  CAngleSteps steps{90, 90, 0, 90, 90, 0, 1, 10};
  Steps(R"([{"type": "#9001", "text": "45"}, {"type": "#9085", "text": "30"}, {"click": "#1"}])");
  ASSERT_TRUE(ShowAngleSteps(steps));
  EXPECT_EQ(steps.nAngStepObj, 45);
  EXPECT_EQ(steps.nAngStepObjBak, 45);
  EXPECT_EQ(steps.nAngStepLine, 30);
  EXPECT_EQ(steps.nAngStepLineBak, 30);
  EXPECT_EQ(steps.nDimCmm, 10);
  EXPECT_EQ(steps.bUseHotPoint, 1);
}

TEST_F(GroupDialogsTest, AnUnusedObjectStepShowsItsBackupDisabledAndStaysOff) {
  // An object step of 0 means it is off. The box then shows the backup 30 greyed, and OK must not
  // take that shown 30 for the step.
  CAngleSteps steps{0, 30, 1, 90, 90, 0, 1, 10};
  CDlgAngSet dialog(steps);
  Steps(R"([{"click": "#1"}])");
  ASSERT_TRUE(dialog.DoModalOk());
  EXPECT_EQ(dialog.GetDlgItemText(CDlgAngSet::kEditObj), "30");
  EXPECT_FALSE(dialog.GetDlgItem(CDlgAngSet::kEditObj)->Enabled());
  EXPECT_EQ(dialog.Steps().nAngStepObj, 0);
  EXPECT_EQ(dialog.Steps().nAngStepObjBak, 30);
}

TEST_F(GroupDialogsTest, DistancesOnOkGoToTheSettingsAndTheCallerInItsOrder) {
  CGroupParams settings;
  settings.nAx = 500;
  settings.nBy = 500;
  settings.nCrow = 1500;
  settings.nDlmp = 0;
  // Values unlike those of the settings, so that a write to the record on Cancel would be seen.
  GroupDistances record{1, 2, 3, 4};
  Steps(R"([{"type": "#9000", "text": "600"}, {"type": "#9002", "text": "1200"}, {"type": "#9003", "text": "250"},
            {"click": "#2"}])");
  EXPECT_FALSE(ShowDimSettings(settings, record));
  EXPECT_EQ(settings.nAx, 500);
  EXPECT_EQ(settings.nCrow, 1500);
  EXPECT_EQ(record, (GroupDistances{1, 2, 3, 4}));

  Steps(R"([{"type": "#9000", "text": "600"}, {"type": "#9002", "text": "1200"}, {"type": "#9003", "text": "250"},
            {"click": "#1"}])");
  ASSERT_TRUE(ShowDimSettings(settings, record));
  EXPECT_EQ(settings.nAx, 600);
  // No step types into this box, so 500 stays; the record below gets the same 500 in place of its
  // 2, which shows that the boxes start from the settings and not from the record.
  EXPECT_EQ(settings.nBy, 500);
  EXPECT_EQ(settings.nCrow, 1200);
  EXPECT_EQ(settings.nDlmp, 250);
  EXPECT_EQ(record, (GroupDistances{600, 500, 250, 1200}));  // A, B, D, C
}

}  // namespace
}  // namespace dadezuvo
