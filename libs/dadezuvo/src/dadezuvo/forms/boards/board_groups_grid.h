#pragma once

#include <functional>

#include "dadezuvo/boards/board_composition.h"
#include "appbase/forms/grid_wnd_base.h"

namespace dadezuvo {

// Columns of the board groups grid; column c shows the line's cell c - 1.
namespace groupcol {
inline constexpr int kName = 1, kPhase = 2, kHasBreaker = 3, kBreakerType = 4, kTrip = 5, kHasRcd = 6;
inline constexpr int kRcdType = 7, kLeakage = 8, kFactor = 9, kPower = 10, kCurrent = 11, kNumber = 12;
inline constexpr int kCount = 13;
}  // namespace groupcol

// "Характеристики групп" (control 9058): the rows of the current board's lines, every edit taken into
// the line at once and the rows shown again from the lines.
class CBoardGroupsGrid final : public appbase::CGridWndBase {
 public:
  static constexpr int kControl = 9058;

  CBoardGroupsGrid(ui::TComponent* owner, CBoardGroups& groups);
  bool Init(ui::mfc::CDialog* dialog);
  // The lists of the name, phase and demand-factor columns from the menus.
  void SetLists();
  // Shows every line of the current board; a breaker kept though too small gets a marked cell.
  void Fill();
  // The line of the current row; -1 without one.
  int CurrentLine() const;

  std::function<void()> onChanged;  // loads or rows changed: the dialog's edits follow
  std::function<void(int line)> onLineSelected;

 private:
  void OnCellEdited(int row, int col);
  void FillRows();

  CBoardGroups& groups_;
  bool filling_ = false;
  int selectedRow_ = -1;
};

}  // namespace dadezuvo
