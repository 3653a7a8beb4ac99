#pragma once

#include "forms/dlg.h"
#include "heads/bottom126x78.h"
#include "validedit/validedit.h"

namespace ziru {

// The conical head's parameters dialog, on a working copy of the element.
class Tbottom126X78Dlg : public TBaseDlg {
 public:
  Tbottom126X78Dlg(ui::TComponent* owner, Bottom126X78& element);

  ui::TComboBox* gostCombo;
  ui::TGroupBox* diamGroup;
  ui::TRadioButton* outerDiamRadio;
  ui::TComboBox* outerDiamCombo;
  ui::TRadioButton* internalDiamRadio;
  ui::TComboBox* internalDiamCombo;
  ui::TComboBox* angleCombo;
  ui::TComboBox* thicknCombo;
  ui::TLabel* heightBortLabel;
  ui::TComboBox* heightBortCombo;
  ui::TLabel* basisDiamLabel;
  valvia::TValidEdit* basisDimValidEdit;
  ui::TCheckBox* secCheck;
  ui::TCheckBox* razCheck;
  ui::TCheckBox* sizeCheck;
  ui::TRadioButton* point1Radio;
  ui::TRadioButton* point2Radio;
  ui::TCheckBox* spcCheck;
  ui::TGroupBox* attrGroup;
  ui::TLabel* anglLabel;
  valvia::TValidEdit* anglEdit;
  ui::TLabel* stepLabel;
  valvia::TValidEdit* stepEdit;
  ui::TCheckBox* axisCheck;

  void FillDiameterControls();
  void FillControls();
  void EnableHatch();
  void FillGrid();

 private:
  void gostComboChange(ui::TObject*);
  void angleComboChange(ui::TObject*);
  void DiameterKind(bool inner);
  void DiameterChange(bool inner);
  void thicknComboChange(ui::TObject*);
  void heightBortComboChange(ui::TObject*);
  void basisDimValidEditChange(ui::TObject*);
  void ViewChecks(ui::TCheckBox* first);
  void HoleCheck();

  Bottom126X78& element_;
};

}  // namespace ziru
