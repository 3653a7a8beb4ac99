// A control kind brings its own script steps: the driver is not edited for it.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "test_support.h"
#include "ui/button.h"
#include "ui/control.h"
#include "ui/driver_steps.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/types.h"

namespace ui::testing {
namespace {

using nlohmann::json;

// A grid of text cells, as a control of a later library might be. Only this test knows it.
class TCellGrid : public TWinControl {
 public:
  using TWinControl::TWinControl;
  std::map<std::pair<int, int>, std::string> cells;
  int clicks = 0;
};

// An edit whose typing a script does its own way (a kind derived from one the toolkit knows).
class TMaskedEdit : public TEdit {
 public:
  using TEdit::TEdit;
};

class TGridDlg : public TForm {
 public:
  TGridDlg() : TForm(nullptr) {
    SetCaption("Сетка");
    Grid1 = new TCellGrid(this);
    Grid1->SetName("Grid1");
    Grid1->SetParent(this);
    Mask1 = new TMaskedEdit(this);
    Mask1->SetName("Mask1");
    Mask1->SetParent(this);
    auto* ok = new TButton(this);
    ok->SetName("pOk");
    ok->SetParent(this);
    ok->SetModalResult(mrOk);
  }
  TCellGrid* Grid1;
  TMaskedEdit* Mask1;
};

void EditCell(TCellGrid& grid, const StepContext& step) {
  const json& body = step.Body();
  if (!body.contains("row") || !body.contains("col")) step.Fail("a cell needs \"row\" and \"col\"");
  const std::string text = step.Text("text");
  step.Trace("cell " + step.Name() + " " + body["row"].dump() + "," + body["col"].dump() + " " + QuoteText(text));
  grid.cells[{body["row"].get<int>(), body["col"].get<int>()}] = text;
}

class StepHandlers : public DriverTest {};

TEST_F(StepHandlers, AKindRegisteredOutsideTheToolkitAnswersItsOwnStepsAndOverridesGenericOnes) {
  const StepRegistration gridSteps{
      StepFor<TCellGrid>("cell", EditCell),
      StepFor<TCellGrid>("click", [](TCellGrid& grid, const StepContext& step) {
        step.Trace("click " + step.Name() + " (grid)");
        ++grid.clicks;
      }),
      StepFor<TMaskedEdit>("type", [](TMaskedEdit& edit, const StepContext& step) {
        step.Trace("type " + step.Name() + " masked");
        edit.SetText("[" + step.Text("text") + "]");
      }),
  };
  TheDriver().Load(json::parse(R"([
    {"cell": "Grid1", "row": 1, "col": 2, "text": "5,5"},
    {"click": "Grid1"},
    {"type": "Mask1", "text": "12"},
    {"click": "pOk"}
  ])"));
  TGridDlg form;
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ((form.Grid1->cells[{1, 2}]), "5,5");
  EXPECT_EQ(form.Grid1->clicks, 1);
  EXPECT_EQ(form.Mask1->Text(), "[12]");
  EXPECT_EQ(trace[1], R"(  cell Grid1 1,2 "5,5")");
  EXPECT_EQ(trace[2], "  click Grid1 (grid)");
  EXPECT_EQ(trace[3], "  type Mask1 masked");
}

TEST_F(StepHandlers, AStepNoKindAnswersFailsAndARegistrationEndsWithItsScope) {
  {
    const StepRegistration gridSteps{StepFor<TCellGrid>("cell", EditCell)};
    TheDriver().Load(json::parse(R"([{"cell": "pOk", "row": 0, "col": 0, "text": "x"}])"));
    TGridDlg form;
    try {
      form.ShowModal();
      FAIL() << "no error";
    } catch (const DriverError& e) {
      EXPECT_NE(std::string(e.what()).find("\"pOk\" (TButton) takes no \"cell\" step"), std::string::npos) << e.what();
    }
  }
  TheDriver().Reset();
  TheDriver().Load(json::parse(R"([{"cell": "Grid1", "row": 0, "col": 0, "text": "x"}])"));
  TGridDlg form;
  try {
    form.ShowModal();
    FAIL() << "no error";
  } catch (const DriverError& e) {
    // The toolkit's grid answers "cell" too, but no longer this kind.
    EXPECT_NE(std::string(e.what()).find("\"Grid1\" (TCellGrid) takes no \"cell\" step"), std::string::npos) << e.what();
  }
  // Without its own handler the derived edit types as every edit does.
  TheDriver().Reset();
  TheDriver().Load(json::parse(R"([{"type": "Mask1", "text": "7"}, {"click": "pOk"}])"));
  TGridDlg plain;
  EXPECT_EQ(plain.ShowModal(), mrOk);
  EXPECT_EQ(plain.Mask1->Text(), "7");
}

}  // namespace
}  // namespace ui::testing
