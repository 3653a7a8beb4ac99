// Steps of the MFC grid: {"cell": "#9001", "row": 2, "col": 3} clicks a cell ("double": true double-clicks
// it, "button": true pushes its button, "text": "..." types into it); {"check": "#9001", "row": 2, "col": 1}
// toggles a check-box cell; {"choose": "#9001", "row": 2, "col": 4, "item": "..."} picks from its list;
// {"select": "#9001", "rows": [1, 3]} selects those rows as wholes ([] clears the selection).
#include "ui/driver_steps.h"
#include "ui/input.h"
#include "ui/mfc/grid_ctrl.h"

namespace ui::mfc {
namespace {

struct Place {
  int row, col;
};

// Row 0 and column 0 pass, so steps can reach the headers. The reads after each check take the
// fields as present and whole, which relies on Fail not returning.
Place CellOf(const CGridCtrl& grid, const StepContext& step) {
  const auto& body = step.Body();
  if (!body.contains("row") || !IsWholeInt(body["row"])) step.Fail("\"row\" must be a whole number");
  if (!body.contains("col") || !IsWholeInt(body["col"])) step.Fail("\"col\" must be a whole number");
  const Place at{body["row"].get<int>(), body["col"].get<int>()};
  if (at.row < 0 || at.row > grid.GetRowCount() || at.col < 0 || at.col > grid.GetColCount())
    step.Fail("\"" + step.Name() + "\" has no cell at row " + std::to_string(at.row) + ", column " +
              std::to_string(at.col) + " (" + std::to_string(grid.GetRowCount()) + " rows, " +
              std::to_string(grid.GetColCount()) + " columns)");
  return at;
}

// Quotes the cell's value at the time of the call, so the steps trace it before they act and the
// log shows the old value.
std::string Where(const CGridCtrl& grid, const StepContext& step, Place at) {
  return step.Action() + " " + step.Name() + " " + std::to_string(at.row) + "," + std::to_string(at.col) + " " +
         QuoteText(grid.GetValue(at.row, at.col));
}

// After a success the whole row is traced, because a handler of the edit may have changed other
// cells too.
void TraceOutcome(const CGridCtrl& grid, const StepContext& step, Place at, bool done) {
  if (!done) step.Trace("  refused: the cell keeps " + QuoteText(grid.GetValue(at.row, at.col)));
  else step.Trace("  row " + std::to_string(at.row) + ": " + grid.RowText(at.row) + " (" + grid.DisplayValue() + ")");
}

void CellStep(CGridCtrl& grid, const StepContext& step) {
  const Place at = CellOf(grid, step);
  step.Trace(Where(grid, step, at));
  if (!input::Focus(grid)) step.Trace("  the focus stayed elsewhere");
  const auto& body = step.Body();
  // When a step holds several of these fields, text wins over button and button over double. Only
  // typing traces an outcome; the other ways ignore the grid's answer.
  if (body.contains("text")) {
    TraceOutcome(grid, step, at, grid.EditCell(at.row, at.col, step.Text("text")));
  } else if (body.value("button", false)) {
    grid.PushButton(at.row, at.col);
  } else if (body.value("double", false)) {
    grid.DoubleClickCell(at.row, at.col);
  } else {
    grid.ClickCell(at.row, at.col);
  }
}

void CheckStep(CGridCtrl& grid, const StepContext& step) {
  const Place at = CellOf(grid, step);
  step.Trace(Where(grid, step, at));
  if (!input::Focus(grid)) step.Trace("  the focus stayed elsewhere");
  // ToggleCheck returns false for a cell of another kind or one that may not be edited, and the
  // trace then shows it as refused.
  TraceOutcome(grid, step, at, grid.ToggleCheck(at.row, at.col));
}

void ChooseStep(CGridCtrl& grid, const StepContext& step) {
  const Place at = CellOf(grid, step);
  // The item is resolved against the cell's choices before anything is traced or focused.
  // ChooseItem still tests the kind and whether the cell is editable, so a listed item can be
  // refused.
  const int index = ChosenItem(step, grid.Choices(at.row, at.col));
  step.Trace(Where(grid, step, at) + " -> " + QuoteText(grid.Choices(at.row, at.col)[index]));
  if (!input::Focus(grid)) step.Trace("  the focus stayed elsewhere");
  TraceOutcome(grid, step, at, grid.ChooseItem(at.row, at.col, index));
}

void SelectStep(CGridCtrl& grid, const StepContext& step) {
  const auto& body = step.Body();
  if (!body.contains("rows") || !body["rows"].is_array()) step.Fail("\"rows\" must be a list of row numbers");
  std::vector<int> rows;
  std::string listed;
  for (const auto& row : body["rows"]) {
    // Rows count from 1, so the header cannot be selected. Each entry is checked before SelectRows
    // runs, and a bad one leaves the earlier selection as it was.
    if (!IsWholeInt(row) || row.get<int>() < 1 || row.get<int>() > grid.GetRowCount())
      step.Fail("\"select\" has no row " + row.dump() + " (" + std::to_string(grid.GetRowCount()) + " rows)");
    rows.push_back(row.get<int>());
    listed += (listed.empty() ? "" : ", ") + std::to_string(row.get<int>());
  }
  step.Trace(step.Action() + " " + step.Name() + " rows [" + listed + "]");
  grid.SelectRows(rows);
  // SelectRows is silent, so the step raises the event itself, also for an empty list or an
  // unchanged selection.
  if (grid.OnSelectionChanged) grid.OnSelectionChanged();
}

}  // namespace

// Registered with the first grid, after the core's handlers, so that this kind's "cell" answers.
void RegisterGridSteps() {
  // The grid's constructor calls this each time; the static local makes the registration happen
  // once.
  static const StepRegistration steps{StepFor<CGridCtrl>("cell", CellStep), StepFor<CGridCtrl>("check", CheckStep),
                                      StepFor<CGridCtrl>("choose", ChooseStep),
                                      StepFor<CGridCtrl>("select", SelectStep)};
}
}  // namespace ui::mfc
