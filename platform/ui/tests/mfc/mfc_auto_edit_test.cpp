/*
 * Scripted steps drive a dialog with two filtering edit fields and a coloured rectangle, and the
 * tests read the outcome from the controls and from the fixture's trace. The constructor puts the
 * special controls in place of the plain ones, while limits, allowed characters and the validator
 * are set when the dialog starts, so they act only from DoModal on. Each test loads its steps
 * before DoModal, because the modal loop takes them from the driver. The controls stay readable
 * after the loop ends, which is when most values are checked.
 */
#include "ui/mfc/auto_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "../test_support.h"
#include "ui/mfc/colored_shape.h"
#include "ui/mfc/dialog.h"

namespace ui::mfc {
namespace {

using MfcAutoEditTest = testing::DriverTest;

constexpr int kIdPercent = 1001, kIdCode = 1002, kIdNext = 1003, kIdSwatch = 1004;

class AtMostFifty : public CEditValidate {
 public:
  // An empty answer means the text is accepted. The limit itself passes: "50" gives an empty
  // string and "51" the message. atof reads an empty text as 0, so an empty field passes too.
  std::string Validate(const std::string& text) const override {
    return std::atof(text.c_str()) > 50 ? "не более 50" : std::string();
  }
};

// A percent field (digits, 3 at most, validated) and a code field (digits and signs, 10 at most).
class FieldsDialog : public CDialog {
 public:
  FieldsDialog()
      : CDialog({9300,
                 "Поля",
                 300,
                 150,
                 {{kIdPercent, Kind::Edit, Rect(10, 40, 80, 61), "", 0},
                  {kIdCode, Kind::Edit, Rect(100, 40, 250, 61), "", 0},
                  {kIdNext, Kind::Edit, Rect(10, 70, 80, 91), "", 0},
                  {kIdSwatch, Kind::Picture, Rect(100, 70, 140, 91), "", 0},
                  {IDOK, Kind::Button, Rect(10, 110, 90, 135), "OK", 0},
                  {IDCANCEL, Kind::Button, Rect(100, 110, 180, 135), "Отмена", 0}}}) {
    // Replacing the controls here, not in OnInitDialog, makes the three pointers usable before
    // DoModal, as the tests need when they set a colour or look at the first state.
    percent = Subclass(kIdPercent, new CAutoEdit(this));
    code = Subclass(kIdCode, new CAutoEdit(this));
    swatch = Subclass(kIdSwatch, new CColoredShape(this));
  }
  CAutoEdit* percent;
  CAutoEdit* code;
  CColoredShape* swatch;
  AtMostFifty validator;

 protected:
  bool OnInitDialog() override {
    percent->PreSubclassWindow();
    percent->maxLength = 3;
    percent->SetAllowedChars("0123456789");
    percent->defaultText = "10";
    // The field keeps a pointer to a member of this dialog, so the validator has to stay in place
    // while the field can still run its test.
    percent->validator = &validator;
    // A null text asks for the default, so defaultText must be set before this call; the field
    // then starts with "10".
    percent->SetTextOrDefault(nullptr);
    code->PreSubclassWindow();
    code->maxLength = 10;
    code->SetAllowedChars("0123456789-+");
    return true;
  }
};

// Trace lines without the driver's indent.
std::vector<std::string> Lines(const std::vector<std::string>& trace) {
  // Every trace line must hold something besides spaces: for a blank one find_first_not_of gives
  // npos and substr throws.
  std::vector<std::string> lines;
  for (const std::string& line : trace) lines.push_back(line.substr(line.find_first_not_of(' ')));
  return lines;
}

// Only a line that is exactly "beep" once its indent is gone counts, so the indent depth does not
// matter.
long Beeps(const std::vector<std::string>& trace) {
  const auto lines = Lines(trace);
  return std::count(lines.begin(), lines.end(), "beep");
}

TEST_F(MfcAutoEditTest, TypingIsFilteredSignsAreSingleAndTheLengthLimitMovesOn) {
  FieldsDialog dialog;
  int entered = 0;  // the focus moved on into the next field
  dialog.Item<TEdit>(kIdNext)->OnEnter = [&](TObject*) { ++entered; };
  // Typing replaces the old text, and "leave": false keeps the step from leaving the field. Step
  // one leaves "12" after one beep, step two "-12" after a beep for its last sign, step three "-"
  // without a beep, and step four ten digits, which reach maxLength.
  TheDriver().Load(nlohmann::json::parse(R"([
    {"type": "#1002", "text": "1a2|", "leave": false},
    {"type": "#1002", "text": "-12-", "leave": false},
    {"type": "#1002", "text": "-", "append": false, "leave": false},
    {"type": "#1002", "text": "1234567890", "leave": false},
    {"close": true}])"));
  dialog.DoModal();
  // 'a' beeps; '|' moves on without being inserted; a second sign beeps unless it replaces all.
  EXPECT_EQ(Beeps(trace), 2);
  EXPECT_EQ(dialog.code->Text(), "1234567890");
  EXPECT_EQ(dialog.percent->Text(), "10");
  // The sign of the earlier steps went with the text that was replaced.
  EXPECT_EQ(dialog.code->CountSigns(), 0);
  EXPECT_EQ(entered, 2);  // after '|' and after the tenth character
}

TEST_F(MfcAutoEditTest, SignReplacingTheWholeTextIsTaken) {
  FieldsDialog dialog;
  // The field already holds a sign when "+" comes, but that sign is part of the text being
  // replaced, so the rule of one sign is not broken.
  TheDriver().Load(nlohmann::json::parse(R"([
    {"type": "#1002", "text": "-12", "leave": false},
    {"type": "#1002", "text": "+", "leave": false},
    {"close": true}])"));
  dialog.DoModal();
  EXPECT_EQ(dialog.code->Text(), "+");
  EXPECT_EQ(Beeps(trace), 0);
}

TEST_F(MfcAutoEditTest, AFailedTestShowsThePopupAboveTheFieldAndKeepsTheText) {
  FieldsDialog dialog;
  // Without "leave": false the step also leaves the field, and leaving is what runs the validator.
  TheDriver().Load(nlohmann::json::parse(R"([
    {"type": "#1001", "text": "51"},
    {"close": true}])"));
  dialog.DoModal();
  CInfoWnd& info = dialog.percent->InfoWnd();
  EXPECT_TRUE(info.Visible());
  // The popup pads its text with a space on either side, while the trace line checked below has
  // the bare message.
  EXPECT_EQ(info.Text(), " не более 50 ");
  EXPECT_EQ(dialog.percent->Text(), "51");
  const TPoint field = dialog.percent->ScreenOrigin();
  EXPECT_EQ(info.TextRect().Left, field.X);
  // The popup stands on top of the field: its left edge is the field's, and its bottom is kGap
  // above the field's top, all in screen coordinates.
  EXPECT_EQ(info.TextRect().Bottom, field.Y - CInfoWnd::kGap);
  EXPECT_GT(info.TextRect().Width(), 2);
  EXPECT_EQ(info.Background(), CAutoEdit::kPopupColour);
  const auto lines = Lines(trace);
  const bool shown = std::any_of(lines.begin(), lines.end(),
                                 [](const std::string& line) { return line.starts_with("info window: не более 50 at "); });
  EXPECT_TRUE(shown);
}

TEST_F(MfcAutoEditTest, PassingAgainHidesThePopupAndCancelSkipsTheTest) {
  {
    FieldsDialog dialog;
    TheDriver().Load(nlohmann::json::parse(R"([
      {"type": "#1001", "text": "51"},
      {"type": "#1001", "text": "50"},
      {"close": true}])"));
    dialog.DoModal();
    EXPECT_FALSE(dialog.percent->InfoWnd().Visible());
  }
  FieldsDialog dialog;
  // The bad value 99 is still in the field when Cancel is clicked, so a test run on the way out
  // would show the popup.
  TheDriver().Load(nlohmann::json::parse(R"([
    {"type": "#1001", "text": "99", "leave": false},
    {"click": "#2"}])"));
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_FALSE(dialog.percent->InfoWnd().Visible());
}

TEST_F(MfcAutoEditTest, TheSwatchFillsItsRectangleWithABlackBorder) {
  FieldsDialog dialog;
  EXPECT_EQ(dialog.swatch->Color(), CColoredShape::kInitialColour);
  // Colours are kept as 0x00BBGGRR, so this is red.
  dialog.swatch->SetColor(0x0000FF);
  TheDriver().Load(nlohmann::json::parse(R"([{"close": true}])"));
  dialog.DoModal();
  const auto& ops = dialog.swatch->Canvas().Ops();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].kind, CanvasOp::Rectangle);
  EXPECT_EQ(ops[0].brush, 0x0000FF);
  EXPECT_TRUE(ops[0].filled);
  EXPECT_EQ(ops[0].pen, clBlack);
  // The painted rectangle is in the control's own coordinates: the layout spans 100 to 140, so its
  // right edge is 40.
  EXPECT_EQ(dialog.swatch->PaintedRect().Right, 40);
}

}  // namespace
}  // namespace ui::mfc
