/*
 * Declares the gasket's dialog class, whose lists, view buttons and flag boxes act on the CProk
 * handed to the constructor, and the function that runs it.
 */
#pragma once

#include "valvia/forms/fitting_dlg.h"

namespace valvia {

// The forward declaration is enough because CProk appears here only behind a pointer and a
// reference.
class CProk;

// The flat gasket: bore, pressure and version lists; main view, cut, section or top view.
class TPr15180Dlg : public TFittingDlg {
 public:
  TPr15180Dlg(ui::TComponent* owner, CProk* prok);

  ui::TComboBox* pComboBox_Dy;
  ui::TComboBox* pComboBox_P;
  ui::TComboBox* pComboBox_isp;
  ui::TGroupBox* pGroupBoxView;
  ui::TRadioButton* pViewRadio;
  ui::TRadioButton* pTopRadio;
  ui::TCheckBox* pCutCheck;
  ui::TCheckBox* pSectionCheck;
  ui::TGroupBox* pGroupBoxBase;
  ui::TRadioButton* pRadioButtonBase1;
  ui::TRadioButton* pRadioButtonBase2;
  ui::TCheckBox* pOs;
  ui::TCheckBox* pSpecObj;

  void FillDyCombo();
  void FillPCombo();
  void FillVersionCombo();
  void SelectVersion();
  bool ReadRow();
  void ShowParams();

 protected:
  // Overrides the same hook as the elbow and bend dialogs, where a NaN argument means that value
  // stays as it is.
  void HatchChanged(float angle, float step) override;

 private:
  void DyChange(ui::TObject*);
  void PChange(ui::TObject*);
  void IspChange(ui::TObject*);
  void ViewRadioClick(ui::TObject*);
  void CutCheckClick(ui::TObject*);
  void SectionCheckClick(ui::TObject*);
  void UpdateViewControls();
  CProk* prok_;
};

bool RunProkDialog(CProk& copy);

}  // namespace valvia
