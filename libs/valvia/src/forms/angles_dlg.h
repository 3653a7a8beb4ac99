#pragma once

#include "forms/fitting_dlg.h"

namespace valvia {

class CAngles;

// The elbow's dialog: bore, execution and steel grade; the main view with its section and the side
// view; simplified drawing, direction, axis and specification.
class TAnglesDlg : public TFittingDlg {
 public:
  TAnglesDlg(ui::TComponent* owner, CAngles* element);

  ui::TComboBox* pComboBPass;
  ui::TComboBox* pCBoxSort;
  ui::TComboBox* pComboBBrandSteel;
  ui::TGroupBox* pGroupBoxView;
  ui::TRadioButton* rbMainView;
  ui::TRadioButton* rbSideRightView;
  ui::TCheckBox* pCutCheck;
  ui::TCheckBox* pCheckSimplified;
  ui::TCheckBox* pCheckChangeDirection;
  ui::TCheckBox* pCheckAxesDraw;
  ui::TCheckBox* pCheckSpecObj;
  ui::TGroupBox* pGroupBoxBases;
  ui::TRadioButton* pRadioButtonBase1;
  ui::TRadioButton* pRadioButtonBase2;

  void FillDyCombo();
  void FillExecCombo();
  void FillSteelCombo();
  void ShowParams();

 protected:
  void HatchChanged(float angle, float step) override;

 private:
  void comboDyPassChange(ui::TObject*);
  void comboBoxIspolnChange(ui::TObject*);
  void comboBBrandSteelChange(ui::TObject*);
  void rbMainViewClick(ui::TObject*);
  void rbRightViewClick(ui::TObject*);
  void checkSlitClick(ui::TObject*);
  void checkSimpleClick(ui::TObject*);
  void checkChangeDirectionClick(ui::TObject*);
  void checkAxisClick(ui::TObject*);
  void cboxSpcObjClik(ui::TObject*);
  void EvClickBase(ui::TObject*);
  void SizeChanged();
  void EnableSectionHatch();
  CAngles* element_;
};

bool RunAnglesDialog(CAngles& copy);

}  // namespace valvia
