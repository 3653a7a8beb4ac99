/*
 * Plays driver steps that carry a "panel" key onto the panel of a running process. TakeStep sorts
 * a step into Command, Value or Click, and these report to the process by firing events. An
 * accepted value is stored in the control and shown in the form before its event fires, so a
 * handler that reads the control finds the new value. The returned outcome tells the caller
 * whether there was no step, the process goes on, it finished or it was cancelled.
 */
#include "host/automation/panel_steps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "ui/driver.h"
#include "ui/driver_steps.h"

namespace host {
namespace {

namespace app7 = dt::app7;
using nlohmann::json;

constexpr const char* kPanelStep = "panel";

// A typed value as the panel hands it on: whole numbers as integers.
app7::Variant PanelValueOf(const json& value) {
  if (ui::IsWholeInt(value)) return value.get<std::int32_t>();
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return value.get<std::string>();
  return {};
}

// Integers widen to double without loss, so a typed value and its bounds can be compared whichever
// type each one holds.
double PanelReal(const app7::Variant& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
  if (const auto* d = std::get_if<double>(&value)) return *d;
  return 0.0;
}

// The empty test is needed because all_of is true for an empty list; a list without values does
// not count as whole.
bool IsWholeList(const PanelControl& control) {
  return !control.values.empty() && std::ranges::all_of(control.values, [](const app7::Variant& v) {
    return std::holds_alternative<std::int32_t>(v);
  });
}

// Rounded to the nearest, halves to even, within 32 bits.
std::int32_t WholeOf(double value) {
  // Clamping comes first because converting a double outside the 32-bit range is undefined. In the
  // default rounding mode 2.5 gives 2 and 3.5 gives 4, while 3e9 gives 2147483647.
  const double rounded = std::nearbyint(std::clamp(value, -2147483648.0, 2147483647.0));
  return static_cast<std::int32_t>(rounded);
}

bool IsPanelNumber(const app7::Variant& value) {
  return std::holds_alternative<std::int32_t>(value) || std::holds_alternative<double>(value);
}

// Whether a control of the kind takes a typed value, and of which sort.
enum class Typed { kNone, kNumber, kText, kNumberOrText, kTick };
Typed TypedOf(std::int32_t kind) {
  switch (kind) {
    case app7::kControlNumberEdit:
    case app7::kControlIntEdit:
    case app7::kControlValueList:
      return Typed::kNumber;
    case app7::kControlTextEdit:
      return Typed::kText;
    case app7::kControlListBox:
    case app7::kControlComboBox:
      return Typed::kNumberOrText;
    case app7::kControlCheckBox:
      return Typed::kTick;
    // Separators, previews and button groups end here; a button group answers to a click instead.
    default:
      return Typed::kNone;
  }
}

}  // namespace

// The form is built once, from the panel as it stands now, so the pages and controls must already
// be in place.
PanelSteps::PanelSteps(ProcessHost& process) : process_(process), form_(process.Panel()) {}

PanelSteps::Outcome PanelSteps::TakeStep() {
  ui::Driver& driver = ui::TheDriver();
  const std::optional<json> step = driver.TakeStepWith(kPanelStep);
  if (!step) return kNoStep;
  const json& target = (*step)[kPanelStep];
  const std::string where = "step " + step->dump();
  // A text names a panel command; a whole number is the id of a control.
  if (target.is_string()) return Command(target.get<std::string>());
  if (!ui::IsWholeInt(target)) driver.FailRun(where + ": \"panel\" must be a control id or \"ok\", \"cancel\", \"help\"");
  const std::int32_t id = target.get<std::int32_t>();
  const std::shared_ptr<PanelControl> control = process_.Panel().Find(id);
  if (!control) driver.FailRun(where + ": the panel has no control " + std::to_string(id));
  // "value" is looked at first, so a step that has both keys sets the value and its "click" is
  // ignored.
  if (step->contains("value")) Value(control, (*step)["value"], where);
  else if (step->value("click", false)) Click(control, id, where);
  else driver.FailRun(where + ": a panel step needs \"value\" or \"click\": true");
  return kDone;
}

PanelSteps::Outcome PanelSteps::Command(const std::string& command) {
  ui::Driver& driver = ui::TheDriver();
  if (command == "ok") {
    driver.Trace("panel OK");
    process_.Fire(app7::kEventCommand, {app7::kPanelOk});
    std::int32_t number = 0;
    // Preset to 1 and passed by address: the process finishes unless a handler writes 0 here. The
    // OK command event has already been fired by then, even if the process goes on.
    std::int16_t mayFinish = 1;
    process_.Fire(app7::kEventMayFinish, {app7::kPanelOk, &number, &mayFinish});
    if (mayFinish != 0) return kFinished;
    driver.Trace("  the process goes on: the library does not let it finish");
    return kDone;
  }
  if (command == "cancel") {
    driver.Trace("panel Cancel");
    process_.Fire(app7::kEventCommand, {app7::kPanelCancel});
    // Cancelling asks no permission, unlike OK: the event is fired and the outcome is fixed.
    return kCancelled;
  }
  if (command == "help") {
    driver.Trace("panel Help");
    process_.Fire(app7::kEventCommand, {app7::kPanelHelp});
    return kDone;
  }
  driver.FailRun("step {\"panel\": \"" + command + "\"}: the panel's commands are \"ok\", \"cancel\" and \"help\"");
}

// The kind, the enabled state, the sort of value and the range are tested before anything changes.
// In a value list of whole numbers a typed 2.6 becomes 3 before the range test.
void PanelSteps::Value(const std::shared_ptr<PanelControl>& control, const json& value, const std::string& where) {
  ui::Driver& driver = ui::TheDriver();
  const Typed takes = TypedOf(control->kind);
  if (takes == Typed::kNone) driver.FailRun(where + ": control " + std::to_string(control->id) + " takes no value");
  // A control that is enabled but takes no input is refused too, matching the read-only edit in
  // the form.
  if (!control->enabled || !control->input) driver.FailRun(where + ": control " + std::to_string(control->id) + " is disabled");
  app7::Variant typed = PanelValueOf(value);
  // A value list of whole numbers delivers a whole number, as its 32-bit values convert a typed one.
  if (control->kind == app7::kControlValueList && IsWholeList(*control))
    if (const auto* d = std::get_if<double>(&typed)) typed = WholeOf(*d);
  const bool text = std::holds_alternative<std::string>(typed);
  if ((takes == Typed::kNumber || takes == Typed::kTick) && !IsPanelNumber(typed))
    driver.FailRun(where + ": the value must be a number");
  if (takes == Typed::kText && !text) driver.FailRun(where + ": the value must be a text");
  if (takes == Typed::kNumberOrText && !text && !IsPanelNumber(typed))
    driver.FailRun(where + ": the value must be a number or a text");
  // Variants compare by held type as well as by number, so a held double 1.0 does not equal the
  // integer 1.
  if (takes == Typed::kTick && typed != app7::Variant{std::int32_t{0}} && typed != app7::Variant{std::int32_t{1}})
    driver.FailRun(where + ": a check box takes 0 or 1");
  // Traced ahead of the range test, so a refused value also leaves its line in the trace.
  driver.Trace("panel " + std::to_string(control->id) + " " + ui::QuoteText(control->caption) + " value " + value.dump());
  // A value outside the control's range is refused as the list box refuses it: nothing changes.
  if (IsPanelNumber(control->minimum) && IsPanelNumber(control->maximum) &&
      (PanelReal(typed) < PanelReal(control->minimum) || PanelReal(typed) > PanelReal(control->maximum))) {
    // The bounds themselves are accepted: a range of 1 to 10 takes 10 and refuses 10.5. The test
    // applies only when both bounds are numbers.
    driver.Trace("  refused: outside " + std::to_string(PanelReal(control->minimum)) + " .. " +
                 std::to_string(PanelReal(control->maximum)));
    return;
  }
  control->value = typed;
  form_.ShowValue(*control);
  // The reference is held across the event and released once Fire has returned.
  dt::com::IUnknown* object = process_.ControlObject(control);
  process_.Fire(app7::kEventValue, {object});
  object->Release();
}

void PanelSteps::Click(const std::shared_ptr<PanelControl>& control, std::int32_t id, const std::string& where) {
  ui::Driver& driver = ui::TheDriver();
  if (control->kind != app7::kControlButtons) driver.FailRun(where + ": control " + std::to_string(id) + " is no button");
  // The id may be a button's own, or the group's when the group has a single button. With several
  // buttons the group's id alone does not say which one is meant.
  const PanelButton* button = nullptr;
  for (const PanelButton& b : control->buttons)
    if (b.id == id || (control->id == id && control->buttons.size() == 1)) button = &b;
  if (!button) driver.FailRun(where + ": the button group " + std::to_string(control->id) + " has no button " + std::to_string(id));
  if (!control->enabled || !button->enabled) driver.FailRun(where + ": button " + std::to_string(id) + " is disabled");
  driver.Trace("panel click " + std::to_string(button->id) + " " + ui::QuoteText(button->text));
  dt::com::IUnknown* object = process_.ControlObject(control);
  // Carries the id of the button found, not the one in the step: if group 20 holds only button 5,
  // a click on 20 reports 5.
  process_.Fire(app7::kEventClick, {object, button->id});
  object->Release();
}

}  // namespace host
