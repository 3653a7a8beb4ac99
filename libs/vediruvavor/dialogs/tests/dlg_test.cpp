/*
 * Drives the common dialog base class directly, without showing a window: keys, range checks,
 * number exchange, combo boxes and locking are called as methods and their effect is read from the
 * controls. A small dialog supplies the buttons and inputs the base class works on, and a
 * recording host collects the error texts and task access switches it sends out. The validity flag
 * links several tests: a failed range check clears it, a passed one sets it, and the Enter key
 * looks at it to choose between OK and Cancel.
 */
#include "vediruvavor/dialogs/dlg.h"

#include <gtest/gtest.h>

#include <vector>

#include "vediruvavor/dialogs/dialog_host.h"
#include "ui/form_kit.h"

namespace {

using vent::dialogs::TDlg;

// The host registers itself globally, so a test declares it before the dialog. Locals are
// destroyed in reverse order, which keeps the host alive for the switch back to true that the
// dialog sends as it goes away.
struct RecordingHost : vent::dialogs::DialogHost {
  RecordingHost() { vent::dialogs::SetDialogHost(this); }
  ~RecordingHost() override { vent::dialogs::SetDialogHost(nullptr); }
  // Just the range message has a text here, so an expected error is that prefix followed by the
  // bounds.
  std::string Text(int id) override { return id == 556 ? "Значение выходит за границы диапазона:" : ""; }
  void Error(const std::string& text) override { errors.push_back(text); }
  void TaskAccess(bool on) override { access.push_back(on); }
  std::vector<std::string> errors;
  std::vector<bool> access;
};

// A dialog with its three buttons and a few inputs, as the derived forms lay them out.
struct SmallDlg : TDlg {
  SmallDlg() : TDlg(nullptr) {
    pButtonOk = ui::NewButton(this, this, "pButtonOk", "OK", {0, 0, 75, 25}, ui::mrOk);
    pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {80, 0, 75, 25}, ui::mrCancel);
    pButtonHelp = ui::NewButton(this, this, "pButtonHelp", "Справка", {160, 0, 75, 25});
    edit = ui::NewControl<ui::TEdit>(this, this, "pEditA", {0, 40, 80, 21});
    check = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxA", "A", {0, 70, 80, 17});
    label = ui::NewControl<ui::TLabel>(this, this, "pLabelA", "A", {0, 90, 80, 13});
    speed = ui::NewControl<ui::TSpeedButton>(this, this, "pSpeedA", {100, 90, 20, 20});
    combo = ui::NewControl<ui::TComboBox>(this, this, "pComboA", {0, 110, 80, 21});
  }
  ui::TEdit* edit;
  ui::TCheckBox* check;
  ui::TLabel* label;
  ui::TSpeedButton* speed;
  ui::TComboBox* combo;
};

TEST(Dlg, HoldsTheHostsTaskAccessOffWhileItExists) {
  // The inner braces below end the dialog's life before the expectation, otherwise the closing
  // true would not be recorded yet.
  RecordingHost host;
  { SmallDlg dlg; }
  EXPECT_EQ(host.access, (std::vector<bool>{false, true}));
}

TEST(Dlg, FiltersTheKeysOfANumericEdit) {
  RecordingHost host;
  SmallDlg dlg;
  struct Case {
    const char* text;
    char32_t key;
    bool minus, point;
    char32_t expected;
  };
  // An expected 0 means the key is swallowed. A comma becomes a point, a second separator or minus
  // is refused, and the two flags permit minus and point. The text may grow to 8 characters: a
  // digit passes after 7 and is refused after 8, while Backspace (code 8) still passes.
  const Case cases[] = {
      {"12", ',', true, true, '.'},     {"1.2", '.', true, true, 0},  {"1,2", '.', true, true, 0},
      {"12", '-', true, true, '-'},     {"1-2", '-', true, true, 0},  {"12", '-', false, true, 0},
      {"12", '.', true, false, 0},      {"1234567", '8', true, true, '8'},
      {"12345678", '9', true, true, 0}, {"12", 'a', true, true, 0},   {"12345678", 8, true, true, 8},
  };
  for (const Case& c : cases) {
    char32_t key = c.key;
    dlg.FilterNumKey(7, key, c.minus, c.point, c.text);
    EXPECT_EQ(key, c.expected) << c.text << " " << static_cast<int>(c.key);
  }
}

TEST(Dlg, EnterPressesCancelWhenOkIsDisabledOrTheDataAreInvalid) {
  RecordingHost host;
  SmallDlg dlg;
  dlg.HandleKey(13);
  EXPECT_EQ(dlg.ModalResult(), ui::mrOk);
  // The result is cleared between the presses, so each expectation sees what its own key press
  // set.
  dlg.SetModalResult(ui::mrNone);
  dlg.bValid = 0;
  dlg.HandleKey(13);
  EXPECT_EQ(dlg.ModalResult(), ui::mrCancel);
  dlg.SetModalResult(ui::mrNone);
  dlg.bValid = 1;
  dlg.pButtonOk->SetEnabled(false);
  dlg.HandleKey(13);
  EXPECT_EQ(dlg.ModalResult(), ui::mrCancel);
}

TEST(Dlg, ARangeCheckReportsOnceAndInvalidatesUntilACheckPasses) {
  RecordingHost host;
  SmallDlg dlg;
  // The upper bound itself is in range.
  EXPECT_TRUE(dlg.CheckRange(dlg.edit, 0, 100, 100));
  EXPECT_FALSE(dlg.CheckRange(dlg.edit, 0, 100, 100.4));
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "Значение выходит за границы диапазона: 0 ... 100 ");
  EXPECT_EQ(dlg.bValid, 0);
  dlg.edit->SetText("150");
  // The integer check reads the edit's own text, 150, while the check above is given its value as
  // an argument.
  EXPECT_FALSE(dlg.CheckIntRange(dlg.edit, 1, 120));
  EXPECT_EQ(host.errors.back(), "Значение выходит за границы диапазона: 1 ... 120 ");
  EXPECT_TRUE(dlg.CheckRange(dlg.edit, 0, 100, 50));
  EXPECT_EQ(dlg.bValid, 1);
  // A saved flag silences both checks.
  dlg.nSavedValid = 1;
  EXPECT_FALSE(dlg.CheckRange(dlg.edit, 0, 100, 500));
  EXPECT_FALSE(dlg.CheckIntRange(dlg.edit, 1, 120));
  EXPECT_EQ(host.errors.size(), 2u);
}

TEST(Dlg, ARefusedNumberTakesBackTheValueOnEntry) {
  RecordingHost host;
  SmallDlg dlg;
  dlg.edit->SetText("250");
  // Reading the number on entry remembers 250, the value a later refusal restores.
  dlg.ReadNumber(*dlg.edit);
  dlg.edit->SetText("9999");
  double value = 0;
  dlg.ExchangeNumber(*dlg.edit, value, true);
  EXPECT_EQ(value, 9999);
  // 9999 is outside 0 ... 1000, so the check passes false and the exchange puts 250 back into both
  // the variable and the edit.
  dlg.ExchangeNumber(*dlg.edit, value, dlg.CheckRange(dlg.edit, 0, 1000, value));
  EXPECT_EQ(value, 250);
  EXPECT_EQ(dlg.edit->Text(), "250");
  std::int32_t n = 0;
  dlg.dEnterValue = 2.5;
  dlg.ExchangeInt(*dlg.edit, n, false);
  // The entry value 2.5 goes into an integer rounded half up to 3; rounding half to even would
  // give 2.
  EXPECT_EQ(n, 3);
}

TEST(Dlg, CombosSortByNumberAndSelectByText) {
  RecordingHost host;
  SmallDlg dlg;
  std::string text = "x";
  // With an empty list nothing can be selected, and the caller's text is cleared as well.
  EXPECT_EQ(TDlg::SelectCombo(*dlg.combo, text), -1);
  EXPECT_EQ(text, "");
  for (const char* item : {"300", "100", "200", "100 mm"}) dlg.combo->Items().Add(item);
  TDlg::SortComboByNumber(*dlg.combo);
  ASSERT_EQ(dlg.combo->Items().Count(), 4);
  // Sorting compares the leading numbers and writes them back, so "100 mm" comes out as a second
  // "100".
  EXPECT_EQ(dlg.combo->Items().Text(), "100\r\n100\r\n200\r\n300\r\n");
  text = "250";
  // 250 is not in the list, so the first item is selected and its text replaces the caller's.
  EXPECT_EQ(TDlg::SelectCombo(*dlg.combo, text), 0);
  EXPECT_EQ(text, "100");
  EXPECT_EQ(TDlg::SelectComboText(*dlg.combo, "200"), 2);
  // An item already present returns its existing index, 3; a new one is appended at 4.
  EXPECT_EQ(TDlg::AddComboItem(*dlg.combo, "300"), 3);
  EXPECT_EQ(TDlg::AddComboItem(*dlg.combo, "400"), 4);
}

TEST(Dlg, LockingADialogKeepsCancelHelpAndAPressedSpeedButton) {
  RecordingHost host;
  SmallDlg dlg;
  // The button is pressed before locking, because its down state is what keeps it enabled.
  dlg.speed->SetDown(true);
  dlg.LockDialog(&dlg, false);
  EXPECT_FALSE(dlg.pButtonOk->Enabled());
  EXPECT_TRUE(dlg.pButtonCancel->Enabled());
  EXPECT_TRUE(dlg.pButtonHelp->Enabled());
  EXPECT_FALSE(dlg.edit->Enabled());
  EXPECT_FALSE(dlg.check->Enabled());
  EXPECT_FALSE(dlg.combo->Enabled());
  EXPECT_TRUE(dlg.label->Enabled());
  EXPECT_TRUE(dlg.speed->Enabled());
}

}  // namespace
