#pragma once

#include "valvia/forms/table_valve_dlg.h"

namespace valvia {

class CSwitch;

// The switching device's dialog: Dy and P lists, main or top view, three base points, the flags and the
// row in the grid.
class TSwitchDlg : public TTableValveDlg<CSwitch> {
 public:
  TSwitchDlg(ui::TComponent* owner, CSwitch* device);

  void ShowParams() override;

 private:
  void OnClickView(ui::TObject*);
  void OnClickBase(ui::TObject*);
  void ViewPart();
};

bool RunSwitchDialog(CSwitch& copy);

}  // namespace valvia
