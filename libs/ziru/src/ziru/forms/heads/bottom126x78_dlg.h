#pragma once

#include "ziru/forms/heads/head_dlg.h"
#include "ziru/heads/bottom126x78.h"
#include "validedit/validedit.h"

namespace ziru {

// The conical head's parameters dialog, on a working copy of the element.
class Tbottom126X78Dlg : public TDiameterHeadDlg {
 public:
  Tbottom126X78Dlg(ui::TComponent* owner, Bottom126X78& element);

  ui::TComboBox* gostCombo;
  ui::TComboBox* angleCombo;
  ui::TComboBox* thicknCombo;
  ui::TLabel* heightBortLabel;
  ui::TComboBox* heightBortCombo;
  ui::TLabel* basisDiamLabel;
  valvia::TValidEdit* basisDimValidEdit;
  ui::TCheckBox* razCheck;  // the development, beside the section check

  void FillDiameterControls();
  void FillControls();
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
