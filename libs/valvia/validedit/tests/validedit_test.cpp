/*
 * Drives TValidEdit inside a small dialog, through direct calls, simulated keys and JSON scripts
 * that the UI driver plays. The fixture collects the driver's trace lines, and tests read them to
 * see which messages, beeps and focus changes took place. Scripts must be loaded before the call
 * that opens a dialog or message, since that call does not return until it has been answered.
 * Driver, trace sink and string source are shared by the whole process, so the fixture restores
 * them around each test.
 */
#include "validedit/validedit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/button.h"
#include "ui/component.h"
#include "ui/driver.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/input.h"
#include "ui/types.h"

namespace valvia {
namespace {

using nlohmann::json;
using namespace ui;

// A dialog with one numeric edit between an OK and a Cancel button.
class TNumberDlg : public TForm {
 public:
  TNumberDlg() : TForm(nullptr) {
    SetName("NumberDlg");
    SetCaption("Размеры");
    pEdit = NewControl<TValidEdit>(this, this, "pEdit", {0, 0, 121, 21});
    // Replaces the default upper limit of 1; scripts using this dialog unchanged expect "0 .. 100"
    // in the range message.
    pEdit->SetMaxValue(100);
    // Counts the leaves that were let through, since a refused one does not run OnExit.
    pEdit->OnExit = [this](TObject*) { ++exits; };
    pOther = NewControl<TEdit>(this, this, "pOther", {0, 30, 121, 21});
    pButtonOk = NewButton(this, this, "pButtonOk", nullptr, {0, 60, 75, 25}, mrOk);
    pButtonCancel = NewButton(this, this, "pButtonCancel", nullptr, {80, 60, 75, 25}, mrCancel);
  }
  TValidEdit* pEdit;
  TEdit* pOther;
  TButton* pButtonOk;
  TButton* pButtonCancel;
  int exits = 0;
};

class ValidEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    TheDriver().Reset();
    TheDriver().SetStrict(false);
    TheDriver().SetTraceSink([this](const std::string& line) { trace.push_back(line); });
  }
  void TearDown() override {
    // The sink captures this fixture and must be gone before the fixture is destroyed.
    TheDriver().SetTraceSink(nullptr);
    TheDriver().Reset();
    // Puts the built-in Russian texts back for the next test. A source set by a test may also hold
    // references to its local variables.
    TValidEdit::SetStringSource(nullptr);
  }
  std::vector<std::string> trace;
};

TEST_F(ValidEdit, KeyFilterLetsNumberCharactersThroughAndBeepsAtTheRest) {
  // An integer edit drops the "." and "e" of "-1.5e+3", which leaves "-15+3" and two beeps. A
  // float edit drops the comma and the "x" of "12,5x".
  struct Case {
    TTDataType type;
    bool readOnly;
    const char* typed;
    const char* text;
    int beeps;
  } cases[] = {
      {dtFloat, false, "-1.5e+3", "-1.5e+3", 0},
      {dtInteger, false, "-1.5e+3", "-15+3", 2},
      {dtFloat, false, "12,5x", "125", 2},
      {dtFloat, false, "7 ", "7", 1},
      {dtInteger, true, "5", "", 1},  // read-only: the key down beeps, nothing is typed
      {dtInteger, true, "x", "", 2},  // ... and a character that fails the filter beeps again
  };
  for (const Case& c : cases) {
    TNumberDlg form;
    form.pEdit->SetDataType(c.type);
    form.pEdit->SetReadOnly(c.readOnly);
    // A new edit holds "0" and a type change rewrites the text, so it is emptied only after the
    // type is set.
    form.pEdit->SetText("");
    form.Show();
    trace.clear();
    // The beep counter runs on across cases, so only the difference is compared.
    const int before = BeepCount();
    input::TypeText(form, c.typed);
    EXPECT_EQ(form.pEdit->Text(), c.text) << c.typed;
    EXPECT_EQ(BeepCount() - before, c.beeps) << c.typed;
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "beep"), c.beeps) << c.typed;
    trace.clear();
    form.Hide();
  }
  // Backspace and Ctrl+Z are editing keys, not refused characters.
  TNumberDlg form;
  form.Show();
  form.pEdit->SetText("12");
  // With the caret after the "2", Backspace has a character to remove.
  form.pEdit->SetSelStart(2);
  const int before = BeepCount();
  // The last argument is the character code that reaches KeyPress: 8 for Backspace here and 26 for
  // Ctrl+Z below.
  input::PressKey(form, VK_BACK, TShiftState(), 8);
  EXPECT_EQ(form.pEdit->Text(), "1");
  input::PressKey(form, 'Z', TShiftState(ssCtrl), 26);
  EXPECT_EQ(form.pEdit->Text(), "12");
  EXPECT_EQ(BeepCount(), before);
  form.Hide();
}

TEST_F(ValidEdit, SetValueCutsIntegersTowardZeroAndFiresOnChange) {
  TNumberDlg form;
  int changes = 0;
  form.pEdit->OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, form.pEdit);
    ++changes;
  };
  // The same magnitude shows both formats: an integer edit writes 1234567 whole, a float edit
  // shortens it to 1.23457e+06. Cutting -0.3 gives minus zero, which must still read "0".
  struct Case {
    TTDataType type;
    double value;
    const char* text;
  } cases[] = {
      {dtInteger, 12.9, "12"},     {dtInteger, -3.7, "-3"},     {dtInteger, 2.7, "2"},
      {dtInteger, -2.7, "-2"},     {dtInteger, -0.3, "0"},      {dtInteger, 1234567.8, "1234567"},
      {dtFloat, 0.1 + 0.2, "0.3"}, {dtFloat, 1234567, "1.23457e+06"}, {dtFloat, -0.0, "0"},
  };
  for (const Case& c : cases) {
    form.pEdit->SetDataType(c.type);
    // The "x" differs from each expected text, so SetValue must change the text and fire OnChange
    // once. The count is reset afterwards because this call and the type change can fire it too.
    form.pEdit->SetText("x");
    changes = 0;
    form.pEdit->SetValue(c.value);
    EXPECT_EQ(form.pEdit->Text(), c.text) << c.value;
    EXPECT_EQ(changes, 1) << c.value;
  }
}

TEST_F(ValidEdit, DataTypeSetsTheIncrementAndRewritesTheValue) {
  TNumberDlg form;
  EXPECT_DOUBLE_EQ(form.pEdit->Increment(), 0.1);
  EXPECT_EQ(form.pEdit->Text(), "0");
  form.pEdit->SetText("2.7");
  // The old text is still read as 2.7; the cut to 2 happens when it is written back under the new
  // type.
  form.pEdit->SetDataType(dtInteger);
  EXPECT_DOUBLE_EQ(form.pEdit->Increment(), 1.0);
  EXPECT_EQ(form.pEdit->Text(), "2");
}

TEST_F(ValidEdit, ValueIsTheNumberPrefixClampedAndCheckedWithinTheRange) {
  TNumberDlg form;
  TValidEdit& e = *form.pEdit;
  e.SetMinValue(1);
  e.SetMaxValue(32767);
  // A number found in the text is returned as it is, even outside 1 .. 32767: "0" gives 0 and is
  // invalid. Text without a number gives zero clamped to the minimum, so "abc", "-" and the empty
  // text read as 1 and count as valid. The product 1e300 * 1e300 overflows to infinity, the
  // expected reading of "1e999".
  struct Case {
    TTDataType type;
    const char* text;
    double value;
    bool valid;
  } cases[] = {
      {dtInteger, "0", 0, false},          {dtInteger, "32767", 32767, true}, {dtInteger, "32768", 32768, false},
      {dtInteger, "12abc", 12, true},      {dtInteger, "abc", 1, true},       {dtInteger, "", 1, true},
      {dtFloat, "5.5", 5.5, true},         {dtInteger, "5.5", 5.5, false},    {dtFloat, "1e999", 1e300 * 1e300, false},
      {dtFloat, " 7", 7, true},            {dtFloat, ".5e1", 5, true},        {dtFloat, "-", 1, true},
  };
  for (const Case& c : cases) {
    // The type goes first: changing it after SetText would rewrite the text, turning "abc" into
    // "1".
    e.SetDataType(c.type);
    e.SetText(c.text);
    EXPECT_EQ(e.GetValue(), c.value) << c.text;
    EXPECT_EQ(e.IsValid(false), c.valid) << c.text;
  }
  EXPECT_EQ(trace.size(), 0u);  // no message without report
  e.SetDataType(dtFloat);
  EXPECT_EQ(e.CheckValue(-5), 1);
  EXPECT_EQ(e.CheckValue(40000), 32767);
  e.SetDataType(dtInteger);
  // The fraction is cut before clamping, so 12.9 becomes 12 even though it lies within the range.
  EXPECT_EQ(e.CheckValue(12.9), 12);
}

TEST_F(ValidEdit, IsValidWithReportShowsTheRangeAndTakesTheFocus) {
  TNumberDlg form;
  TValidEdit& e = *form.pEdit;
  form.Show();
  // The focus starts elsewhere, so that finding it in the edit afterwards shows that IsValid moved
  // it.
  form.SetFocusedControl(form.pOther);
  e.SetMinValue(1);
  e.SetMaxValue(32767);
  e.SetDataType(dtInteger);
  e.SetText("0");
  // The JSON parser turns \n into a real line break, as the message text has it. The trace writes
  // the break as a backslash and an n, which the raw string further down matches.
  TheDriver().Load(json::parse(R"([{"message": "OK", "text": "Значение выходит за границы диапазона: \n1 .. 32767"}])"));
  EXPECT_FALSE(e.IsValid(true));
  EXPECT_TRUE(e.Focused());
  // Nothing pending means the queued answer was used, so the message did appear.
  EXPECT_EQ(TheDriver().Pending(), 0u);
  EXPECT_NE(trace.back().find("caption \"Сообщение библиотеки\" [warning] OK -> OK"), std::string::npos) << trace.back();
  e.SetDataType(dtFloat);
  e.SetMinValue(0.5);
  // The text is still "0", now below 0.5. A float edit writes its limits with their fractions,
  // where an integer edit cuts them.
  e.SetMaxValue(2.25);
  trace.clear();
  EXPECT_FALSE(e.IsValid(true));
  EXPECT_NE(trace.back().find(R"(: \n0.5 .. 2.25")"), std::string::npos) << trace.back();
  form.Hide();
}

TEST_F(ValidEdit, LeavingToCancelGoesWithoutChecksLeavingElsewhereKeepsTheFocus) {
  TNumberDlg form;
  // Two faults are tried in turn. "150" is above 100, so neither the OK button nor the other edit
  // gets the focus. "12e" is in range as 12 but leaves one character unread, which brings the
  // syntax message. Cancel then closes the dialog with "12e" still in the edit.
  TheDriver().Load(json::parse(R"([
    {"type": "pEdit", "text": "150", "leave": false},
    {"click": "pButtonOk"},
    {"message": "OK", "text": "0 .. 100"},
    {"focus": "pOther"},
    {"message": "OK", "text": "0 .. 100"},
    {"type": "pEdit", "text": "12e", "leave": false},
    {"focus": "pOther"},
    {"message": "OK", "text": "Синтаксическая ошибка в выражении"},
    {"click": "pButtonCancel"}
  ])"));
  EXPECT_EQ(form.ShowModal(), mrCancel);
  EXPECT_EQ(form.exits, 1);  // only the leave to Cancel ran OnExit
  // The whole trace is compared, so an extra message or a different order fails as well. The lost
  // click matters most: OK must not close the dialog while the edit refuses to let go.
  const std::vector<std::string> expected = {
      R"(form TNumberDlg "Размеры" shown)",
      R"(  type pEdit "150")",
      R"(  click pButtonOk)",
      R"(  message "Значение выходит за границы диапазона: \n0 .. 100" caption "Сообщение библиотеки" [warning] OK -> OK)",
      R"(    click lost: the focus stayed in pEdit)",
      R"(  focus pOther)",
      R"(  message "Значение выходит за границы диапазона: \n0 .. 100" caption "Сообщение библиотеки" [warning] OK -> OK)",
      R"(    focus refused: it stayed in pEdit)",
      R"(  type pEdit "12e")",
      R"(  focus pOther)",
      R"(  message "Синтаксическая ошибка в выражении" caption "Сообщение библиотеки" [warning] OK -> OK)",
      R"(    focus refused: it stayed in pEdit)",
      R"(  click pButtonCancel)",
      R"(form TNumberDlg closed: Cancel)",
  };
  EXPECT_EQ(trace, expected);
}

TEST_F(ValidEdit, PasteGoesInWholeOrNotAtAll) {
  struct Case {
    TTDataType type;
    const char* clipboard;
    const char* text;
  } cases[] = {
      {dtFloat, "1e5", "1e5"}, {dtInteger, "1e5", "7"}, {dtFloat, "12a", "7"}, {dtFloat, "", "7"}, {dtInteger, "-40", "-40"},
  };
  for (const Case& c : cases) {
    TNumberDlg form;
    form.pEdit->SetDataType(c.type);
    form.pEdit->SetText("7");
    // With the "7" selected, an accepted paste replaces it entirely and a refused one leaves it,
    // so a partial paste would show as a third result.
    form.pEdit->SelectAll();
    Clipboard().SetAsText(c.clipboard);
    form.pEdit->PasteFromClipboard();
    EXPECT_EQ(form.pEdit->Text(), c.text) << c.clipboard;
  }
  TNumberDlg form;
  form.pEdit->SetReadOnly(true);
  Clipboard().SetAsText("5");
  form.pEdit->SelectAll();
  form.pEdit->PasteFromClipboard();
  // The "0" is the text written by the constructor.
  EXPECT_EQ(form.pEdit->Text(), "0");
}

TEST_F(ValidEdit, ArrowKeysStepWithoutClampingAndLeavingThenReportsTheRange) {
  TNumberDlg form;
  form.pEdit->SetMaxValue(1);
  form.pEdit->SetKeyIncrement(true);
  // Up gives 0.95 + 0.1 = 1.05, above the maximum of 1 but not clamped, so Tab is refused. The
  // focus stays in the edit, and the two Down keys bring it to 0.95 and 0.85, where OK goes
  // through. Writing six significant digits hides the rounding error of the steps.
  form.pEdit->SetText("0.95");
  TheDriver().Load(json::parse(R"([
    {"key": "Up", "to": "pEdit"},
    {"key": "Tab"},
    {"message": "OK", "text": "0 .. 1"},
    {"key": "Down"},
    {"key": "Down"},
    {"click": "pButtonOk"}
  ])"));
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(form.pEdit->Text(), "0.85");
  TNumberDlg still;
  still.pEdit->SetText("0.5");
  still.Show();
  input::PressKey(still, VK_UP, TShiftState(), 0);
  EXPECT_EQ(still.pEdit->Text(), "0.5");  // without KeyIncrement the arrows do not step
  still.Hide();
}

TEST_F(ValidEdit, HeightNeverFallsBelowTheMinimum) {
  TNumberDlg form;
  // 4 borders + character height 13 + 13 / 4 + 2.
  EXPECT_EQ(form.pEdit->GetMinHeight(), 22);
  // The dialog asked for a height of 21, which was raised.
  EXPECT_EQ(form.pEdit->Height(), 22);
  form.pEdit->SetHeight(10);
  EXPECT_EQ(form.pEdit->Height(), 22);
  form.pEdit->SetHeight(30);
  EXPECT_EQ(form.pEdit->Height(), 30);
  // The minimum is computed from the current font on each call, so it grows without the bounds
  // being set again.
  form.pEdit->Font().SetHeight(-24);  // character height 29; the system font's 16 is smaller
  EXPECT_EQ(form.pEdit->GetMinHeight(), 4 + 29 + 4 + 2);
}

TEST_F(ValidEdit, TextsComeFromTheLibrarysStringTable) {
  std::vector<int> asked;
  // The source must be in place before the dialog is built, because the edit loads its three texts
  // once, in its constructor. The list of ids also fixes their order: caption, range, syntax.
  TValidEdit::SetStringSource([&](int id) {
    asked.push_back(id);
    return id == TValidEdit::kRangeText ? std::string() : "text " + std::to_string(id);
  });
  TNumberDlg form;
  EXPECT_EQ(asked, (std::vector<int>{60001, 60002, 60003}));
  EXPECT_EQ(form.pEdit->ErrCaption(), "text 60001");
  EXPECT_EQ(form.pEdit->ConvertErr(), "text 60003");
  // An empty range text shows no message, but the edit still takes the focus.
  form.Show();
  form.SetFocusedControl(form.pOther);
  // 500 is above the dialog's limit of 100, so the check fails and would normally show the range
  // message.
  form.pEdit->SetText("500");
  EXPECT_FALSE(form.pEdit->IsValid(true));
  EXPECT_TRUE(form.pEdit->Focused());
  for (const auto& line : trace) EXPECT_EQ(line.find("message"), std::string::npos) << line;
  form.Hide();
}

}  // namespace
}  // namespace valvia
