#pragma once

#include "forms/dlg.h"

namespace valvia {

class CLatch;

// The gate valve's dialog: Dy and P lists, the electric drive, the view (full or simplified), the base
// point, the flags and the row's dimensions in the grid.
class TLatchDlg : public TBaseDlg {
 public:
  TLatchDlg(ui::TComponent* owner, CLatch* latch);

  ui::TGroupBox* pGroupBoxMain;
  ui::TLabel* pLabel_Dy;
  ui::TComboBox* pComboBox_Dy;
  ui::TLabel* pLabel_P;
  ui::TComboBox* pComboBox_P;
  ui::TCheckBox* pElectroCheck;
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
  void OnClickElectro(ui::TObject*);
  void OnClickAxis(ui::TObject*);
  void OnClickTrend(ui::TObject*);
  void OnClickSpc(ui::TObject*);
  void TrendPart();
  void FollowBore();
  CLatch* latch_;
};

bool RunLatchDialog(CLatch& copy);

}  // namespace valvia
