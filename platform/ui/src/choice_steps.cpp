// The "choose" step of the controls that offer items: combo and list boxes, radio groups, page
// controls (a page by its caption).
#include "ui/combobox.h"
#include "ui/driver_steps.h"
#include "ui/input.h"
#include "ui/listbox.h"
#include "ui/pagecontrol.h"
#include "ui/radiogroup.h"

namespace ui {
namespace {

void Choose(TControl& control, const StepContext& step, const std::vector<std::string>& items, int index) {
  step.Trace("choose " + step.Name() + " " + QuoteText(items[static_cast<std::size_t>(index)]));
  if (!input::Choose(control, index)) step.Trace("  choose refused");
}

void ChooseAmong(TControl& control, const StepContext& step, const std::vector<std::string>& items) {
  Choose(control, step, items, ChosenItem(step, items));
}

std::vector<std::string> ItemsOf(const TStrings& strings) {
  std::vector<std::string> items;
  for (int i = 0; i < strings.Count(); ++i) items.push_back(strings[i]);
  return items;
}

void ChoosePage(TPageControl& pages, const StepContext& step) {
  std::vector<std::string> items;
  for (int i = 0; i < pages.PageCount(); ++i) items.push_back(pages.Pages(i)->Caption());
  const int index = ChosenItem(step, items);
  if (!pages.Pages(index)->TabVisible())
    step.Fail("the tab of page " + QuoteText(items[static_cast<std::size_t>(index)]) + " is hidden");
  if (!pages.Pages(index)->TabEnabled())
    step.Fail("the tab of page " + QuoteText(items[static_cast<std::size_t>(index)]) + " is disabled");
  Choose(pages, step, items, index);
}

const StepRegistration choiceSteps{
    StepFor<TComboBox>("choose", [](TComboBox& c, const StepContext& s) { ChooseAmong(c, s, ItemsOf(c.Items())); }),
    // "add": true chooses with Ctrl held: the item joins the selection of a multi-select list.
    StepFor<TListBox>("choose",
                      [](TListBox& c, const StepContext& s) {
                        if (!s.Body().value("add", false)) return ChooseAmong(c, s, ItemsOf(c.Items()));
                        const std::vector<std::string> items = ItemsOf(c.Items());
                        const int index = ChosenItem(s, items);
                        s.Trace("choose " + s.Name() + " " + QuoteText(items[static_cast<std::size_t>(index)]) +
                                " (added)");
                        if (!input::Focus(c)) s.Trace("  the focus stayed elsewhere");
                        c.AddSelectionByUser(index);
                      }),
    StepFor<TRadioGroup>("choose", [](TRadioGroup& c, const StepContext& s) { ChooseAmong(c, s, ItemsOf(c.Items())); }),
    StepFor<TPageControl>("choose", ChoosePage),
};

}  // namespace
}  // namespace ui
