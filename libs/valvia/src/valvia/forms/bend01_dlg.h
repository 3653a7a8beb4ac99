#pragma once

#include "valvia/forms/steep_bend_dlg.h"

namespace valvia {

class COtvod_01;

extern template class TSteepBendDlg<COtvod_01>;

// The steep bend of type 3D: bore, version, diameter, wall and angle lists; main or side view.
class TOtvodDlg_01 final : public TSteepBendDlg<COtvod_01> {
 public:
  using TSteepBendDlg::TSteepBendDlg;
};

bool RunOtvod01Dialog(COtvod_01& copy);

}  // namespace valvia
