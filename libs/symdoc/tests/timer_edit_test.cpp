#include "symdoc/forms/timer_edit.h"

#include <gtest/gtest.h>

#include "ui/timer.h"

namespace symdoc {
namespace {

// Types a text as the owning dialog sees it: every change restarts the count.
void Type(CTimerEdit& edit, const std::string& text) {
  edit.SetText(text);
  edit.Restart();
}

// Ticks the edit's own timer n times.
void Ticks(CTimerEdit& edit, int n) {
  for (int i = 0; i < n; ++i) edit.Timer()->Tick();
}

class TimerEditTest : public ::testing::Test {
 protected:
  TimerEditTest() : edit(nullptr) {
    edit.m_nMin = 20;
    edit.m_nMax = 160;
    edit.m_nTimer = edit.SetTimer(CTimerEdit::kTimerId, CTimerEdit::kTimerPeriod);
    edit.m_nDelay = CTimerEdit::kDefaultDelay;
  }
  CTimerEdit edit;
};

TEST_F(TimerEditTest, APauseClampsIntoTheRangeAndSelectsTheText) {
  struct Case {
    const char* typed;
    const char* shown;
    bool selected;
  } cases[] = {{"5", "20", true}, {"300", "160", true}, {"abc", "20", true}, {"90", "90", false}};
  for (const Case& c : cases) {
    Type(edit, c.typed);
    edit.SetSelStart(1);
    edit.SetSelLength(0);
    Ticks(edit, 10);
    EXPECT_EQ(edit.Text(), c.typed) << "the tenth tick is 1000 ms: not yet past the delay";
    Ticks(edit, 1);
    EXPECT_EQ(edit.Text(), c.shown) << c.typed;
    EXPECT_EQ(edit.SelLength() == static_cast<int>(edit.Text().size()), c.selected) << c.typed;
    EXPECT_FALSE(edit.m_bArmed);
  }
}

TEST_F(TimerEditTest, KeystrokesFasterThanTheDelayPutTheClampOff) {
  Type(edit, "5");
  for (int key = 0; key < 5; ++key) {
    Ticks(edit, 10);
    Type(edit, "5");
  }
  EXPECT_EQ(edit.Text(), "5");
  // Another timer's message, and an unarmed edit, change nothing.
  edit.OnTimerMessage(7);
  Ticks(edit, 11);
  EXPECT_EQ(edit.Text(), "20");
  edit.SetText("1");
  Ticks(edit, 20);
  EXPECT_EQ(edit.Text(), "1");
}

}  // namespace
}  // namespace symdoc
