#pragma once

#include "valvia/forms/dlg.h"

namespace valvia {

class CKop;

// The check valve's dialog ("Затвор (клапан) обратный"): Dy, Py and designation lists, the view (full or
// simplified), the base point and the flags; the change of direction stays off.
class TKlapanDlg : public TBaseDlg {
 public:
  TKlapanDlg(ui::TComponent* owner, CKop* kop);

  ui::TLabel* pLabel_Dy;
  ui::TComboBox* pComboBox_Dy;
  ui::TLabel* pLabel_Py;
  ui::TComboBox* pComboBox_Py;
  ui::TLabel* nameLabel;
  ui::TComboBox* nameCombo;
  ui::TEdit* Klapname;
  ui::TRadioGroup* pViewGroup;
  ui::TCheckBox* simpleCheck;
  ui::TRadioGroup* pPointGroup;
  ui::TCheckBox* pAxisCheck;
  ui::TCheckBox* pAttrCheck;
  ui::TCheckBox* pTrendCheck;

  void FillDy();
  void FillPy();
  void FillNames();
  void ReadRowByPDy();
  void ReadRowByName();
  void ShowParams();
  void ShowTitle();
  void EnablePointGroup();
  void pButtonHelpClick(ui::TObject*) override;

 private:
  void OnChange_Dy(ui::TObject*);
  void OnChange_Py(ui::TObject*);
  void nameComboChange(ui::TObject*);
  void OnClickView(ui::TObject*);
  void OnClickBase(ui::TObject*);
  void ReadRow(const std::string& condition);
  void NoTrend();
  CKop* kop_;
};

bool RunKopDialog(CKop& copy);

}  // namespace valvia
