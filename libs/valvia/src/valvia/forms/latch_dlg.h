#pragma once

#include "valvia/forms/table_valve_dlg.h"

namespace valvia {

class CLatch;

// The gate valve's dialog: Dy and P lists, the electric drive, the view (full or simplified), the base
// point, the flags and the row's dimensions in the grid.
class TLatchDlg : public TSimpleViewValveDlg<CLatch> {
 public:
  TLatchDlg(ui::TComponent* owner, CLatch* latch);

  ui::TCheckBox* pElectroCheck;

  void ShowParams() override;

 protected:
  // The connected pipe follows the bore, as a lookup would set it.
  void RowRead() override;

 private:
  void OnClickElectro(ui::TObject*);
};

bool RunLatchDialog(CLatch& copy);

}  // namespace valvia
