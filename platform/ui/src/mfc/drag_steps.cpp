// The "drag" step of list boxes: {"drag": "#1004", "item": "A", "to": "#1005"} presses on the item (it is
// selected unless it is already), moves out of the list and over the target with the mouse captured by
// the list, and releases it there. The cursor the list shows over the target is traced.
#include "ui/driver_steps.h"
#include "ui/form.h"
#include "ui/input.h"
#include "ui/listbox.h"
#include "ui/mfc/list_box.h"

namespace ui::mfc {
namespace {

// Where a control's top-left corner lies in its form's client area.
TPoint InForm(const TControl& control) {
  TPoint at{0, 0};
  for (const TControl* c = &control; c != nullptr && dynamic_cast<const TForm*>(c) == nullptr; c = c->Parent()) {
    at.X += c->Left();
    at.Y += c->Top();
  }
  return at;
}

constexpr int kRowHeight = 13;  // a list item's height on the headless screen

void DragStep(TListBox& list, const StepContext& step) {
  std::vector<std::string> items;
  for (int i = 0; i < list.Items().Count(); ++i) items.push_back(list.Items()[i]);
  const int index = ChosenItem(step, items);
  const std::string targetName = step.Text("to");
  TControl& target = step.Reach(targetName);
  step.Trace("drag " + step.Name() + " " + QuoteText(items[static_cast<std::size_t>(index)]) + " to " + targetName);
  if (!input::Focus(list)) step.Trace("  the focus stayed elsewhere");
  if (!list.Selected(index)) list.SelectByUser(index);
  const TPoint origin = InForm(list);
  const TPoint over = InForm(target);
  const TPoint drop{over.X + target.Width() / 2 - origin.X, over.Y + target.Height() / 2 - origin.Y};
  const int y = index * kRowHeight + kRowHeight / 2;
  SetCapture(&list);
  list.MouseDown(mbLeft, TShiftState(ssLeft), 4, y);
  list.MouseMove(TShiftState(ssLeft), -4, y);
  list.MouseMove(TShiftState(ssLeft), drop.X, drop.Y);
  step.Trace("  over " + targetName + ": cursor " + std::to_string(list.Cursor()));
  list.MouseUp(mbLeft, TShiftState(), drop.X, drop.Y);
  ReleaseCapture();
}

const StepRegistration dragSteps{StepFor<TListBox>("drag", DragStep)};

}  // namespace
}  // namespace ui::mfc
