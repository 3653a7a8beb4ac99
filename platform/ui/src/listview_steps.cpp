// The "select" step of list views: a person's click on a row, by its caption ("item") or "index":
// {"select": "lsvListItem", "item": "Гайки ОСТ 26-2038-96"}; "add": true clicks with Ctrl held, which
// adds the row to (or takes it from) the selection of a multiple-selection list.
#include "ui/driver_steps.h"
#include "ui/input.h"
#include "ui/listview.h"

namespace ui {
namespace {

void ClickListRow(TListView& list, const StepContext& step) {
  std::vector<std::string> captions;
  for (const TListItem& item : list.Items()) captions.push_back(item.caption);
  const int row = ChosenItem(step, captions);
  const bool extend = step.Body().value("add", nlohmann::json(false)) == nlohmann::json(true);
  step.Trace("select " + step.Name() + " " + QuoteText(captions[static_cast<std::size_t>(row)]) +
             (extend ? " (Ctrl)" : ""));
  if (!input::Focus(list)) step.Trace("  the focus stayed elsewhere");
  if (!list.ClickRow(row, extend)) step.Fail("\"" + step.Name() + "\" takes no click");
}

const StepRegistration listViewSteps{StepFor<TListView>("select", ClickListRow)};

}  // namespace
}  // namespace ui
