// The "cell" step of grids: a person's click on a cell, {"cell": "MM", "row": 3, "col": 1}.
#include "ui/driver_steps.h"
#include "ui/grid.h"
#include "ui/input.h"

namespace ui {
namespace {

// Checks the step in full before anything is traced or clicked, so a wrong cell ends in a message
// that names the valid ranges instead of a click that TStringGrid::ClickCell() would quietly
// refuse.
void ClickCell(TStringGrid& grid, const StepContext& step) {
  const auto& body = step.Body();
  if (!body.contains("row") || !body["row"].is_number_integer()) step.Fail("\"row\" must be a whole number");
  const int row = body["row"].get<int>();
  // Without "col" the click goes to the first column that is not fixed.
  const int col = body.value("col", grid.FixedCols());
  if (row < grid.FixedRows() || row >= grid.RowCount() || col < grid.FixedCols() || col >= grid.ColCount())
    step.Fail("\"" + step.Name() + "\" has no cell to click at row " + std::to_string(row) + ", column " +
              std::to_string(col) + " (rows " + std::to_string(grid.FixedRows()) + ".." +
              std::to_string(grid.RowCount() - 1) + ", columns " + std::to_string(grid.FixedCols()) + ".." +
              std::to_string(grid.ColCount() - 1) + ")");
  // Traced before the click, while the cell still has the text its handlers may change.
  step.Trace("cell " + step.Name() + " " + std::to_string(row) + "," + std::to_string(col) + " " +
             QuoteText(grid.Cell(col, row)));
  // A refused focus is noted, but the click goes on.
  if (!input::Focus(grid)) step.Trace("  the focus stayed elsewhere");
  grid.ClickCell(col, row);
}

const StepRegistration gridSteps{StepFor<TStringGrid>("cell", ClickCell)};

}  // namespace
}  // namespace ui
