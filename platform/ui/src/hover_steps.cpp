// The "hover" step: the mouse moves over a control or the form, {"hover": "pGrid", "at": [x, y]} with
// the point in the control's client pixels (its middle without "at"); handlers such as a grid's hint
// logic see an OnMouseMove.
#include "ui/driver_steps.h"
#include "ui/input.h"
#include "ui/control.h"

namespace ui {
namespace {

void HoverOver(TControl& control, const StepContext& step) {
  int x = control.Width() / 2;
  int y = control.Height() / 2;
  if (step.Body().contains("at")) {
    const auto& at = step.Body()["at"];
    if (!at.is_array() || at.size() != 2 || !IsWholeInt(at[0]) || !IsWholeInt(at[1]))
      step.Fail("\"at\" must be [x, y] in the control's pixels");
    x = at[0].get<int>();
    y = at[1].get<int>();
  }
  step.Trace("hover " + step.Name() + " at " + std::to_string(x) + "," + std::to_string(y));
  input::Hover(control, x, y);
}

const StepRegistration hoverSteps{StepFor<TControl>("hover", HoverOver)};

}  // namespace
}  // namespace ui
