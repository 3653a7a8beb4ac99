// What the host gives the libraries of OWL dialogs: the command window, the number prompt, range
// validators, the window's zoom and the text conversion of a whole window.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "host/inspect.h"
#include "host/testing/translations.h"
#include "hostapi/api2d.h"
#include "hostapi/command_window.h"
#include "hostapi/lang_window.h"
#include "hostapi/number_prompt.h"
#include "hostapi/validators.h"
#include "hostapi/view_zoom.h"
#include "ui/driver.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/label.h"
#include "ui/owl/validators.h"

namespace {

using nlohmann::json;

// The callback is a plain function without a place for state of its own, so it records here. SetUp
// empties the list before each test.
std::vector<int> commandsSeen;

// Answering 0 ends the command window, 1 keeps it open. The menu is replaced before RequestChanged
// is called, since that call is what tells the window to take up the new one.
int TwoMenus(int command, dt::RequestInfo* request) {
  commandsSeen.push_back(command);
  if (command == 7) return 0;
  request->menu = {{5, "Дальше"}, {7, "Готово"}};
  dt::RequestChanged(*request, nullptr);
  return 1;
}

class OwlHostCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    ui::TheDriver().Reset();
    commandsSeen.clear();
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocFragment;
    ASSERT_NE(dt::CreateDocument(r), 0);
  }
  // Drops scripted answers a test did not use, so they cannot be taken by the next one.
  void TearDown() override { ui::TheDriver().Reset(); }
};

TEST_F(OwlHostCalls, TheCommandWindowHandsCommandsToItsCallbackUntilItAnswersZero) {
  // The driver hands out these answers in order. The first call takes three: the pick, which does
  // not reach the callback, then 5, which swaps the menu, then 7, which ends the window. The
  // cancel is left for the second call.
  ui::TheDriver().Load(json::parse(R"([{"request": "commandwindow", "value": {"pick": [1, 2]}},
                                       {"request": "commandwindow", "value": {"menu": 5}},
                                       {"request": "commandwindow", "value": {"menu": 7}},
                                       {"request": "commandwindow", "cancel": true}])"));
  dt::RequestInfo request;
  request.menu = {{5, "Дальше"}};
  request.commandCallback = &TwoMenus;
  EXPECT_EQ(dt::CommandWindow(request), 1);  // 7 is offered once the callback swapped the menu
  EXPECT_EQ(commandsSeen, (std::vector<int>{5, 7}));
  EXPECT_EQ(dt::CommandWindow(request), 0);  // Esc leaves it without a callback
  EXPECT_EQ(commandsSeen.size(), 2u);
  EXPECT_FALSE(ui::TheDriver().Failed());
}

TEST_F(OwlHostCalls, TheNumberPromptRefusesTextsAndNumbersOutsideItsLimits) {
  ui::TheDriver().Load(json::parse(R"([{"request": "text", "value": "пять"}, {"request": "text", "value": "5"},
                                       {"request": "text", "value": "1e6"}, {"request": "text", "value": "12,5"},
                                       {"request": "text", "cancel": true}])"));
  double value = 100;
  // One call works through four answers: a word that is no number, 5 below the minimum, 1e6 above
  // the maximum and at last 12,5, where the comma is read as a decimal point.
  ASSERT_TRUE(dt::ReadDouble("Длина", value, 10, 100000));
  EXPECT_EQ(value, 12.5);
  EXPECT_FALSE(dt::ReadDouble("Длина", value, 10, 100000));
  // Cancelling leaves the caller's variable as it was.
  EXPECT_EQ(value, 12.5);
}

TEST_F(OwlHostCalls, ValidatorsTakeWholeOrRealNumbersWithinTheirLimits) {
  struct Case {
    int kind;
    const char* text;
    bool valid;
  } cases[] = {{dt::kValidateWhole, "250", true},  {dt::kValidateWhole, "2.5", false},
               {dt::kValidateWhole, "0", false},    {dt::kValidateWhole, "10000", true},
               {dt::kValidateReal, "0.1", true},    {dt::kValidateReal, "1e400", false},
               {dt::kValidateReal, "", false},      {dt::kValidateReal, "12x", false}};
  for (const Case& c : cases) {
    // The caller owns the validator it gets. Whole numbers run from 1 to 10000 and real ones from
    // 0.1 to 1000000, and the cases at 10000 and 0.1 show that the limits themselves are valid.
    // 1e400 is too large for a double and is refused.
    std::unique_ptr<ui::owl::TValidator> v(dt::GetValidator(c.kind == dt::kValidateWhole ? 1 : 0.1,
                                                             c.kind == dt::kValidateWhole ? 10000 : 1000000, c.kind));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->IsValid(c.text), c.valid) << c.kind << " " << c.text;
  }
  // A kind the host does not know gives null, so there is nothing to free.
  EXPECT_EQ(dt::GetValidator(0, 1, 3), nullptr);
}

TEST_F(OwlHostCalls, TheZoomIsKeptForTheRunAndNeedsADocument) {
  double x = 1, y = 1, scale = 0;
  ASSERT_TRUE(dt::GetZoomScale(x, y, scale));
  EXPECT_EQ(scale, 1);
  EXPECT_TRUE(dt::ZoomScale(250, -40, 4));
  // A scale of 0 is refused as a whole: the reading below still finds the centre (250, -40) and
  // the scale 4 set before.
  EXPECT_FALSE(dt::ZoomScale(0, 0, 0));
  dt::GetZoomScale(x, y, scale);
  EXPECT_EQ(x, 250);
  EXPECT_EQ(y, -40);
  EXPECT_EQ(scale, 4);
  double vx = 3, vy = 4;
  dt::ViewToSheet(vx, vy);  // the fragment's own view
  EXPECT_EQ(vx, 3);
  // The reset closes the document, and without one there is no zoom to read.
  host::inspect::Reset();
  EXPECT_FALSE(dt::GetZoomScale(x, y, scale));
}

TEST_F(OwlHostCalls, AWindowsCaptionsAreConvertedAndWhatAPersonTypesIsNot) {
  host::testing::SetTranslation("Шаг:", "Step:");
  host::testing::SetTranslation("Окно", "Window");
  ui::TForm form(nullptr);
  form.SetCaption("Окно");
  auto* label = ui::NewLabel(&form, &form, "", "Шаг:", {8, 8, 0, 0});
  auto* edit = ui::NewControl<ui::TEdit>(&form, &form, "", nullptr, {8, 30, 80, 21});
  // The same text as the label's, and one that has a translation, so it stays unchanged only
  // because it stands in an edit field.
  edit->SetText("Шаг:");
  dt::ConvertLangWindow(form);
  EXPECT_EQ(form.Caption(), "Window");
  EXPECT_EQ(label->Caption(), "Step:");
  EXPECT_EQ(edit->Text(), "Шаг:");
}

}  // namespace
