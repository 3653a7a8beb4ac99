#pragma once

#include <string>

#include "valvia/forms/fitting_dlg.h"

namespace valvia {

class CFlange;

// The flanges of the three standards: pressure, bore, execution and variant, the size row, the
// round or square form, the views and base points.
class TFlangeDlg : public TFittingDlg {
 public:
  TFlangeDlg(ui::TComponent* owner, CFlange* flange);

  ui::TComboBox* pPressure;
  ui::TComboBox* pDuct;
  ui::TComboBox* pConstr;
  ui::TComboBox* pVariantCombo;
  ui::TGroupBox* pRowGroup;
  ui::TRadioButton* pRow1;
  ui::TRadioButton* pRow2;
  ui::TGroupBox* pTypeGroup;
  ui::TRadioButton* pRoundRadio;
  ui::TRadioButton* pSquareRadio;
  ui::TGroupBox* pViewGroup;
  ui::TRadioButton* pBaseViewRadio;
  ui::TRadioButton* pLeftViewRadio;
  ui::TRadioButton* pRightViewRadio;
  ui::TCheckBox* pCutCheck;
  ui::TGroupBox* pPointGroup;
  ui::TRadioButton* pRadioButtonBase1;
  ui::TRadioButton* pRadioButtonBase2;
  ui::TCheckBox* pAxisCheck;
  ui::TCheckBox* pAttrCheck;

  void RefreshRow();
  void FillExecutions();
  void FillVariants();
  void FillParamGrid();
  const std::string& ExecText() const { return execText_; }

 protected:
  void HatchChanged(float angle, float step) override;

 private:
  void SetupWindow(ui::TObject*);
  void FillDuct();
  void PressureChange(ui::TObject*);
  void DuctChange(ui::TObject*);
  void ConstrChange(ui::TObject*);
  void VariantChange(ui::TObject*);
  void RowClick(ui::TObject*);
  void TypeClick(ui::TObject*);
  void ViewGroupClick(ui::TObject*);
  void PointClick(ui::TObject*);
  CFlange* flange_;
  std::string execText_;
  bool execAllowed_ = false;
};

bool RunFlangeDialog(CFlange& copy);

}  // namespace valvia
