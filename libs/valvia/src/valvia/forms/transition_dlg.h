#pragma once

#include "valvia/forms/fitting_dlg.h"

namespace valvia {

class CTrasition;

// The transition's dialog: both bores, the execution and the steel grade; the main view with its cut
// or a view from either end; the simplified or detailed drawing.
class TTrasitionDlg : public TFittingDlg {
 public:
  TTrasitionDlg(ui::TComponent* owner, CTrasition* element);

  ui::TComboBox* pPass_v;
  ui::TComboBox* pPass_y;
  ui::TComboBox* pN;
  ui::TComboBox* pSteel;
  ui::TGroupBox* viewGroup;
  ui::TRadioButton* viewRadio;
  ui::TRadioButton* leftRadio;
  ui::TRadioButton* rightRadio;
  ui::TCheckBox* pCutCheck;
  ui::TGroupBox* pGroupBoxBases;
  ui::TRadioButton* pRadioButtonBase1;
  ui::TRadioButton* pRadioButtonBase2;
  ui::TCheckBox* pOs;
  ui::TCheckBox* pSimple;
  ui::TCheckBox* pSpecObj;

  void FillPassV();
  void FillPassY();
  void FillN();
  void FillSteel();
  void ShowParams();

 protected:
  void HatchChanged(float angle, float step) override;

 private:
  void OnChange_v(ui::TObject*);
  void OnChange_y(ui::TObject*);
  void OnChange_n(ui::TObject*);
  void pSteelChange(ui::TObject*);
  void viewRadioClick(ui::TObject*);
  void RadioClick(ui::TObject*);
  void pCutCheckClick(ui::TObject*);
  void pSimpleClick(ui::TObject*);
  void MainViewControls(bool main);
  CTrasition* element_;
};

bool RunTrasitionDialog(CTrasition& copy);

}  // namespace valvia
