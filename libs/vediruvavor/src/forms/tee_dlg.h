#pragma once

#include "dlg.h"
#include "elements/elem_records.h"

namespace vent {

// The tees' dialogs as they stand until the fitting dialogs come: the main and branch sizes, the
// branch offset (or the round tee's length and offset), the form and the insertion with a break.
class TTeeDlg : public dialogs::TDlg {
 public:
  TTeeDlg(ui::TComponent* owner, CElemData& data, bool round);

  ui::TEdit* pEditA;
  ui::TEdit* pEditB = nullptr;
  ui::TEdit* pEditA2;
  ui::TEdit* pEditL = nullptr;
  ui::TEdit* pEditS;
  ui::TCheckBox* pCheckBoxBxA = nullptr;
  ui::TCheckBox* pCheckBoxInsert;

 private:
  void FormShow(ui::TObject* sender);
  void pButtonOkClick(ui::TObject* sender);
  CElemData& data_;
  bool round_;
};

class TThreeRectDlg : public TTeeDlg {
 public:
  TThreeRectDlg(ui::TComponent* owner, CElemData& data);
};

class TThreeCirDlg : public TTeeDlg {
 public:
  TThreeCirDlg(ui::TComponent* owner, CElemData& data);
};

bool ShowThreeRectDlg(int mode, CElemData& data);
// The mode comes back unchanged.
bool ShowThreeCirDlg(int& mode, CElemData& data);

}  // namespace vent
