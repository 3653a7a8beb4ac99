/*
 * Plays a scripted session in a small modal dialog with a plain and a ranged number box, and
 * checks how each treats text outside its range. The script is loaded before DoModal, which works
 * through it; texts, counters and traced messages are read once the dialog has closed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "zavizadu/forms/plain_number_combo.h"
#include "ui/driver.h"
#include "appbase/forms/dlg_base.h"
#include "ui/layout_check.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

using ui::mfc::Kind;

constexpr int kIdPlain = 1001, kIdRanged = 1002, kIdOther = 1003;
// Has to match the range set in ComboDlg and the message step of the script, word for word.
const char* const kWarning = "Значение выходит за границы диапазона 1 ... 100";

ui::mfc::DialogTemplate ComboDialog() {
  return {9001,
          "Опалубка",
          300,
          120,
          {
              {kIdPlain, Kind::ComboDropDown, ui::Rect(10, 10, 140, 31), "", 0},
              {kIdRanged, Kind::ComboDropDown, ui::Rect(150, 10, 280, 31), "", 0},
              {kIdOther, Kind::Edit, ui::Rect(10, 45, 140, 66), "", 0},
              {ui::mfc::IDOK, Kind::Button, ui::Rect(10, 85, 90, 110), "OK", 0},
              {ui::mfc::IDCANCEL, Kind::Button, ui::Rect(100, 85, 180, 110), "Отмена", 0},
          }};
}

// A range message box that takes the focus, so that the box is checked again while it is open.
class RefocusingCombo : public appbase::CNumberComboBox {
 public:
  using appbase::CNumberComboBox::CNumberComboBox;
  void ShowRangeError(const std::string& text) override {
    ++shown;
    // Checks again only on the first showing. If the box did not hold back a second message, the
    // counter would reach 2 instead of the calls nesting without end.
    if (shown == 1 && other) CheckValue(other);
    appbase::CNumberComboBox::ShowRangeError(text);
  }
  int shown = 0;
  // While this is null no second check takes place, so the test sets it before the dialog runs.
  ui::TWinControl* other = nullptr;
};

class ComboDlg : public appbase::CDlgBase {
 public:
  ComboDlg() : CDlgBase(ComboDialog()) {
    plain = Subclass(kIdPlain, new CPlainNumberComboBox(this));
    // Both boxes get the same range, yet the plain one is expected to keep any text.
    plain->SetRange("1", "100", 0, false);
    ranged = Subclass(kIdRanged, new RefocusingCombo(this));
    ranged->SetRange("1", "100", 0, false);
    ranged->SetMode(false, false);
  }
  CPlainNumberComboBox* plain;
  RefocusingCombo* ranged;
};

class ControlVariantsTest : public testing::ZavizaduTest {};

TEST_F(ControlVariantsTest, PlainComboTakesAnyTextAndTheRangeMessageShowsOnceEvenWhenCheckedAgain) {
  ComboDlg dialog;
  EXPECT_TRUE(ui::LayoutFaults(dialog).empty());
  dialog.ranged->other = dynamic_cast<ui::TWinControl*>(dialog.GetDlgItemWnd(kIdOther));
  ui::TheDriver().Load(nlohmann::json::parse(R"([
    {"type": "#1001", "text": "С~5 abc 100000"},
    {"focus": "#1003"},
    {"type": "#1002", "text": "500"},
    {"message": "OK", "text": "Значение выходит за границы диапазона 1 ... 100"},
    {"focus": "#1003"},
    {"click": "#2"}
  ])"));
  dialog.DoModal();
  EXPECT_EQ(dialog.plain->Text(), "С~5 abc 100000");
  EXPECT_EQ(dialog.ranged->shown, 1);
  EXPECT_EQ(CountTraced(kWarning), 1);

  // The ranges' integer clamp: the defaults 0 ... 999999999.
  appbase::CNumberComboBox defaults(nullptr);
  // One value below the range, one just above it and one inside; only the last passes unchanged.
  for (const auto& [in, out] : {std::pair{-5, 0}, std::pair{1000000000, 999999999}, std::pair{42, 42}}) {
    int value = in;
    defaults.ClampInt(value);
    EXPECT_EQ(value, out);
    // A value counts as in range exactly when clamping leaves it as it was.
    EXPECT_EQ(defaults.IsIntInRange(in), in == out);
  }
}

}  // namespace
}  // namespace zavizadu
