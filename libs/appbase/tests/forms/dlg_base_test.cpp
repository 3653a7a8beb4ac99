/*
 * Runs small dialogs through scripted user steps and checks how they end, ask to close, give help,
 * fill a combo box and remember their place. Each test gives its steps to the shared
 * ui::TheDriver() before the dialog runs, because the steps are played while it is open.
 * CountingDialog notes the calls that reach the virtual methods, while effects outside the dialog
 * are read from the host's call counts, the help log and the trace.
 */
#include "appbase/forms/dlg_base.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "../model/appbase_test_support.h"
#include "host/inspect.h"
#include "platform/help.h"
#include "test_dialogs.h"
#include "ui/application.h"
#include "ui/driver.h"

namespace appbase {
namespace {

using DlgBaseTest = testing::AppbaseTest;

// Both overrides record first and then hand on to CDlgBase, so an attempt is counted whatever the
// base then decides.
class CountingDialog : public CDlgBase {
 public:
  explicit CountingDialog(const std::string& topic = "2008") : CDlgBase(testing::NumberDialog(topic)) {}
  bool CanClose(bool ok) override {
    ++closeCalls;
    return CDlgBase::CanClose(ok);
  }
  void OnHelp() override {
    helped.push_back(HelpContext());
    CDlgBase::OnHelp();
  }
  int closeCalls = 0;
  std::vector<int> helped;
};

TEST_F(DlgBaseTest, AModelessDialogEndsTheLibraryWindowOnceAModalOneNever) {
  ASSERT_TRUE(BindHost());
  {
    CountingDialog modeless;
    ui::TheDriver().Load(nlohmann::json::parse(R"([{"click": "#2"}])"));
    ASSERT_TRUE(modeless.CreateModeless());
    // The counts are read while the cancelled dialog still exists, so ending it must not wait for
    // the destructor.
    EXPECT_EQ(host::inspect::AutomationCalls(38), 1);
    EXPECT_EQ(host::inspect::AutomationCalls(37), 1);
    EXPECT_FALSE(modeless.Visible());
    EXPECT_EQ(modeless.Result(), ui::mfc::IDCANCEL);
  }
  CountingDialog modal;
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"click": "#1"}])"));
  EXPECT_TRUE(modal.DoModalOk());
  // Still the one call from the modeless dialog: neither its destructor nor the whole modal run
  // has added another.
  EXPECT_EQ(host::inspect::AutomationCalls(37), 1);
}

TEST_F(DlgBaseTest, TheCloseWorkRunsOnceAndReachesTheChildPages) {
  ASSERT_TRUE(BindHost());
  CountingDialog owner, page;
  owner.AddChildDialog(&page);
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"click": "#2"}])"));
  ASSERT_TRUE(owner.CreateModeless());
  owner.Command(ui::mfc::IDOK);  // OK after Cancel
  owner.Command(ui::mfc::IDCANCEL);
  EXPECT_EQ(host::inspect::AutomationCalls(37), 1);
  // The scripted Cancel and the two direct commands each ask the owner, which makes three, yet the
  // page is asked just once.
  EXPECT_EQ(owner.closeCalls, 3);
  EXPECT_EQ(page.closeCalls, 1);
}

TEST_F(DlgBaseTest, EscAndTheCloseBoxAreCancel) {
  for (const char* step : {R"({"key": "Esc"})", R"({"close": true})"}) {
    CountingDialog dialog;
    // Push takes a single step, where Load takes an array of them.
    ui::TheDriver().Push(nlohmann::json::parse(step));
    EXPECT_EQ(dialog.DoModal(), ui::mfc::IDCANCEL) << step;
    EXPECT_EQ(dialog.closeCalls, 1) << step;
  }
}

TEST_F(DlgBaseTest, HelpTopicComesFromControlSix) {
  struct Case {
    const char* topic;
    int context;
  };
  // The topic text is read as a number; text that is no number, such as "ID_HLP", gives context 0.
  for (const Case c : {Case{"2008", 2008}, Case{"ID_HLP", 0}}) {
    CountingDialog dialog(c.topic);
    ui::TheDriver().Load(nlohmann::json::parse(R"([{"click": "#9"}, {"click": "#2"}])"));
    dialog.DoModal();
    dialog.Command(ui::mfc::ID_HELP);
    // One entry comes from the scripted click on #9, the other from the command sent after the
    // dialog had closed, so the context must outlast the run.
    EXPECT_EQ(dialog.helped, (std::vector<int>{c.context, c.context})) << c.topic;
  }
}

TEST_F(DlgBaseTest, WinHelpShowsTheDialogsTopicOrTheFailurePrompt) {
  CountingDialog dialog;
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"click": "#2"}])"));
  dialog.DoModal();
  // The help file belongs to the application and not to the dialog, so it is put back at the end
  // for the tests that follow.
  const std::string previous = ui::Application().HelpFile();
  const std::string file = (folder_ / "Lib.hlp").string();
  std::ofstream(file) << "help";
  ui::Application().SetHelpFile(file);
  platform::ClearHelpLog();
  dialog.WinHelp(12345, 1);  // the caller's data gives way to the dialog's topic
  ASSERT_EQ(platform::HelpLog().size(), 1u);
  EXPECT_EQ(platform::HelpLog()[0].file, file);
  EXPECT_EQ(platform::HelpLog()[0].command, 1u);
  EXPECT_EQ(platform::HelpLog()[0].topic, "2008");
  ui::Application().SetHelpFile((folder_ / "missing.hlp").string());
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"message": "OK"}])"));
  dialog.WinHelp(0, 1);
  // The failed start adds no entry to the log; it shows a prompt instead, which the loaded
  // "message" step answers.
  EXPECT_EQ(platform::HelpLog().size(), 1u);
  EXPECT_TRUE(Traced("Не удалось запустить справку."));
  ui::Application().SetHelpFile(previous);
}

TEST_F(DlgBaseTest, SelectComboValueFindsNumbersUnlessExactOnly) {
  CountingDialog dialog;
  auto* combo = dialog.Item<ui::TComboBox>(testing::kIdCombo);
  for (const char* item : {"1", "2.5", "4"}) combo->Items().Add(item);
  std::string text = "2,50";
  // "2,50" is not the text of any item, but as a number it equals "2.5", the item at 1. The
  // caller's string is rewritten to the item's spelling.
  EXPECT_EQ(CDlgBase::SelectComboValue(combo, text, false, false, false), 1);
  EXPECT_EQ(text, "2.5");
  EXPECT_EQ(combo->ItemIndex(), 1);

  combo->SetItemIndex(-1);
  text = "2,50";
  // With exact matching only, "2,50" finds nothing: the selection is cleared and the text is shown
  // as it was given.
  EXPECT_EQ(CDlgBase::SelectComboValue(combo, text, false, false, true), -1);
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "2,50");

  text = "4";
  EXPECT_EQ(dialog.SelectComboValueById(testing::kIdCombo, text, true, false, false), 2);
  EXPECT_EQ(combo->Text(), "4");  // set as text even though found
  text = "7";
  // There are items 0 to 2, so index 3 means that the missing "7" was appended.
  EXPECT_EQ(CDlgBase::SelectComboValue(combo, text, false, true, false), 3);

  combo->SetItemIndex(-1);
  std::string kept = "kept";
  // Both bad indexes return false, but -1 leaves the caller's string alone while an index past the
  // end empties it.
  EXPECT_FALSE(CDlgBase::GetComboItemText(combo, kept, -1));
  EXPECT_EQ(kept, "kept");
  EXPECT_FALSE(CDlgBase::GetComboItemText(combo, kept, combo->Items().Count()));
  EXPECT_EQ(kept, "");
}

TEST_F(DlgBaseTest, MinimisingAndMovingAreRecordedAndTraced) {
  CountingDialog dialog;
  dialog.SetBounds(100, 100, 300, 200);
  dialog.ShowMinimized(true, true);
  EXPECT_EQ(dialog.ShowCommand(), ui::mfc::SW_SHOWMINIMIZED);
  // The bottom edge stays put: it was at 100 + 200 = 300, and the minimised height of 80 puts the
  // top at 300 - 80 = 220.
  EXPECT_EQ(dialog.Top(), 220);
  EXPECT_EQ(dialog.Top() + dialog.Height(), 300);
  dialog.ShowMinimized(false, false);
  EXPECT_EQ(dialog.ShowCommand(), ui::mfc::SW_SHOWNORMAL);
  EXPECT_TRUE(Traced("dialog 9001 minimised"));
  EXPECT_TRUE(Traced("dialog 9001 moved to 100,220 300x80"));
  EXPECT_TRUE(Traced("dialog 9001 moved to 100,100 300x200"));
}

TEST_F(DlgBaseTest, ADialogShownAgainStandsWhereItStoodBeforeMinimising) {
  // Each step in the drawing shrinks the minimised window; shown again, it is as before, however often.
  CountingDialog dialog;
  dialog.SetBounds(100, 100, 300, 200);
  for (int step = 0; step < 3; ++step) {
    dialog.ShowMinimized(true, true);
    dialog.ShowMinimized(false, true);
    EXPECT_EQ(std::vector<int>({dialog.Left(), dialog.Top(), dialog.Width(), dialog.Height()}),
              std::vector<int>({100, 100, 300, 200}))
        << "after step " << step;
  }
  // Minimised twice before it is shown, the first placement still comes back.
  dialog.ShowMinimized(true, true);
  // The second call finds the window already shrunk and must not take that box as the one to
  // return to.
  dialog.ShowMinimized(true, false);
  dialog.ShowMinimized(false, false);
  EXPECT_EQ(dialog.Top(), 100);
  EXPECT_EQ(dialog.Height(), 200);
  // Moved while shown, the dialog stays where it was put.
  dialog.SetBounds(40, 50, 300, 200);
  // Minimising from the shown state records the place anew, so (40, 50) replaces the earlier (100,
  // 100).
  dialog.ShowMinimized(true, false);
  dialog.ShowMinimized(false, false);
  EXPECT_EQ(dialog.Left(), 40);
  EXPECT_EQ(dialog.Top(), 50);
}

}  // namespace
}  // namespace appbase
