#pragma once

#include <cstdint>
#include <string>

#include "appbase/forms/grid_wnd_base.h"

namespace zavizadu {

// The library's grid layer: the base's grid with single-cell colours, column-range alignment and cell
// reads that see the text still being typed into the open cell.
class CGridWndLib : public appbase::CGridWndBase {
 public:
  using appbase::CGridWndBase::CGridWndBase;

  void SetCellBackColor(int row, int col, ui::TColor color);
  // The window's own colours: text COLOR_WINDOWTEXT on COLOR_WINDOW.
  void SetCellNormalColors(int row, int col);
  void SetCellColors(int row, int col, ui::TColor text, ui::TColor back);
  // Columns first..last (either beyond the grid: the last column) get the alignment: horizontal 0 left,
  // 1 centred, 2 right; vertical 4 centred.
  void SetColumnsAlignment(int first, int last, int horizontal, int vertical);
  // The open cell's typed text when this is the cell being edited and the text is not empty; else
  // the stored value.
  std::string GetCellText(int row, int col) const;
  // The leading integer of GetCellText; 0 without one.
  std::int32_t GetCellInt(int row, int col) const;
};

}  // namespace zavizadu
