#pragma once

#include "valvia/forms/fitting_dlg.h"

namespace valvia {

class CPlug;
class CPlug_01;

// The elliptic plug of the 1983 standard: bore, pressure and wall lists, the medium, the cut.
class TPlugDlg : public TFittingDlg {
 public:
  TPlugDlg(ui::TComponent* owner, CPlug* plug);

  ui::TComboBox* pPass;
  ui::TComboBox* pComboBoxPressure;
  ui::TComboBox* pS;
  ui::TGroupBox* pGroupBoxAmbient;
  ui::TRadioButton* pRadioButtonAmbNormal;
  ui::TRadioButton* pRadioButtonAmbAcid;
  ui::TRadioButton* pRadioButtonAmbWater;
  ui::TCheckBox* pCutCheck;
  ui::TCheckBox* pOs;
  ui::TCheckBox* pSpecObj;

  void FillS();
  void FillPressure();
  // "Среднеагрессивная" only where the size has a pressure for it.
  void CheckAcid();
  void ShowGrid();

 protected:
  void HatchChanged(float angle, float step) override;

 private:
  void FormShow(ui::TObject*);
  void PassChange(ui::TObject*);
  void SChange(ui::TObject*);
  void PressureChange(ui::TObject*);
  void AmbientClick(ui::TObject*);
  void CutClick(ui::TObject*);
  CPlug* plug_;
};

// The elliptic plug of the 2001 standard: bore, execution, diameter and wall lists, the cut.
class TPlugDlg_01 : public TFittingDlg {
 public:
  TPlugDlg_01(ui::TComponent* owner, CPlug_01* plug);

  ui::TComboBox* pPass;
  ui::TComboBox* pComboBoxN;
  ui::TComboBox* diCombo;
  ui::TComboBox* pS;
  ui::TCheckBox* pCutCheck;
  ui::TCheckBox* pOs;
  ui::TCheckBox* pSpecObj;

  // Refills the lists from `first` on (0 bore, 1 execution, 2 diameter, 3 wall).
  void FillFrom(int first);
  void ReadRow();
  void ShowGrid();

 protected:
  void HatchChanged(float angle, float step) override;

 private:
  void FormShow(ui::TObject*);
  void ComboChange(ui::TObject*);
  void CutClick(ui::TObject*);
  CPlug_01* plug_;
};

bool RunPlugDialog(CPlug& copy);
bool RunPlug01Dialog(CPlug_01& copy);

}  // namespace valvia
