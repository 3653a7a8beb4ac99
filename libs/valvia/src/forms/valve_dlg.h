#pragma once

#include "forms/dlg.h"

namespace valvia {

class CValve;

// The shut-off valve's dialog: Dy and P lists, the view (full or simplified), the base point, the flags
// and the row in the grid.
class TValveDlg : public TBaseDlg {
 public:
  TValveDlg(ui::TComponent* owner, CValve* valve);

  ui::TGroupBox* pGroupBoxMain;
  ui::TLabel* pLabel_Dy;
  ui::TComboBox* pComboBox_Dy;
  ui::TLabel* pLabel_P;
  ui::TComboBox* pComboBox_P;
  ui::TRadioGroup* pViewGroup;
  ui::TCheckBox* simpleCheck;
  ui::TRadioGroup* pPointGroup;
  ui::TCheckBox* pTrendCheck;
  ui::TCheckBox* pAxisCheck;
  ui::TCheckBox* pAttrCheck;

  void FillDy();
  void FillP();
  void ReadRow();
  void ShowParams();
  void EnablePointGroup();
  void pButtonHelpClick(ui::TObject*) override;

 private:
  void OnChange_Dy(ui::TObject*);
  void OnChange_P(ui::TObject*);
  void OnClickView(ui::TObject*);
  void OnClickBase(ui::TObject*);
  void OnClickAxis(ui::TObject*);
  void OnClickTrend(ui::TObject*);
  void OnClickSpc(ui::TObject*);
  void TrendPart();
  CValve* valve_;
};

bool RunValveDialog(CValve& copy);

}  // namespace valvia
