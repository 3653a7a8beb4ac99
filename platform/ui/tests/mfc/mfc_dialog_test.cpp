/*
 * A dialog built from a layout table is run both modally and modelessly to check its data
 * exchange, its commands, its timer and its window state. SizeDialog copies its members to the
 * controls at the start, and OK copies them back through the same DoDataExchange, where a bad
 * value shows a message and keeps the dialog open. Its counters tell how often each handler ran.
 * Modal tests queue their steps before DoModal, whereas the modeless one applies each step itself,
 * having no loop to do so.
 */
#include "ui/mfc/dialog.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../test_support.h"
#include "ui/checkbox.h"
#include "ui/layout_check.h"
#include "ui/timer.h"
#include "ui/updown.h"

namespace ui::mfc {
namespace {

using MfcDialogTest = testing::DriverTest;

constexpr int kIdCount = 1001, kIdSpin = 1002, kIdWidth = 1003, kIdName = 1004, kIdFlag = 1005, kIdTimer = 7;

DialogTemplate Layout() {
  return {9001,
          "Размеры",
          260,
          140,
          {
              {kIdCount, Kind::Edit, Rect(10, 10, 80, 31), "3", 0},
              {kIdSpin, Kind::Spin, Rect(80, 10, 96, 31), "", kAutoBuddy},
              {kIdWidth, Kind::Edit, Rect(110, 10, 200, 31), "", 0},
              {kIdName, Kind::Edit, Rect(10, 45, 200, 66), "", 0},
              {kIdFlag, Kind::CheckBox, Rect(10, 75, 200, 95), "Флаг", kPushLike},
              {IDOK, Kind::Button, Rect(10, 105, 90, 130), "OK", 0},
              {IDCANCEL, Kind::Button, Rect(100, 105, 180, 130), "Отмена", 0},
          }};
}

// Exchanges an int in 1..10, a real and a text, and counts its own notifications.
class SizeDialog : public CDialog {
 public:
  SizeDialog() : CDialog(Layout()) {}
  int count = 2;
  double width = 12.5;
  std::string name = "A";
  int flag = 1;
  int inits = 0, cancels = 0, flagClicks = 0, ticks = 0;
  bool flagRunsProcess = false;  // the push-like flag starts a process and unchecks itself at its end

 protected:
  bool OnInitDialog() override {
    ++inits;
    // This writes the members over the layout's texts: the count field starts at 2, not at the "3"
    // of the layout.
    UpdateData(false);
    SetTimer(kIdTimer, 250);
    return true;
  }
  void OnCancel() override {
    ++cancels;
    CDialog::OnCancel();
  }
  bool OnCommand(int id) override {
    // The comparison adds 1 for the flag's id and 0 for others.
    flagClicks += id == kIdFlag;
    // The box is cleared from inside its own click. CheckDlgButton sends no command, so this does
    // not call OnCommand again.
    if (id == kIdFlag && flagRunsProcess && IsDlgButtonChecked(kIdFlag) != 0) CheckDlgButton(kIdFlag, 0);
    return id == kIdFlag;
  }
  void OnTimer(int id) override { ticks += id == kIdTimer; }
  void DoDataExchange(CDataExchange& dx) override {
    DDX_Text(dx, kIdCount, count);
    // The range check has to follow the exchange of the same value, since it tests the member:
    // with "12" typed, a check placed first would still see the old 2 and pass.
    DDV_MinMaxInt(dx, count, 1, 10);
    DDX_Text(dx, kIdWidth, width);
    DDX_Text(dx, kIdName, name);
    DDX_Check(dx, kIdFlag, flag);
  }
};

TEST_F(MfcDialogTest, ControlsComeFromTheLayoutAndAreReachedById) {
  SizeDialog dialog;
  EXPECT_TRUE(LayoutFaults(dialog).empty());
  EXPECT_EQ(dialog.ControlIds().size(), 7u);
  EXPECT_EQ(dialog.GetDlgItemText(kIdFlag), "Флаг");
  EXPECT_EQ(dialog.Item<TUpDown>(kIdSpin)->Associate(), dialog.GetDlgItem(kIdCount));
  EXPECT_TRUE(dialog.GetDlgItem(kIdCount)->Name().empty());
  // The controls exist once the constructor has run, so they can be read and set without showing
  // the dialog.
  dialog.CheckDlgButton(kIdFlag, 1);  // quietly, as CheckDlgButton does
  EXPECT_EQ(dialog.IsDlgButtonChecked(kIdFlag), 1);
  EXPECT_EQ(dialog.flagClicks, 0);
}

TEST_F(MfcDialogTest, OkRunsTheExchangeAndAFailedValueKeepsTheDialogOpen) {
  SizeDialog dialog;
  // The first OK stops at 12, outside 1 to 10. The second gets past the count of 4 and stops at
  // "2,5", as a comma is not taken as the decimal point. The third finds all values good and
  // closes.
  TheDriver().Load(nlohmann::json::parse(R"([
    {"type": "#1001", "text": "12"},
    {"click": "#1"},
    {"message": "OK", "text": "Введите целое число в диапазоне от 1 до 10."},
    {"type": "#1003", "text": "2,5"},
    {"type": "#1001", "text": "4"},
    {"click": "#1"},
    {"message": "OK", "text": "Введите число."},
    {"type": "#1003", "text": "7.25"},
    {"type": "#1004", "text": "Б"},
    {"click": "#1005"},
    {"click": "#1"}
  ])"));
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.inits, 1);
  EXPECT_EQ(dialog.count, 4);
  EXPECT_EQ(dialog.width, 7.25);
  EXPECT_EQ(dialog.name, "Б");
  // The flag starts at 1, so the single click clears it.
  EXPECT_EQ(dialog.flag, 0);
  EXPECT_EQ(dialog.flagClicks, 1);
  EXPECT_EQ(TheDriver().Pending(), 0u);
}

TEST_F(MfcDialogTest, CheckingAButtonThatUnchecksItselfClicksItOnce) {
  SizeDialog dialog;
  // The box must start unchecked, or the first check step would have nothing to click.
  dialog.flag = 0;
  dialog.flagRunsProcess = true;
  // After the first click the box is unchecked again. A step that clicked until the box stayed
  // checked would raise the count above 2.
  TheDriver().Load(nlohmann::json::parse(R"([{"check": "#1005"}, {"check": "#1005"}, {"click": "#1"}])"));
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.flagClicks, 2);  // one process for each step
  EXPECT_EQ(dialog.flag, 0);
  EXPECT_EQ(TheDriver().Pending(), 0u);
}

TEST_F(MfcDialogTest, EscTheCloseBoxAndCancelAllRunOnCancel) {
  for (const char* step : {R"({"key": "Esc"})", R"({"close": true})", R"({"click": "#2"})"}) {
    // A new dialog for each step keeps the count of cancels separate.
    SizeDialog dialog;
    TheDriver().Push(nlohmann::json::parse(step));
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << step;
    EXPECT_EQ(dialog.cancels, 1) << step;
  }
}

TEST_F(MfcDialogTest, AModelessDialogTakesStepsAndItsTimerTicks) {
  SizeDialog dialog;
  ASSERT_TRUE(dialog.Create());
  // A second Create on a living window is refused.
  EXPECT_FALSE(dialog.Create());
  EXPECT_TRUE(dialog.Visible());
  ASSERT_NE(dialog.TimerControl(kIdTimer), nullptr);
  TheDriver().Load(nlohmann::json::parse(R"([{"timer": "Timer7", "ticks": 3}, {"click": "#2"}])"));
  EXPECT_TRUE(TheDriver().ApplyNextStep(dialog));
  EXPECT_EQ(dialog.ticks, 3);
  dialog.KillTimer(kIdTimer);
  EXPECT_FALSE(dialog.TimerRunning(kIdTimer));
  EXPECT_TRUE(TheDriver().ApplyNextStep(dialog));
  EXPECT_FALSE(dialog.Visible());
  // Cancel destroys the window but not the object, so its result can still be read below.
  EXPECT_FALSE(dialog.IsWindow());
  EXPECT_EQ(dialog.Result(), IDCANCEL);
}

TEST_F(MfcDialogTest, IconsAndWindowStateAreRecorded) {
  SizeDialog dialog;
  dialog.SetIcon(1034, false);
  dialog.SetButtonIcon(IDOK, 1040);
  dialog.SetButtonIcon(4242, 1041);  // no such button
  EXPECT_EQ(dialog.Icon(false), 1034);
  EXPECT_EQ(dialog.ButtonIcon(IDOK), 1040);
  EXPECT_EQ(dialog.ButtonIcon(4242), 0);
  dialog.ShowWindow(SW_SHOWMINIMIZED);
  EXPECT_EQ(dialog.WindowState(), wsMinimized);
  dialog.MoveWindow(Rect(5, 6, 105, 56));
  EXPECT_EQ(dialog.Left(), 5);
  // MoveWindow takes edges, not a size: 5 to 105 and 6 to 56 give 100x50.
  EXPECT_EQ(trace.back(), "dialog 9001 moved to 5,6 100x50");
}

}  // namespace
}  // namespace ui::mfc
