#pragma once

#include "forms/dlg.h"

namespace valvia {

class CSwitch;

// The switching device's dialog: Dy and P lists, main or top view, three base points, the flags and the
// row in the grid.
class TSwitchDlg : public TBaseDlg {
 public:
  TSwitchDlg(ui::TComponent* owner, CSwitch* device);

  ui::TGroupBox* pGroupBoxMain;
  ui::TLabel* pLabel_Dy;
  ui::TComboBox* pComboBox_Dy;
  ui::TLabel* pLabel_P;
  ui::TComboBox* pComboBox_P;
  ui::TRadioGroup* pViewGroup;
  ui::TRadioGroup* pPointGroup;
  ui::TCheckBox* pTrendCheck;
  ui::TCheckBox* pAxisCheck;
  ui::TCheckBox* pAttrCheck;

  void FillDy();
  void FillP();
  void ReadRow();
  void ShowParams();
  void pButtonHelpClick(ui::TObject*) override;

 private:
  void OnChange_Dy(ui::TObject*);
  void OnChange_P(ui::TObject*);
  void OnClickView(ui::TObject*);
  void OnClickBase(ui::TObject*);
  void OnClickAxis(ui::TObject*);
  void OnClickTrend(ui::TObject*);
  void OnClickSpc(ui::TObject*);
  void ViewPart();
  CSwitch* switch_;
};

bool RunSwitchDialog(CSwitch& copy);

}  // namespace valvia
