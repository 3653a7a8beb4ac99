#pragma once

#include "dlg.h"
#include "elements/elem_records.h"

namespace vent {

// The bends' dialogs as they stand until the fitting dialogs come: the section (A and B, or D), the
// inner radius R and, for the rectangular bends, the other execution.
class TTurnDlg : public dialogs::TDlg {
 public:
  TTurnDlg(ui::TComponent* owner, CElemData& data, bool round);

  ui::TEdit* pEditA;
  ui::TEdit* pEditB = nullptr;
  ui::TEdit* pEditR;
  ui::TCheckBox* pCheckBoxExecution = nullptr;

 private:
  void FormShow(ui::TObject* sender);
  void pButtonOkClick(ui::TObject* sender);
  CElemData& data_;
  bool round_;
};

class TTurnRectDlg : public TTurnDlg {
 public:
  TTurnRectDlg(ui::TComponent* owner, CElemData& data);
};

class TTurnCirDlg : public TTurnDlg {
 public:
  TTurnCirDlg(ui::TComponent* owner, CElemData& data);
};

// On OK a bend anchored at its second end in the plan is described from its first again.
bool ShowTurnRectDlg(int mode, CElemData& data, bool& otherExecution);
bool ShowTurnCirDlg(int mode, CElemData& data);

}  // namespace vent
