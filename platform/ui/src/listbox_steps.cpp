// The "scroll" step of list boxes: {"scroll": "#2008", "to": 120} drags the thumb of the horizontal
// scroll bar so that the items stand that many pixels to the left.
#include "ui/driver_steps.h"
#include "ui/listbox.h"

namespace ui {
namespace {

void ScrollSideways(TListBox& list, const StepContext& step) {
  const auto& body = step.Body();
  if (!body.contains("to") || !IsWholeInt(body["to"])) step.Fail("a list box's scroll needs \"to\", a whole number");
  if (!list.HorizontalScrollBarShown()) step.Fail("the list box shows no horizontal scroll bar");
  const int to = body["to"].get<int>();
  step.Trace("scroll " + step.Name() + " to " + std::to_string(to));
  list.SetScrollLeft(to);
  if (list.ScrollLeft() != to) step.Trace("  " + step.Name() + " is at " + std::to_string(list.ScrollLeft()));
}

const StepRegistration listBoxSteps{StepFor<TListBox>("scroll", ScrollSideways)};

}  // namespace
}  // namespace ui
