/*
 * Shows the sizes of a dimension chain as a three-column grid and keeps the set of selected size
 * rows. Init builds the grid and its click handler, and SetSizeRows must then be called to number
 * and blank the rows for a chain. Clicks pass through SelectRows, which notifies the owner.
 */
#include "symdoc/forms/grid_dim_chain.h"

#include <algorithm>

namespace symdoc {
namespace {

constexpr double kChainNumberWidth = 0.1, kChainValueWidth = 0.45;

}  // namespace

CGridDimChain::CGridDimChain(ui::TComponent* owner) : appbase::CGridWndBase(owner) {}

bool CGridDimChain::Init(ui::mfc::CDialog* dialog, int placeholderId, int rows) {
  if (!Attach(placeholderId, dialog, std::max(rows, 1), 3, 0)) return false;
  SetCellText(0, 0, "№");
  SetCellText(0, kChainColMeasured, "Измер.");
  SetCellText(0, kChainColAssigned, "Назнач.");
  SetColumnWidth(0, kChainNumberWidth, false, true);
  SetColumnWidth(kChainColMeasured, kChainValueWidth, false, true);
  SetColumnWidth(kChainColAssigned, kChainValueWidth, true, true);
  ui::mfc::CGridCtrl::SetColumnsEditable(kChainColMeasured, kChainColMeasured, false);
  OnLClickedRowCol = [this](int row, int col) {
    // Row 0 is the header and is not selectable.
    if (row < 1 || row > GetRowCount()) return;
    // Works on a copy, so selected_ changes only in SelectRows. With {1, 3} selected, clicking
    // number 3 leaves {1} and clicking number 2 gives {1, 2, 3}.
    std::vector<int> rows = selected_;
    if (col == 0) {
      const auto it = std::find(rows.begin(), rows.end(), row);
      if (it == rows.end()) rows.push_back(row);
      else rows.erase(it);
    } else {
      rows = {row};
    }
    SelectRows(std::move(rows));
  };
  return true;
}

void CGridDimChain::SetSizeRows(int rows) {
  SetRowCount(std::max(rows, 1));
  for (int r = 1; r <= GetRowCount(); ++r) {
    SetCellText(r, 0, std::to_string(r));
    SetValue(r, kChainColMeasured, "");
    SetValue(r, kChainColAssigned, "");
    SetAssignedColour(r, false);
    SetCellReadOnly(r, kChainColAssigned, r <= rows);
  }
  // Drops selected rows beyond the new chain without calling OnSelectionChanged.
  selected_.erase(std::remove_if(selected_.begin(), selected_.end(), [rows](int r) { return r > rows; }),
                  selected_.end());
}

void CGridDimChain::SetAssignedColour(int row, bool assigned) {
  ui::mfc::GridCellStyle style = GetStyle(row, kChainColAssigned);
  style.textColor = assigned ? kAssignedColour : ui::clWindowText;
  SetStyle(row, kChainColAssigned, style);
}

void CGridDimChain::SelectRows(std::vector<int> rows) {
  // Keeps the selection ascending whatever the click order.
  std::sort(rows.begin(), rows.end());
  selected_ = std::move(rows);
  if (OnSelectionChanged) OnSelectionChanged();
}

}  // namespace symdoc
