// The "check" step of check list boxes: {"check": "pCheckListBoxVent", "item": "В1", "value": false}
// clicks the item's check box until it has the mark asked for (true without "value").
#include "ui/checklistbox.h"
#include "ui/driver_steps.h"

namespace ui {
namespace {

void CheckItem(TCheckListBox& list, const StepContext& step) {
  const std::string item = step.Text("item");
  const int index = list.Items().IndexOf(item);
  if (index < 0) step.Fail("\"" + step.Name() + "\" has no item " + QuoteText(item));
  const auto value = step.Body().value("value", nlohmann::json(true));
  if (!value.is_boolean()) step.Fail("\"value\" must be true or false");
  step.Trace("check " + step.Name() + " " + QuoteText(item) + " " + value.dump());
  if (list.Checked(index) != value.get<bool>()) list.ClickCheck(index);
}

const StepRegistration checkListSteps{StepFor<TCheckListBox>("check", CheckItem)};

}  // namespace
}  // namespace ui
