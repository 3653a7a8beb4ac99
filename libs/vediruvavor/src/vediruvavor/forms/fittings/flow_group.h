#pragma once

#include "vediruvavor/forms/fittings/base_dlg.h"
#include "vediruvavor/forms/fittings/up_down_accel.h"

namespace vent::fit {

// The air-flow group of the duct and insert dialogs: the flow edit (m3/h) with its accelerating
// up-down, the hidden counter edit and the unit-conversion button "м3/ч". The flow lives in the
// width of connection 3.
struct FlowGroup {
  ui::TGroupBox* GroupBox1 = nullptr;
  ui::TLabel* Label1 = nullptr;
  ui::TEdit* pEditRashod = nullptr;
  ui::TEdit* pEditRashodBak = nullptr;
  ui::TUpDown* pUpDownRashod = nullptr;
  ui::TButton* pButtonWork = nullptr;
  CUpDownAccel accel;

  // Makes the controls at (left, top) of the dialog and binds them to its block.
  void Create(TBaseDlg& dialog, int left, int top);
  void Show(const CElemData& block);
};

}  // namespace vent::fit
