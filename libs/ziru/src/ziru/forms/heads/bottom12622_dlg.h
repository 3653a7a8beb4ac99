#pragma once

#include "ziru/forms/heads/head_dlg.h"
#include "ziru/heads/bottom12622.h"
#include "validedit/validedit.h"

namespace ziru {

// The flat flanged head's parameters dialog, on a working copy of the element.
class Tbottom12622Dlg : public TDiameterHeadDlg {
 public:
  Tbottom12622Dlg(ui::TComponent* owner, Bottom12622& element);

  ui::TLabel* thicknLabel;
  ui::TComboBox* thicknCombo;

  void FillDiameterControls();
  void FillGrid();

 private:
  void outerDiamRadioClick(ui::TObject*);
  void internalDiamRadioClick(ui::TObject*);
  void KindClick(bool inner);
  void outerDiamComboChange(ui::TObject*);
  void internalDiamComboChange(ui::TObject*);
  void thicknComboChange(ui::TObject*);
  void pButtonHelpClick(ui::TObject*);
  void FillThicknesses();

  Bottom12622& element_;
  bool init_ = false;
};

}  // namespace ziru
