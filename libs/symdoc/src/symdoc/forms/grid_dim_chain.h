#pragma once

#include <functional>
#include <vector>

#include "appbase/forms/grid_wnd_base.h"

namespace symdoc {

// Columns of the size editor's grid.
inline constexpr int kChainColMeasured = 1, kChainColAssigned = 2;

// The sizes of a dimension chain, one row each: the measured and the assigned value, assigned ones in
// red. A click on a data cell selects its row alone; a click on a row's number adds it to the selection
// or takes it out.
class CGridDimChain : public appbase::CGridWndBase {
 public:
  static constexpr ui::TColor kAssignedColour = 0x000000FF;  // red (0x00BBGGRR)

  explicit CGridDimChain(ui::TComponent* owner);
  bool Init(ui::mfc::CDialog* dialog, int placeholderId, int rows);
  // The rows follow the chain: one per size, at least one.
  void SetSizeRows(int rows);
  void SetAssignedColour(int row, bool assigned);
  const std::vector<int>& SelectedRows() const { return selected_; }
  void SelectRows(std::vector<int> rows);

  std::function<void()> OnSelectionChanged;

 private:
  std::vector<int> selected_;
};

}  // namespace symdoc
