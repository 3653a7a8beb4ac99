// The "spin" step: clicks on an arrow of a spin edit ("button": "up" or "down", "times": how often,
// 1 when not given), as a person steps a read-only spin.
#include "ui/driver_steps.h"
#include "ui/spinedit.h"

namespace ui {
namespace {

void ClickSpin(TSpinEdit& spin, const StepContext& step) {
  const std::string button = step.Body().value("button", std::string("up"));
  if (button != "up" && button != "down") step.Fail("\"button\" must be \"up\" or \"down\"");
  const auto& times = step.Body().contains("times") ? step.Body()["times"] : nlohmann::json(1);
  if (!times.is_number_integer() || times.get<int>() < 1) step.Fail("\"times\" must be a whole number from 1");
  step.Trace("spin " + step.Name() + " " + button + " x" + std::to_string(times.get<int>()));
  if (!spin.Enabled()) step.Fail("the spin edit is disabled");
  for (int i = 0; i < times.get<int>(); ++i) spin.ClickArrow(button == "up");
}

const StepRegistration spinSteps{StepFor<TSpinEdit>("spin", ClickSpin)};

}  // namespace
}  // namespace ui
