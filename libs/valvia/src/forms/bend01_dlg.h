/*
 * Declares a dialog that keeps a plain pointer to one COtvod_01: the public Fill methods and
 * ShowParams serve its lists and values, the private handlers share the ui::TObject* event
 * signature, and RunOtvod01Dialog takes the bend by reference.
 */
#pragma once

#include "forms/fitting_dlg.h"

namespace valvia {

class COtvod_01;

// The steep bend of type 3D: bore, version, diameter, wall and angle lists; main or side view.
class TOtvodDlg_01 : public TFittingDlg {
 public:
  TOtvodDlg_01(ui::TComponent* owner, COtvod_01* bend);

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
  // TDoubleBendsDlg's override of the same hook takes a NaN argument to mean that this value stays
  // as it is.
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
  // The class is only forward-declared here, so a source file that uses its members has to include
  // the full definition.
  COtvod_01* bend_;
  int columns_ = 0;
};

bool RunOtvod01Dialog(COtvod_01& copy);

}  // namespace valvia
