#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "valvia/forms/fitting_dlg.h"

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

// Lists the grades of an execution and selects the current one; a grade the list does not offer
// becomes the first offered (answered, to be stored); with none offered the current grade stays (the
// answer is empty) and an editable list shows it.
std::string FillGradeCombo(ui::TComboBox& combo, const std::vector<std::string>& grades, const std::string& current);

}  // namespace valvia
