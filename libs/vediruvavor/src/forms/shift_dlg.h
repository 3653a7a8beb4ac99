#pragma once

#include "dlg.h"
#include "elements/elem_records.h"

namespace vent {

// The dampers' dialogs as they stand until the fitting dialogs come: the section (A and B, or D), L,
// the actuator ("Привод"), for the round damper the connection ("Соединение"), and the insertion
// with a break of the duct.
class TShiftDlg : public dialogs::TDlg {
 public:
  TShiftDlg(ui::TComponent* owner, CElemData& data, bool round);

  ui::TEdit* pEditA;
  ui::TEdit* pEditB = nullptr;
  ui::TEdit* pEditL;
  ui::TEdit* pEditPr;
  ui::TEdit* pEditCon = nullptr;
  ui::TCheckBox* pCheckBoxInsert;

 private:
  void FormShow(ui::TObject* sender);
  void pButtonOkClick(ui::TObject* sender);
  CElemData& data_;
  bool round_;
};

class TShiftRectDlg : public TShiftDlg {
 public:
  TShiftRectDlg(ui::TComponent* owner, CElemData& data);
};

class TShiftCirDlg : public TShiftDlg {
 public:
  TShiftCirDlg(ui::TComponent* owner, CElemData& data);
};

bool ShowShiftRectDlg(int mode, CElemData& data);
bool ShowShiftCirDlg(int mode, CElemData& data);

}  // namespace vent
