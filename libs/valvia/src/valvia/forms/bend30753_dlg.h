#pragma once

#include "valvia/forms/steep_bend_dlg.h"

namespace valvia {

class COtvod30753_01;

extern template class TSteepBendDlg<COtvod30753_01>;

// The steep bend of type 2D: bore, version, diameter, wall and angle lists; main or side view.
class TOtvodDlg30753_01 final : public TSteepBendDlg<COtvod30753_01> {
 public:
  using TSteepBendDlg::TSteepBendDlg;
};

bool RunOtvod30753Dialog(COtvod30753_01& copy);

}  // namespace valvia
