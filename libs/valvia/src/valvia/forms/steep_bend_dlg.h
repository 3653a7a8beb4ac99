#pragma once

#include "valvia/forms/fitting_dlg.h"

namespace valvia {

// The form of the steep bends of types 3D and 2D, whose tables differ only in column order,
// row size and which angles a version offers.
template <class Bend>
class TSteepBendDlg : public TFittingDlg {
 public:
  TSteepBendDlg(ui::TComponent* owner, Bend* bend);

  ui::TComboBox* pPass;
  ui::TComboBox* pComboBoxN;
  ui::TComboBox* pD;
  ui::TComboBox* pS;
  ui::TComboBox* pAng;
  ui::TGroupBox* pGroupBoxView;
  ui::TRadioButton* viewRadio;
  ui::TRadioButton* leftRadio;
  ui::TCheckBox* pCutCheck;
  ui::TGroupBox* pGroupBoxBase;
  ui::TRadioButton* pRadioButtonBase1;
  ui::TRadioButton* pRadioButtonBase2;
  ui::TCheckBox* pOs;
  ui::TCheckBox* pSpecObj;
  ui::TCheckBox* pDirCheck;

  void FillDyCombo();
  void FillNCombo();
  void FillDCombo();
  void FillSCombo();
  void FillAngleCombo();
  void ShowParams();

 protected:
  void HatchChanged(float angle, float step) override;

 private:
  void SetupWindow(ui::TObject*);
  void ComboChange(ui::TObject*);
  void ViewRadioClick(ui::TObject*);
  void LeftRadioClick(ui::TObject*);
  void OnClickCut(ui::TObject*);
  void OnClickBase(ui::TObject*);
  void OnClickAxis(ui::TObject*);
  void OnClickSpc(ui::TObject*);
  void OnClickTrend(ui::TObject*);
  Bend* bend_;
  int columns_ = 0;
};

}  // namespace valvia
