#pragma once

#include "dlg.h"
#include "elements/elem_records.h"

namespace vent {

// The rectangular straight duct's dialog as it stands until the fitting dialogs come: the section
// A x B and the length L, OK, Cancel and the drawing of a duct run by points.
class TConRectDlg : public dialogs::TDlg {
 public:
  TConRectDlg(ui::TComponent* owner, CElemData& data, int mode);

  ui::TEdit* pEditA;
  ui::TEdit* pEditB;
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
bool ShowConRectDlg(int mode, CElemData& data, int& resultMode);

}  // namespace vent
