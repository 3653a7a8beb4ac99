// The "select" step of list views: a person's click on a row, by its caption ("item") or "index":
// {"select": "lsvListItem", "item": "Гайки ОСТ 26-2038-96"}; "add": true clicks with Ctrl held, which
// adds the row to (or takes it from) the selection of a multiple-selection list. The "label" step is a
// person's in-place edit of a row's caption: {"label": "#1163", "index": 3, "text": "Пенобетон"}, or
// "cancel": true for Esc.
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

void EditRowLabel(TListView& list, const StepContext& step) {
  std::vector<std::string> captions;
  for (const TListItem& item : list.Items()) captions.push_back(item.caption);
  const int row = ChosenItem(step, captions);
  const bool cancel = step.Body().value("cancel", false);
  const std::optional<std::string> text = cancel ? std::nullopt : std::optional<std::string>(step.Text("text"));
  step.Trace("label " + step.Name() + " " + QuoteText(captions[static_cast<std::size_t>(row)]) + " " +
             (text ? QuoteText(*text) : std::string("cancelled")));
  if (!list.EditLabel(row, text)) step.Trace("  label edit refused");
}

const StepRegistration listViewSteps{StepFor<TListView>("select", ClickListRow),
                                     StepFor<TListView>("label", EditRowLabel)};

}  // namespace
}  // namespace ui
