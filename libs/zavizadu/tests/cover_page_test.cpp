/*
 * Checks the cover page dialogs against a caller-owned array of integers: Create binds the array,
 * the controls show its values, and reads or clicks write back into it. The first test covers
 * typed text that is out of range or not a number, the second a switch that stores its state and
 * redraws the preview on click. The third drives mouse moves and timer ticks by hand to see which
 * tip window is showing. Pages and previews are found through current-object accessors, so the
 * objects' lifetimes within a test matter.
 */
#include <gtest/gtest.h>

#include "zavizadu/forms/cover_page.h"
#include "zavizadu/forms/dlg_base_lib.h"
#include "zavizadu/forms/frame_pages.h"
#include "zavizadu/forms/insert_mode_page.h"
#include "appbase/forms/tip_wnd.h"
#include "ui/layout_check.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

using ui::mfc::Kind;

ui::mfc::DialogTemplate CoverFrame() {
  return {8042, "Армирование", 420, 120, {{ui::mfc::IDCANCEL, Kind::Button, ui::Rect(10, 80, 90, 105), "Выход", 0}}};
}

// Registers itself as the current preview for its lifetime and counts only the refreshes with
// sections; the other overrides do nothing or return 0. Declared ahead of the page in a test, it
// is destroyed after it.
struct CountingPreview : IPreviewPage {
  CountingPreview() { CurrentPreviewPage() = this; }
  ~CountingPreview() override { CurrentPreviewPage() = nullptr; }
  void RebuildIfPending() override {}
  void RefreshWithSections() override { ++refreshes; }
  void RefreshWithoutSections() override {}
  int GetView() const override { return 0; }
  void SetView(int) override {}
  void EnableControls(bool, int) override {}
  dt::reference MakeInsertGroup(double&, double&, double&, double&, int) override { return 0; }
  int refreshes = 0;
};

class CoverPageTest : public testing::ZavizaduTest {};

TEST_F(CoverPageTest, ValuesOutsideTheListStandAndReadBackClamped) {
  CDlgBaseLib frame(CoverFrame());
  CDlgChProtect page;
  EXPECT_EQ(page.ReadValues(), nullptr) << "nothing bound yet";
  // 12 is not among the eight list items, so it appears as plain text with index -1, while 25 is
  // found and selected.
  std::int32_t values[2] = {12, 25};
  page.Create(frame, values, 0, 8021);
  EXPECT_EQ(CurrentCoverPage(), &page);
  EXPECT_TRUE(ui::LayoutFaults(page).empty());
  auto* first = page.Item<ui::TComboBox>(CDlgChProtect::kFirst);
  auto* second = page.Item<ui::TComboBox>(CDlgChProtect::kSecond);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->Text(), "12");
  EXPECT_EQ(first->ItemIndex(), -1);
  EXPECT_EQ(second->Items()[second->ItemIndex()], "25");
  EXPECT_EQ(first->Items().Count(), 8);
  EXPECT_EQ(page.ButtonIcon(CDlgChProtect::kSecondIcon), 8021);
  EXPECT_EQ(page.ButtonIcon(CDlgChProtect::kFirstIcon), CDlgChProtect::kFirstDefaultIcon);

  // Reading limits a number to -1000..1000: 2000 gives 1000, -3000 gives -1000, -5 passes
  // unchanged, and text without a number gives 0.
  for (const auto& [typed, read] : {std::pair{"2000", 1000}, std::pair{"-5", -5}, std::pair{"-3000", -1000},
                                    std::pair{"abc", 0}}) {
    page.SetSecondValue(0);
    first->SetText(typed);
    ASSERT_EQ(page.ReadValues(), values);
    EXPECT_EQ(values[0], read) << typed;
  }
  first->SetText("12");
  page.ReadValues();
  EXPECT_EQ(values[0], 12);
  EXPECT_EQ(page.GetBotFlag(), 0);
}

TEST_F(CoverPageTest, TheMeshBottomSwitchIsWrittenAtOnceAndRedraws) {
  CountingPreview preview;
  CDlgBaseLib frame(CoverFrame());
  CDlgChProtect2 page;
  // The third value is the switch: any nonzero such as 3 reads as on, and the first click replaces
  // it with plain 0 or 1.
  std::int32_t values[3] = {25, 10, 3};
  page.Create(frame, values);
  EXPECT_EQ(page.GetBotFlag(), 1);
  EXPECT_TRUE(ui::LayoutFaults(page).empty());
  EXPECT_EQ(page.ButtonIcon(CDlgChProtect2::kBot), CDlgChProtect2::kBotOnIcon);
  // Setting the check state does not run the handler, so each pass calls it too: on to off, then
  // off to on, one refresh each.
  for (int click = 0; click < 2; ++click) {
    page.CheckDlgButton(CDlgChProtect2::kBot, page.GetBotFlag() ? 0 : 1);
    page.OnBotClicked();
  }
  EXPECT_EQ(page.GetBotFlag(), 1);
  EXPECT_EQ(values[2], 1) << "the switch's state, on again";
  EXPECT_EQ(preview.refreshes, 2);
  page.CheckDlgButton(CDlgChProtect2::kBot, 0);
  page.OnBotClicked();
  EXPECT_EQ(values[2], 0);
  EXPECT_EQ(page.ButtonIcon(CDlgChProtect2::kBot), CDlgChProtect2::kBotOffIcon);
}

TEST_F(CoverPageTest, ItsTipsShowOverTheIconsAndHideTheInsertionModePagesTip) {
  CDlgBaseLib frame(CoverFrame());
  CDlgChSldToCad modes;
  modes.Place(frame, 0, 0);
  CDlgChProtect page;
  std::int32_t values[2] = {25, 40};
  page.Create(frame, values, 0, 0);
  appbase::CTipWnd* tip = page.TipWnd();
  ASSERT_NE(tip, nullptr);
  ASSERT_NE(modes.TipWnd(), nullptr);
  EXPECT_EQ(tip->Entries().size(), 2u) << "both icons have their tips";
  const ui::TControl* icon = page.GetDlgItem(CDlgChProtect::kFirstIcon);
  ASSERT_NE(icon, nullptr);
  // The page's controls stand on its child window, which takes the move.
  ASSERT_NE(page.ChildWindow(), nullptr);
  page.ChildWindow()->MouseMove(ui::TShiftState(), icon->Left() + 3, icon->Top() + 3);
  // The delay timer is fired directly, so the tip appears without waiting.
  tip->OnTimer(appbase::CTipWnd::kDelayTimer);
  EXPECT_TRUE(tip->Visible());
  EXPECT_EQ(tip->CurrentId(), CDlgChProtect::kFirstIcon);

  ui::TPoint point{10, 10};
  modes.TipWnd()->ShowTipAt(point, "Способ вставки", true, false, false);
  modes.TipWnd()->OnTimer(appbase::CTipWnd::kDelayTimer);
  ASSERT_TRUE(modes.TipWnd()->Visible());
  // This move goes to the page itself, not its child window, and must hide the other page's tip.
  page.MouseMove(ui::TShiftState(), icon->Left() + 3, icon->Top() + 3);
  EXPECT_FALSE(modes.TipWnd()->Visible()) << "one tip at a time";
}

}  // namespace
}  // namespace zavizadu
