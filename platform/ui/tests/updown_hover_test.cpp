// The up-down's buddy behaviour and held arrows, and the "hover" step.
#include <gtest/gtest.h>

#include "test_support.h"
#include "ui/component.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/types.h"
#include "ui/updown.h"

namespace ui::testing {
namespace {

using nlohmann::json;

// A dialog with an edit tied to an up-down, and a grid. Its handlers record each text, mouse
// position and button event, so tests can count what a step really fired.
class TCounterDlg : public TForm {
 public:
  TCounterDlg() : TForm(nullptr) {
    // The form needs a name too, since a hover step addresses it like a control.
    SetName("TCounterDlg");
    Counter = new TEdit(this);
    Counter->SetName("Counter");
    Counter->SetParent(this);
    Arrows = new TUpDown(this);
    Arrows->SetName("Arrows");
    Arrows->SetParent(this);
    Arrows->SetMin(-100);
    Arrows->SetMax(100);
    Arrows->SetAssociate(Counter);
    Grid = new TStringGrid(this);
    Grid->SetName("pGrid");
    Grid->SetParent(this);
    Grid->SetBounds(0, 40, 200, 60);
    Counter->OnChange = [this](TObject*) { seen.push_back(Counter->Text()); };
    Grid->OnMouseMove = [this](TObject*, TShiftState, int x, int y) { moves.push_back({x, y}); };
    OnMouseMove = [this](TObject*, TShiftState, int x, int y) { formMoves.push_back({x, y}); };
    Arrows->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { ++downs; };
    Arrows->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { ++ups; };
  }
  TEdit* Counter;
  TUpDown* Arrows;
  TStringGrid* Grid;
  std::vector<std::string> seen;
  std::vector<TPoint> moves, formMoves;
  int downs = 0, ups = 0;
};

class UpDownHover : public DriverTest {};

TEST(UpDownBuddy, AnArrowStepsFromTheAssociatesTextWhenItHoldsAWholeNumber) {
  TCounterDlg form;
  form.Arrows->SetPosition(5);
  form.Counter->SetText("0");  // code restarts the count
  // Steps from the edit's 0 and not from the position 5, so the result is 1 and not 6.
  form.Arrows->ClickArrow(btNext);
  EXPECT_EQ(form.Arrows->Position(), 1);
  // The comma is read as a thousands separator: 1200 is clamped to 100, and one step down gives
  // 99.
  form.Counter->SetText("1,200");  // beyond Max: clamped before the step
  form.Arrows->ClickArrow(btPrev);
  EXPECT_EQ(form.Arrows->Position(), 99);
  form.Counter->SetText("abc");  // no number: the position stays
  form.Arrows->ClickArrow(btNext);
  EXPECT_EQ(form.Arrows->Position(), 100);
}

TEST_F(UpDownHover, HoldingAnArrowIsOneMouseDownManyStepsOneMouseUp) {
  TheDriver().Load(json::parse(R"([
    {"updown": "Arrows", "button": "up", "hold": 4},
    {"updown": "Arrows", "button": "down"},
    {"close": true}
  ])"));
  TCounterDlg form;
  form.Counter->SetText("0");
  form.ShowModal();
  // Four steps up from 0 and one down: 4 - 1 = 3.
  EXPECT_EQ(form.Arrows->Position(), 3);
  // The held arrow counts as one press and the single step as another, although five steps were
  // made.
  EXPECT_EQ(form.downs, 2);
  EXPECT_EQ(form.ups, 2);
  EXPECT_EQ(form.seen, (std::vector<std::string>{"1", "2", "3", "4", "3"}));
  // An entry of its own precedes the steps in the trace, so the first step stands at index 1.
  EXPECT_EQ(trace[1], "  updown Arrows up held for 4 steps");
}

TEST_F(UpDownHover, HoldRefusesANumberOfStepsBelowOne) {
  TheDriver().Load(json::parse(R"([{"updown": "Arrows", "hold": 0}])"));
  TCounterDlg form;
  // Load accepts the script; the step count is checked when the step runs inside ShowModal.
  EXPECT_THROW(form.ShowModal(), DriverError);
}

TEST_F(UpDownHover, HoverFiresAMouseMoveAtTheControlsPointOrOnTheForm) {
  TheDriver().Load(json::parse(R"([
    {"hover": "pGrid", "at": [12, 7]},
    {"hover": "pGrid"},
    {"hover": "TCounterDlg", "at": [3, 4]},
    {"close": true}
  ])"));
  TCounterDlg form;
  form.ShowModal();
  ASSERT_EQ(form.moves.size(), 2u);
  EXPECT_EQ(form.moves[0].X, 12);
  EXPECT_EQ(form.moves[0].Y, 7);
  // Without "at" the pointer goes to the middle of the control: the grid is 200 by 60, so (100,
  // 30).
  EXPECT_EQ(form.moves[1].X, 100);
  EXPECT_EQ(form.moves[1].Y, 30);
  // Hovering over the grid does not reach the form's own handler; only the step naming the form
  // does.
  ASSERT_EQ(form.formMoves.size(), 1u);
  EXPECT_EQ(form.formMoves[0].X, 3);
}

}  // namespace
}  // namespace ui::testing
