// The "click" step of toolbars names the button by its index: {"click": "Toolbar1", "button": 11}.
// The number is the one the toolbar's flavour counts by (IndexBase: 0 in the core, 1 in the forms
// runtime).
#include "ui/driver_steps.h"
#include "ui/toolbar.h"

namespace ui {
namespace {

void ClickToolButton(TToolBar& bar, int number, const StepContext& step) {
  const int index = number - bar.IndexBase();
  if (index < 0 || index >= bar.ButtonCount())
    step.Fail("\"" + step.Name() + "\" has no button " + std::to_string(number));
  const TToolButton& b = bar.Buttons(index);
  const std::string label = b.hint.empty() ? std::string() : " " + QuoteText(b.hint);
  if (b.style == tbsSeparator || b.style == tbsPlaceholder)
    step.Fail("button " + std::to_string(number) + " of \"" + step.Name() + "\" is a " +
              (b.style == tbsSeparator ? "separator" : "placeholder"));
  if (!b.visible) step.Fail("button " + std::to_string(number) + label + " of \"" + step.Name() + "\" is hidden");
  if (!b.enabled) step.Fail("button " + std::to_string(number) + label + " of \"" + step.Name() + "\" is disabled");
  step.Trace("click " + step.Name() + " button " + std::to_string(number) + label);
  bar.ClickButton(index);
}

int ButtonIndex(const StepContext& step) {
  const auto& body = step.Body();
  if (!body.contains("button") || !body["button"].is_number_integer())
    step.Fail("a click on a toolbar names its \"button\" by number");
  return body["button"].get<int>();
}

const StepRegistration toolbarSteps{StepFor<TToolBar>(
    "click", [](TToolBar& bar, const StepContext& step) { ClickToolButton(bar, ButtonIndex(step), step); })};

}  // namespace
}  // namespace ui
