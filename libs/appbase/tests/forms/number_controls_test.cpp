/*
 * Checks the edit and combo controls that accept numbers: what they filter while the user types,
 * when they warn about a range and what they report to the dialog. RangeDialog puts recording
 * versions of both controls on the shared number dialog, and most tests then play a script of
 * typing, focus changes and message answers. Two moments matter throughout: a value is reported
 * through OnValue during typing, but the range warning comes on leaving the control or on OK.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../model/appbase_test_support.h"
#include "test_dialogs.h"
#include "ui/driver.h"
#include "appbase/forms/number_combo.h"
#include "appbase/forms/number_edit.h"

namespace appbase {
namespace {

using testing::kIdCombo;
using testing::kIdFirst;
using testing::kIdSecond;
using NumberControlsTest = testing::AppbaseTest;

// Keeps every reported value in order, so tests can tell what was reported last and that a
// rejected value was not.
class RecordingEdit : public CNumberEdit {
 public:
  using CNumberEdit::CNumberEdit;
  void OnValue(const std::string& value) override { values.push_back(value); }
  std::vector<std::string> values;
};

class RecordingCombo : public CNumberComboBox {
 public:
  using CNumberComboBox::CNumberComboBox;
  void OnValue(const std::string& value) override { values.push_back(value); }
  std::vector<std::string> values;
};

// The number dialog with a range-checked first field (3 ... 50) whose pending wrong value keeps OK back.
class RangeDialog : public CDlgBase {
 public:
  explicit RangeDialog(bool clamp = false) : CDlgBase(testing::NumberDialog()) {
    edit = Subclass(kIdFirst, new RecordingEdit(this));
    edit->SetRange("3", "50", 0, clamp);
    combo = Subclass(kIdCombo, new RecordingCombo(this));
    // Unlike the edit, the combo names a string, 9146, for its warning, so a test that wants that
    // text sets the string before it creates the dialog.
    combo->SetRange("3", "50", 9146, false);
    for (const char* item : {"2.5", "10", "20"}) combo->Items().Add(item);
  }
  // The edit is asked first: while it refuses, CDlgBase::CanClose is not called at all.
  bool CanClose(bool ok) override { return edit->ValidateOnClose(ok) && CDlgBase::CanClose(ok); }
  RecordingEdit* edit;
  RecordingCombo* combo;
};

const char* const kWarning = "Значение выходит за границы диапазона 3 ... 50";

// A "type" step leaves the control afterwards, as a person moves on: that is when the value is checked.
TEST_F(NumberControlsTest, AWrongValueIsWarnedOnceWhenLeftAndTakesTheFocusBack) {
  RangeDialog dialog;
  testing::ExpectNoLayoutFaults(dialog);
  ui::TheDriver().Load(nlohmann::json::parse(R"([
    {"type": "#1001", "text": "60"},
    {"message": "OK", "text": "Значение выходит за границы диапазона 3 ... 50"},
    {"focus": "#1002"},
    {"click": "#2"}
  ])"));
  EXPECT_EQ(dialog.DoModal(), ui::mfc::IDCANCEL);
  ASSERT_FALSE(dialog.edit->values.empty());
  EXPECT_EQ(dialog.edit->values.back(), "6");  // "60" is out of range: not told
  EXPECT_EQ(CountTraced(kWarning), 1);  // not again for the same text, and not on the way to Cancel
  EXPECT_TRUE(Traced("focus refused: it stayed in"));
  EXPECT_TRUE(dialog.edit->OutOfRange());
  // No step is left over, so the one expected message did appear and was answered.
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
}

TEST_F(NumberControlsTest, HelpIsReachableWithoutAWarningAndOkWaitsForAGoodValue) {
  RangeDialog dialog;
  ui::TheDriver().Load(nlohmann::json::parse(R"([
    {"type": "#1001", "text": "60"},
    {"message": "OK"},
    {"click": "#9"},
    {"key": "Enter"},
    {"message": "OK", "text": "3 ... 50"},
    {"type": "#1001", "text": "40"},
    {"click": "#1"}
  ])"));
  EXPECT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  // The corrected value clears the refusal, which lets the final click on OK close the dialog.
  EXPECT_EQ(dialog.edit->values.back(), "40");
  EXPECT_EQ(CountTraced("3 ... 50"), 2);  // leaving, then OK while the value was pending; Help none
}

TEST_F(NumberControlsTest, TypingFiltersTheTextAndClampPullsItIn) {
  RangeDialog dialog(true);
  ui::TheDriver().Load(nlohmann::json::parse(R"([
    {"type": "#1001", "text": "4a"},
    {"type": "#1002", "text": "x"},
    {"type": "#1001", "text": "60"},
    {"click": "#2"}
  ])"));
  dialog.DoModal();
  // With clamping on, 60 is pulled to the upper limit. The script holds no message step, as no
  // warning is expected.
  EXPECT_EQ(dialog.edit->Text(), "50");
  EXPECT_EQ(dialog.edit->values.back(), "50");
  EXPECT_FALSE(Traced(kWarning));
}

TEST_F(NumberControlsTest, ALittleBelowTheMinimumPassesTypingButNotLeaving) {
  RangeDialog dialog;
  ui::TheDriver().Load(nlohmann::json::parse(R"([
    {"type": "#1001", "text": "2.999995"},
    {"message": "OK"},
    {"click": "#2"}
  ])"));
  dialog.DoModal();
  // The value is 0.000005 below the minimum of 3, which is inside the typing tolerance of 0.00001
  // but outside the 0.000001 allowed on leaving.
  EXPECT_EQ(dialog.edit->values.back(), "2.999995");  // accepted while typing (1e-5)
  EXPECT_TRUE(dialog.edit->OutOfRange());              // warned on leaving (1e-6)
}

TEST_F(NumberControlsTest, TheComboWarnsWithItsValueNameAndSelectsByNumber) {
  module_.strings[9146] = "Значение выходит за границы диапазона";
  RangeDialog dialog;
  std::string text = "2,50";
  // Found as a number and selected although 2.5 is below the minimum of 3: without the second
  // argument the range is not applied.
  EXPECT_EQ(dialog.combo->SelectValue(text, false, false), 0);
  EXPECT_EQ(text, "2.5");
  double real = 20.00004;
  // 20.00004 is close enough to match the item "20", and the caller's number is replaced by the
  // item's.
  EXPECT_EQ(dialog.combo->SelectReal(real, false, false), 2);
  EXPECT_EQ(real, 20);
  text = "70";
  // Now the range applies, and 70 is cut to 50. No item is 50, so the result is -1 and the box
  // shows the number as text.
  EXPECT_EQ(dialog.combo->SelectValue(text, true, false), -1);
  EXPECT_EQ(text, "50");
  EXPECT_EQ(dialog.combo->Text(), "50");
  int clamped = -5;
  dialog.combo->ClampInt(clamped);
  EXPECT_EQ(clamped, 3);

  ui::TheDriver().Load(nlohmann::json::parse(R"([
    {"type": "#1003", "text": "99"},
    {"message": "OK", "text": "Значение выходит за границы диапазона 3 ... 50"},
    {"click": "#2"}
  ])"));
  dialog.DoModal();
  EXPECT_TRUE(dialog.combo->OutOfRange());
  // The combo stays the current one after the dialog has closed.
  EXPECT_EQ(CurrentNumberCombo(), dialog.combo);
}

}  // namespace
}  // namespace appbase

namespace appbase {
namespace {

TEST_F(NumberControlsTest, ALetterTypedBetweenDigitsGoesAndTheCaretComesBack) {
  RangeDialog dialog;
  dialog.edit->SetText("12", false);
  // Puts the caret between the two digits, so the next insertion gives "1a2" and the filter has to
  // restore both the text and the caret.
  dialog.edit->SetSelStart(1);
  dialog.edit->SetSelLength(0);
  dialog.edit->SetSelText("a");
  EXPECT_EQ(dialog.edit->Text(), "12");
  EXPECT_EQ(dialog.edit->SelStart(), 1);
  dialog.edit->SetSelText(",");
  // The comma is kept as a decimal point, so the text grows by one character and the caret moves
  // on with it.
  EXPECT_EQ(dialog.edit->Text(), "1.2");
  EXPECT_EQ(dialog.edit->SelStart(), 2);  // after the point
}

class ValueCombo : public CValueComboBox {
 public:
  using CValueComboBox::CValueComboBox;
  // Notes the source along with the text, so a typed value and a chosen one can be told apart.
  void OnValueChanged(bool typed) override { told.push_back((typed ? "typed " : "chosen ") + Text()); }
  std::vector<std::string> told;
};

TEST_F(NumberControlsTest, AValueComboTellsTypedAndChosenValuesWithoutARange) {
  RangeDialog dialog;
  auto* combo = dialog.Subclass(testing::kIdCombo, new ValueCombo(&dialog));
  for (const char* item : {"100", "200"}) combo->Items().Add(item);
  ui::TheDriver().Load(nlohmann::json::parse(R"([
    {"type": "#1003", "text": "1,5"},
    {"choose": "#1003", "item": "200"},
    {"click": "#2"}
  ])"));
  dialog.DoModal();
  ASSERT_GE(combo->told.size(), 3u);
  // "1,5" is three keystrokes with a report for each, so the third holds the whole number, its
  // comma already turned into a point.
  EXPECT_EQ(combo->told[2], "typed 1.5");
  // Searched for and not read at a fixed place, so further reports in between do not matter.
  EXPECT_NE(std::find(combo->told.begin(), combo->told.end(), "chosen 200"), combo->told.end());
  EXPECT_FALSE(Traced("Значение выходит"));
}

}  // namespace
}  // namespace appbase
