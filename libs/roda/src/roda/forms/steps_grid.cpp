#include "roda/forms/steps_grid.h"

#include "appbase/binding/lib_messages.h"
#include "roda/grids/steps_table.h"

namespace roda {

CStepsGrid::CStepsGrid(ui::TComponent* owner) : ui::mfc::CGridCtrl(owner) {
  OnEndEditing = [this](int row, int col, const std::string& text) { return Validate(row, col, text); };
}

void CStepsGrid::CMExit(ui::TWinControl* next) {
  if (Editing()) EndEdit();
  ui::mfc::CGridCtrl::CMExit(next);
}

bool CStepsGrid::Validate(int row, int col, const std::string& text) {
  if (const auto warning = CheckStepCell(axisTable_, row, col, text)) {
    appbase::ShowWarning(*warning);
    return false;
  }
  if (!table_) return true;
  // Every row but the last, the open cell with its edited text.
  std::vector<StepRowTexts> rows;
  for (int r = 1; r < GetRowCount(); ++r) {
    rows.emplace_back(r == row && col == 1 ? text : GetValue(r, 1), r == row && col == 2 ? text : GetValue(r, 2));
  }
  if (axisTable_) {
    RebuildAxisTable(rows, *table_);
  } else if (const auto warning = RebuildRunsTable(rows, *table_)) {
    appbase::ShowWarning(*warning);
    return false;
  }
  return true;
}

}  // namespace roda
