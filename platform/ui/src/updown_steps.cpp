// The "updown" step: a click on an arrow of an up-down ("button": "up" or "down"); with "hold": N the
// arrow is held for N steps between one mouse down and one mouse up.
#include "ui/driver_steps.h"
#include "ui/input.h"
#include "ui/updown.h"

namespace ui {
namespace {

void ClickArrow(TUpDown& updown, const StepContext& step) {
  const std::string button = step.Body().value("button", std::string("up"));
  if (button != "up" && button != "down") step.Fail("\"button\" must be \"up\" or \"down\"");
  const TUDBtnType arrow = button == "up" ? btNext : btPrev;
  if (step.Body().contains("hold")) {
    const auto& hold = step.Body()["hold"];
    if (!IsWholeInt(hold) || hold.get<int>() < 1 || hold.get<int>() > 100000)
      step.Fail("\"hold\" must be a whole number of steps from 1 to 100000");
    step.Trace("updown " + step.Name() + " " + button + " held for " + std::to_string(hold.get<int>()) + " steps");
    input::HoldUpDown(updown, arrow, hold.get<int>());
    return;
  }
  step.Trace("updown " + step.Name() + " " + button);
  input::ClickUpDown(updown, arrow);
}

const StepRegistration updownSteps{StepFor<TUpDown>("updown", ClickArrow)};

}  // namespace
}  // namespace ui
