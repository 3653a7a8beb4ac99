// The "check" step of check boxes and radio buttons.
#include "ui/checkbox.h"
#include "ui/driver_steps.h"
#include "ui/input.h"
#include "ui/radiobutton.h"

namespace ui {
namespace {

using nlohmann::json;

// Clicks until the box has the state asked for (true, false or "grayed" where allowed).
void CheckBox(TCheckBox& box, const StepContext& step) {
  const std::string& name = step.Name();
  const json value = step.Body().value("value", json(true));
  TCheckBoxState wanted = cbUnchecked;
  if (value.is_boolean()) wanted = value.get<bool>() ? cbChecked : cbUnchecked;
  else if (value == "grayed" && box.AllowGrayed()) wanted = cbGrayed;
  else step.Fail("\"" + name + "\" cannot take the state " + value.dump());
  step.Trace("check " + name + " " + value.dump());
  for (int i = 0; i < 3 && box.State() != wanted; ++i)
    if (!input::Click(box)) break;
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
