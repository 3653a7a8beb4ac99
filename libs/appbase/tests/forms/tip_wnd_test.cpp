#include "appbase/forms/tip_wnd.h"

#include <gtest/gtest.h>

#include "../model/appbase_test_support.h"
#include "test_dialogs.h"
#include "ui/mfc/tooltip_ctrl.h"

namespace appbase {
namespace {

using TipTest = testing::AppbaseTest;
using testing::Kind;

constexpr int kIdTipped1 = 1020, kIdTipped2 = 1021, kIdField = 1022;
constexpr int kTextTip1 = 9301, kTextTip2 = 9302, kTextField = 9303;

class TipDialog : public CDlgBase2 {
 public:
  TipDialog()
      : CDlgBase2({9004, "Подсказки", 400, 200,
                   {{kIdTipped1, Kind::Button, ui::Rect(10, 10, 110, 40), "Первая", 0},
                    {kIdTipped2, Kind::Button, ui::Rect(120, 10, 220, 40), "Вторая", 0},
                    {kIdField, Kind::Edit, ui::Rect(10, 60, 390, 81), "", 0}}}) {
    first = Subclass(kIdTipped1, new CTipButton(this));
    second = Subclass(kIdTipped2, new CTipButton(this));
  }
  void Open() {
    EnableOwnTips(true);
    SetButtonOwnTip(kTextTip1, 0, nullptr, first, true);
    SetButtonOwnTip(kTextTip2, 0, nullptr, second, true);
    TipWnd()->AddTip("Поле", this, kIdField);
  }
  CTipButton* first;
  CTipButton* second;
};

class TipFixture : public TipTest {
 protected:
  void SetUp() override {
    TipTest::SetUp();
    module_.strings[kTextTip1] = "Первая кнопка";
    module_.strings[kTextTip2] = "Вторая кнопка";
    module_.strings[kTextField] = "Поле";
  }
};

TEST_F(TipFixture, ATipShowsAfterItsDelayAndHidesAfterFiveSeconds) {
  TipDialog dialog;
  dialog.Open();
  testing::ExpectNoLayoutFaults(dialog);
  CTipWnd& tip = *dialog.TipWnd();
  ASSERT_TRUE(tip.Created());
  dialog.MouseMove(ui::TShiftState(), 100, 70);  // over the field
  EXPECT_TRUE(tip.TimerRunning(CTipWnd::kDelayTimer));
  EXPECT_EQ(tip.TimerInterval(CTipWnd::kDelayTimer), CTipWnd::kDelay);
  EXPECT_FALSE(tip.Visible());
  tip.OnTimer(CTipWnd::kDelayTimer);
  EXPECT_TRUE(tip.Visible());
  EXPECT_EQ(tip.ShowState(), 2);
  EXPECT_EQ(tip.CurrentText(), "Поле");
  EXPECT_EQ(tip.TimerInterval(CTipWnd::kHideTimer), CTipWnd::kHideAfter);
  tip.OnTimer(CTipWnd::kHideTimer);
  EXPECT_FALSE(tip.Visible());
  EXPECT_FALSE(tip.TipsEnabled());
  dialog.MouseMove(ui::TShiftState(), 101, 70);  // still the field: no tip until the mouse leaves tips
  EXPECT_FALSE(tip.TimerRunning(CTipWnd::kDelayTimer));
  dialog.MouseMove(ui::TShiftState(), 300, 150);  // a place without one
  EXPECT_TRUE(tip.TipsEnabled());
}

TEST_F(TipFixture, FromTippedButtonToTippedButtonTheDelayIsOneMillisecond) {
  TipDialog dialog;
  dialog.Open();
  CTipWnd& tip = *dialog.TipWnd();
  dialog.first->MouseMove(ui::TShiftState(), 50, 15);
  EXPECT_EQ(tip.TimerInterval(CTipWnd::kDelayTimer), 1u);  // the last registered control was the field
  tip.OnTimer(CTipWnd::kDelayTimer);
  EXPECT_EQ(tip.CurrentText(), "Первая кнопка");
  dialog.second->MouseMove(ui::TShiftState(), 50, 15);
  EXPECT_EQ(tip.TimerInterval(CTipWnd::kDelayTimer), 1u);
  EXPECT_FALSE(tip.Visible());
  dialog.second->MouseMove(ui::TShiftState(), 2, 15);  // within 4 px of the border
  EXPECT_FALSE(tip.Visible());
  dialog.second->MouseDown(ui::mbLeft, ui::TShiftState(ui::ssLeft), 50, 15);
  EXPECT_FALSE(tip.Visible());
}

TEST_F(TipFixture, ATipNearTheRightEdgeEndsSixPixelsBeforeTheUsableWidth) {
  TipDialog dialog;
  dialog.Open();
  CTipWnd& tip = *dialog.TipWnd();
  tip.ResetTip();
  ui::TPoint point{395, 70};
  tip.ShowTipAt(point, "Длинная подсказка у края", true, false, false);
  tip.OnTimer(CTipWnd::kDelayTimer);
  ASSERT_TRUE(tip.Visible());
  EXPECT_EQ(tip.Left() + tip.Width(), tip.UsableWidth() - 6);
  EXPECT_GE(tip.Top(), 0);
  EXPECT_LE(tip.Top() + tip.Height(), tip.UsableHeight());
}

TEST_F(TipFixture, TheTooltipControlIsActivatedOnceAndRelaysMoves) {
  TipDialog dialog;
  dialog.DoModal();  // no steps: cancelled at once, initialised all the same
  ASSERT_NE(dialog.ToolTip(), nullptr);
  dialog.SetButtonTip(kTextTip1, 7, kIdTipped1);
  EXPECT_EQ(dialog.ButtonIcon(kIdTipped1), 7);
  EXPECT_FALSE(dialog.ToolTip()->Active());
  dialog.first->MouseMove(ui::TShiftState(), 50, 15);
  EXPECT_TRUE(dialog.ToolTip()->Active());
  EXPECT_EQ(dialog.ToolTip()->ShownText(), "Первая кнопка");
}

}  // namespace
}  // namespace appbase
