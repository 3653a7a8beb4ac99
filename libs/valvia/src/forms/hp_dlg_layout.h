#pragma once

#include <initializer_list>

#include "forms/fitting_dlg.h"

namespace valvia {

// The places of the high-pressure fittings' dialog controls: their lists, then the base points and the
// hatch down the left, the flag boxes beside them, the view group under the preview, the specification
// box across the bottom; the grid and the buttons move down to make room.
struct HpDlgLayout {
  int comboRows;
  ui::TGroupBox* bases;
  std::initializer_list<ui::TCheckBox*> checks;
  ui::TCheckBox* spc;
  ui::TGroupBox* view;
  std::initializer_list<ui::TControl*> viewItems;  // radio buttons and the cut box, one a row
};

void LayOutHpDialog(TFittingDlg& dialog, const HpDlgLayout& layout);

}  // namespace valvia
