#pragma once

#include "dlg.h"
#include "elements/elem_records.h"

namespace vent {

// The flexible inserts' dialogs as they stand until the fitting dialogs come: the section (A and B,
// or D), L, the fan number and, for the rectangular insert, the insertion with a break of the duct.
class TInsertDlg : public dialogs::TDlg {
 public:
  TInsertDlg(ui::TComponent* owner, CElemData& data, bool round);

  ui::TEdit* pEditA;
  ui::TEdit* pEditB = nullptr;
  ui::TEdit* pEditL;
  ui::TEdit* pEditNv;
  ui::TCheckBox* pCheckBoxInsert = nullptr;

 private:
  void FormShow(ui::TObject* sender);
  void pButtonOkClick(ui::TObject* sender);
  CElemData& data_;
};

class TInsertRectDlg : public TInsertDlg {
 public:
  TInsertRectDlg(ui::TComponent* owner, CElemData& data);
};

class TInsertCirDlg : public TInsertDlg {
 public:
  TInsertCirDlg(ui::TComponent* owner, CElemData& data);
};

bool ShowInsertRectDlg(int mode, CElemData& data);
bool ShowInsertCirDlg(int mode, CElemData& data);

}  // namespace vent
