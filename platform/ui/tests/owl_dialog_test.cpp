// The OWL flavour: OK closes only over valid edits, Esc and the close box are the Cancel command,
// a response table's own entries come before its base's, and a posted message reaches only a live
// dialog.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "test_support.h"
#include "ui/application.h"
#include "ui/form_kit.h"
#include "ui/owl/controls.h"
#include "ui/owl/dialog.h"

namespace ui::testing {
namespace {

using nlohmann::json;

constexpr int kIdEdit = 101, kIdCheck = 102, kIdTabs = 103;

class TBaseOwlDlg : public owl::TDialog {
 public:
  TBaseOwlDlg() : owl::TDialog(nullptr, 500) {
    SetCaption("Диалог");
    SetClientWidth(240);
    SetClientHeight(120);
    edit = new owl::TEdit(this, 10);
    edit->SetParent(this);
    edit->SetBounds(8, 8, 80, 21);
    edit->SetId(kIdEdit);
    // The range takes 1 to 10, so the "12" in the script is refused and the "7" accepted.
    edit->SetValidator(new owl::TRangeValidator(1, 10, true));
    check = NewCheckBox(this, this, "", "Флаг", {8, 36, 0, 0});
    check->SetId(kIdCheck);
    tabs = NewControl<owl::TTabControl>(this, this, "", {100, 8, 130, 24});
    tabs->SetId(kIdTabs);
    tabs->Add("Один");
    tabs->Add("Два");
    NewButton(this, this, "", "ОК", {8, 86, 75, 25})->SetId(IDOK_CODE);
    NewButton(this, this, "", "Отмена", {90, 86, 75, 25})->SetId(IDCANCEL_CODE);
  }
  void SetupWindow() override { log.push_back("setup"); }
  // The entry is logged before the base call, which closes the dialog.
  void CmCancel() override {
    log.push_back("cancel");
    owl::TDialog::CmCancel();
  }
  void OnCheckBase() { log.push_back("base check"); }
  void EvMessage(unsigned message, long, long) override { log.push_back("message " + std::to_string(message)); }
  owl::TEdit* edit;
  TCheckBox* check;
  owl::TTabControl* tabs;
  std::vector<std::string> log;
};

class TOwnOwlDlg : public TBaseOwlDlg {
 public:
  void OnCheckOwn() { log.push_back("own check"); }
  // IsValid(false) asks without showing a message, so the state can be logged while the user is
  // still typing.
  void OnEditChange() { log.push_back(std::string("edit ") + (edit->IsValid(false) ? "valid" : "invalid")); }

 protected:
  // The body stands below the tables, since kOwnTable needs the complete class for its member
  // pointers.
  void ConnectResponses() override;
};

// It has to be defined before kOwnTable, which takes it as an argument: objects in one source file
// are initialised in the order of their definitions.
const TMessageMap<TBaseOwlDlg> kBaseTable = {{kIdCheck, TNotify::Clicked, &TBaseOwlDlg::OnCheckBase}};
// Both tables have an entry for a click on the check box, and the one given here wins.
const TMessageMap<TOwnOwlDlg> kOwnTable({{kIdCheck, TNotify::Clicked, &TOwnOwlDlg::OnCheckOwn},
                                         {kIdEdit, TNotify::Change, &TOwnOwlDlg::OnEditChange}},
                                        kBaseTable);

void TOwnOwlDlg::ConnectResponses() { kOwnTable.Connect(*this); }

class OwlDialog : public DriverTest {};

TEST_F(OwlDialog, OkClosesOnlyOverValidEditsAndTheOwnEntryComesFirst) {
  TheDriver().Load(json::parse(R"([{"type": "#101", "text": "12"}, {"click": "#102"}, {"click": "#1"},
                                   {"message": "OK"}, {"type": "#101", "text": "7"}, {"click": "#1"}])"));
  TOwnOwlDlg dlg;
  EXPECT_EQ(dlg.Execute(), 1);
  // Change is told for each character: "1" is valid, then "12" is not. The click logs "own check"
  // and no "base check". The refused OK adds nothing, and "7" replaces the text in a single
  // change.
  EXPECT_EQ(dlg.log, (std::vector<std::string>{"setup", "edit valid", "edit invalid", "own check", "edit valid"}));
  EXPECT_FALSE(TheDriver().Failed()) << TheDriver().Failure();
}

TEST_F(OwlDialog, EscAndTheCloseBoxAreTheCancelCommand) {
  TheDriver().Load(json::parse(R"([{"key": "Escape"}])"));
  TOwnOwlDlg esc;
  // Cancel ends Execute with 2, where OK gives 1.
  EXPECT_EQ(esc.Execute(), 2);
  EXPECT_EQ(esc.log.back(), "cancel");
  TheDriver().Load(json::parse(R"([{"close": true}])"));
  TOwnOwlDlg box;
  EXPECT_EQ(box.Execute(), 2);
  EXPECT_EQ(box.log.back(), "cancel");
}

TEST_F(OwlDialog, StatesSetByCodeTellNothingAndPostedMessagesReachOnlyALiveDialog) {
  auto dlg = std::make_unique<TOwnOwlDlg>();
  // Create opens the dialog without a loop of its own, and it runs SetupWindow, hence the one
  // entry "setup" in the log.
  dlg->Create();
  owl::SetCheck(*dlg->check, owl::BF_CHECKED);
  dlg->tabs->SetSel(1);
  EXPECT_TRUE(dlg->check->Checked());
  EXPECT_EQ(dlg->tabs->GetSel(), 1);
  // Neither the check nor the tab change by code left an entry, so no handler was called.
  EXPECT_EQ(dlg->log, (std::vector<std::string>{"setup"}));
  dlg->PostMessage(owl::WM_USER + 1);
  EXPECT_EQ(dlg->log.size(), 1u);  // delivered after the current input
  // Posted messages wait in a queue until this call; 1025 is WM_USER, 1024, plus 1.
  Application().ProcessMessages();
  EXPECT_EQ(dlg->log.back(), "message 1025");
  dlg->Close();  // the close box of a modeless window is its Cancel command too
  EXPECT_EQ(dlg->log.back(), "cancel");
  // Closing ends the window while the object lives on, so its log and state can still be read.
  EXPECT_FALSE(dlg->IsWindow());
  EXPECT_FALSE(dlg->Visible());
  // This message is posted to a closed dialog that is then deleted before the queue is worked off.
  // There is nothing left to compare: the test passes if the last call runs without touching the
  // deleted object.
  dlg->PostMessage(owl::WM_USER + 1);
  dlg.reset();
  Application().ProcessMessages();  // the dialog is gone: nothing is delivered
}

}  // namespace
}  // namespace ui::testing
