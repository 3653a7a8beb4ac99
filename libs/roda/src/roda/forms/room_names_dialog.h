#pragma once

#include <string>
#include <vector>

#include "ui/mfc/dialog.h"
#include "ui/mfc/grid_ctrl.h"

namespace roda {

// "Наименования": the six choice lists of the room table, one shown at a time in a one-column grid.
class CDialogRoomNames final : public ui::mfc::CDialog {
 public:
  CDialogRoomNames();
  // In the room dialog's order: 0 fire category ... 4 mixture group, 5 room names.
  std::vector<std::string> lists = std::vector<std::string>(6);
  int shown = 5;
  ui::mfc::CGridCtrl& Grid() { return *grid_; }

  // A list of newline-ended items (the first one empty) into the grid and back.
  static void FillGrid(ui::mfc::CGridCtrl& grid, const std::string& list);
  static std::string StoreGrid(const ui::mfc::CGridCtrl& grid);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id) override;

 private:
  void Show(int list);
  ui::mfc::CGridCtrl* grid_ = nullptr;
};

}  // namespace roda
