#pragma once

#include "dlg.h"
#include "elements/elem_records.h"

namespace vent {

// The round straight duct's dialog as it stands until the fitting dialogs come: the diameter D and
// the length L, OK, Cancel and the drawing of a duct run by points.
class TConCirDlg : public dialogs::TDlg {
 public:
  TConCirDlg(ui::TComponent* owner, CElemData& data, int mode);

  ui::TEdit* pEditD;
  ui::TEdit* pEditL;
  ui::TButton* pButtonDist;
  int resultMode;

 private:
  void FormShow(ui::TObject* sender);
  void pButtonOkClick(ui::TObject* sender);
  void pButtonDistClick(ui::TObject* sender);
  bool TakeEdits();
  CElemData& data_;
};

// The dialog on the record; `mode` comes back 3 when the user asked for drawing by points.
bool ShowConCirDlg(int mode, CElemData& data, int& resultMode);

}  // namespace vent
