#pragma once

#include "valvia/forms/dlg.h"

namespace valvia {

class CKpp;

// The safety valve's dialog: Dy, Py and designation lists, four views full or simplified, the base
// point and the flags.
class TKppDlg : public TBaseDlg {
 public:
  TKppDlg(ui::TComponent* owner, CKpp* kpp);

  ui::TGroupBox* pGroupBoxMain;
  ui::TLabel* pLabel_Dy;
  ui::TComboBox* pComboBox_Dy;
  ui::TLabel* pLabel_Py;
  ui::TComboBox* pComboBox_Py;
  ui::TLabel* nameLabel;
  ui::TComboBox* nameCombo;
  ui::TRadioGroup* pViewGroup;
  ui::TCheckBox* simpleCheck;
  ui::TRadioGroup* pPointGroup;
  ui::TCheckBox* pTrendCheck;
  ui::TCheckBox* pAxisCheck;
  ui::TCheckBox* pAttrCheck;

  void FillDy();
  void FillPy();
  void FillNames();
  void ReadRow();
  void ReadRowByName();
  void ShowParams();
  void pButtonHelpClick(ui::TObject*) override;

 private:
  void OnChange_Dy(ui::TObject*);
  void OnChange_Py(ui::TObject*);
  void nameComboChange(ui::TObject*);
  void OnClickView(ui::TObject*);
  void OnClickBase(ui::TObject*);
  void TrendPart();
  CKpp* kpp_;
};

bool RunKppDialog(CKpp& copy);

}  // namespace valvia
