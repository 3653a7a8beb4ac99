#pragma once

#include <vector>

#include "roda/elements/axis_records.h"
#include "ui/mfc/grid_ctrl.h"

namespace roda {

// The step table of the grid dialogs: each cell is checked as it is left and, once accepted, the
// owner's step table is rebuilt from all rows. The axis-table view shows a distance and a name per
// axis, the runs-table view a step and the number of equal steps that follow.
class CStepsGrid final : public ui::mfc::CGridCtrl {
 public:
  explicit CStepsGrid(ui::TComponent* owner);

  void SetAxisTable(bool axisTable) { axisTable_ = axisTable; }
  bool IsAxisTable() const { return axisTable_; }
  void SetStepTable(std::vector<CMeshStep>* table) { table_ = table; }

  // Leaving the grid stores and checks the open cell first, so a dialog button finds the table rebuilt.
  void CMExit(ui::TWinControl* next) override;

  static constexpr int kRows = 100, kColumns = 2;

 private:
  bool Validate(int row, int col, const std::string& text);
  bool axisTable_ = true;
  std::vector<CMeshStep>* table_ = nullptr;
};

}  // namespace roda
