#pragma once

#include "valvia/forms/table_valve_dlg.h"

namespace valvia {

class CValve;

// The shut-off valve's dialog: Dy and P lists, the view (full or simplified), the base point, the flags
// and the row in the grid.
class TValveDlg : public TSimpleViewValveDlg<CValve> {
 public:
  TValveDlg(ui::TComponent* owner, CValve* valve);

  void ShowParams() override;
};

bool RunValveDialog(CValve& copy);

}  // namespace valvia
