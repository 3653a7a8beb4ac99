#include "appbase/forms/progress_dlg.h"

#include <gtest/gtest.h>

#include "../model/appbase_test_support.h"
#include "test_dialogs.h"
#include "ui/progressbar.h"

namespace appbase {
namespace {

constexpr int kCaptionLoading = 9263;

class ProgressTest : public testing::AppbaseTest {
 protected:
  void SetUp() override {
    AppbaseTest::SetUp();
    module_.strings[kCaptionLoading] = "Загрузка ...";
  }
  void TearDown() override {
    CloseProgress();
    SetProgressResource(kDadezuvoProgress);
    AppbaseTest::TearDown();
  }
};

TEST_F(ProgressTest, TheCaptionFollowsThePercentageInStepsAboveOnePointOne) {
  OpenProgress(200, kCaptionLoading);
  CDlgProgress& dialog = *CurrentProgress();
  testing::ExpectNoLayoutFaults(dialog);
  EXPECT_FALSE(dialog.Visible());
  std::vector<int> changedAt;
  std::string caption = dialog.Caption();
  for (int step = 1; step <= 10; ++step) {
    StepProgress();
    if (dialog.Caption() != caption) changedAt.push_back(step);
    caption = dialog.Caption();
  }
  EXPECT_TRUE(dialog.Visible());
  EXPECT_EQ(changedAt, (std::vector<int>{1, 4, 7, 10}));
  EXPECT_EQ(dialog.Caption(), "Загрузка ... 5%");
}

TEST_F(ProgressTest, AStepWithoutStartRunsAHundredAndStepsPastTheEndStayThere) {
  CDlgProgress dialog;
  dialog.Step();
  EXPECT_TRUE(dialog.Started());
  EXPECT_EQ(dialog.Bar().Max(), 100);
  EXPECT_EQ(dialog.Bar().Position(), 0);
  dialog.Start(2, kCaptionLoading);
  for (int i = 0; i < 4; ++i) dialog.Step();
  EXPECT_EQ(dialog.Bar().Position(), 2);
  EXPECT_EQ(dialog.Caption(), "Загрузка ... 100%");
}

TEST_F(ProgressTest, ALongRunKeepsItsWholeRange) {
  OpenProgress(70000, kCaptionLoading);
  EXPECT_EQ(CurrentProgress()->Bar().Max(), 70000);  // not 70000 & 0xFFFF
  StepProgress();
  OpenProgress(10, 0);  // replaces the open one
  EXPECT_EQ(CurrentProgress()->Bar().Max(), 10);
  CloseProgress();
  EXPECT_EQ(CurrentProgress(), nullptr);
  StepProgress();  // nothing open: nothing happens
  CloseProgress();
}

TEST_F(ProgressTest, DistribusBarStartsAgainPastItsEnd) {
  SetProgressResource(kDistribuProgress);
  OpenProgress(3, 0);
  CDlgProgress& dialog = *CurrentProgress();
  EXPECT_EQ(dialog.TemplateId(), 1003);
  EXPECT_NE(dialog.GetDlgItem(1004), nullptr);
  std::vector<int> positions;
  for (int i = 0; i < 5; ++i) {
    StepProgress();
    positions.push_back(dialog.Bar().Position());
  }
  EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 0, 1}));
}

}  // namespace
}  // namespace appbase
