// The "updown" step: a click on an arrow of an up-down ("button": "up" or "down").
#include "ui/driver_steps.h"
#include "ui/input.h"
#include "ui/updown.h"

namespace ui {
namespace {

void ClickArrow(TUpDown& updown, const StepContext& step) {
  const std::string button = step.Body().value("button", std::string("up"));
  if (button != "up" && button != "down") step.Fail("\"button\" must be \"up\" or \"down\"");
  step.Trace("updown " + step.Name() + " " + button);
  input::ClickUpDown(updown, button == "up" ? btNext : btPrev);
}

const StepRegistration updownSteps{StepFor<TUpDown>("updown", ClickArrow)};

}  // namespace
}  // namespace ui
