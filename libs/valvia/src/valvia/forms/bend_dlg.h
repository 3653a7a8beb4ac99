#pragma once

#include "valvia/forms/steep_bend_view_dlg.h"

namespace valvia {

class COtvod;

// The steep bend of the 1983 standard: bore, pressure, wall and angle lists, the medium, main or side
// view, the direction.
class TOtvodDlg : public TSteepBendViewDlg {
 public:
  TOtvodDlg(ui::TComponent* owner, COtvod* bend);

  ui::TComboBox* pPass;
  ui::TComboBox* pComboBoxPressure;
  ui::TComboBox* pS;
  ui::TComboBox* pAng;
  ui::TGroupBox* pGroupBoxAmbient;
  ui::TRadioButton* pRadioButtonAmbNormal;
  ui::TRadioButton* pRadioButtonAmbAcid;
  ui::TRadioButton* pSteamRadio;

  void FillDyCombo();
  void FillSCombo();
  void FillPressureCombo();
  void ShowParams();

 protected:
  void HatchChanged(float angle, float step) override;

 private:
  void SetupWindow(ui::TObject*);
  void OnChange_Dy(ui::TObject*);
  void PressureChange(ui::TObject*);
  void OnChange_S(ui::TObject*);
  void OnChange_Angle(ui::TObject*);
  void OnClickAmbient(ui::TObject*);
  COtvod* bend_;
};

bool RunOtvodDialog(COtvod& copy);

}  // namespace valvia
