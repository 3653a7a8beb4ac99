// The "edit" step of column grids: a person edits a cell in place and types or chooses a value,
// {"edit": "paramGrid", "row": 1, "value": "400"} (column 1 unless "col" says otherwise).
#include "ui/column_grid.h"
#include "ui/driver_steps.h"
#include "ui/input.h"

namespace ui {
namespace {

void EditCell(TColumnGrid& grid, const StepContext& step) {
  const auto& body = step.Body();
  if (!body.contains("row") || !body["row"].is_number_integer()) step.Fail("\"row\" must be a whole number");
  if (!body.contains("value") || !body["value"].is_string()) step.Fail("\"value\" must be a text");
  const int row = body["row"].get<int>();
  const int col = body.value("col", grid.FixedCols());
  const std::string value = body["value"].get<std::string>();
  step.Trace("edit " + step.Name() + " " + std::to_string(row) + "," + std::to_string(col) + " " +
             QuoteText(grid.Cell(col, row)) + " -> " + QuoteText(value));
  if (!input::Focus(grid)) step.Trace("  the focus stayed elsewhere");
  if (!grid.BeginEdit(col, row))
    step.Fail("\"" + step.Name() + "\" has no editable cell at row " + std::to_string(row) + ", column " +
              std::to_string(col));
  if (!grid.FinishEdit(value)) {
    std::string listed;
    for (const auto& item : grid.ComboItems) listed += (listed.empty() ? "" : ", ") + QuoteText(item);
    grid.CancelEdit();
    step.Fail("\"" + step.Name() + "\" does not take " + QuoteText(value) +
              (grid.EditorType() == edComboList ? " (choices: " + listed + ")" : " (a number is wanted)"));
  }
}

const StepRegistration columnGridSteps{StepFor<TColumnGrid>("edit", EditCell)};

}  // namespace
}  // namespace ui
