// The "check" step of check boxes and radio buttons.
#include "ui/checkbox.h"
#include "ui/driver_steps.h"
#include "ui/input.h"
#include "ui/radiobutton.h"

namespace ui {
namespace {

using nlohmann::json;

// The state a click takes the box to, as its own toggle does.
TCheckBoxState AfterClick(const TCheckBox& box) {
  switch (box.State()) {
    case cbUnchecked:
      return cbChecked;
    case cbChecked:
      return box.AllowGrayed() ? cbGrayed : cbUnchecked;
    case cbGrayed:
      break;
  }
  return cbUnchecked;
}

// Clicks until the box has the state asked for (true, false or "grayed" where allowed). A click whose
// handler set the box itself (a push-like box that starts a process and unchecks itself at its end)
// ends the step: a person clicks once and sees the result, and a second click would run the handler again.
void CheckBox(TCheckBox& box, const StepContext& step) {
  const std::string& name = step.Name();
  const json value = step.Body().value("value", json(true));
  TCheckBoxState wanted = cbUnchecked;
  if (value.is_boolean()) wanted = value.get<bool>() ? cbChecked : cbUnchecked;
  else if (value == "grayed" && box.AllowGrayed()) wanted = cbGrayed;
  else step.Fail("\"" + name + "\" cannot take the state " + value.dump());
  step.Trace("check " + name + " " + value.dump());
  for (int i = 0; i < 3 && box.State() != wanted; ++i) {
    const TCheckBoxState clicked = AfterClick(box);
    if (!input::Click(box) || box.State() != clicked) break;
  }
  if (box.State() != wanted) step.Trace("  " + name + " is " + box.DisplayValue());
}

void CheckRadio(TRadioButton& radio, const StepContext& step) {
  const std::string& name = step.Name();
  if (step.Body().value("value", json(true)) != json(true))
    step.Fail("a radio button \"" + name + "\" can only be checked");
  step.Trace("check " + name + " true");
  if (!radio.Checked()) input::Click(radio);
  if (!radio.Checked()) step.Trace("  " + name + " is unchecked");
}

const StepRegistration checkSteps{StepFor<TCheckBox>("check", CheckBox), StepFor<TRadioButton>("check", CheckRadio)};

}  // namespace
}  // namespace ui
