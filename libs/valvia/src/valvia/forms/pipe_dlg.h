#pragma once

#include "valvia/forms/dlg.h"

namespace valvia {

class CPipe;

// The parameter dialog of the steel pipes: sizes from the pipe's table, the parts of the pipe, the
// view, the base point, hatching; every change goes into the working copy.
class TPipeDlg : public TBaseDlg {
 public:
  TPipeDlg(ui::TComponent* owner, CPipe* pipe);

  virtual void UpdateViewControls();
  virtual void UpdatePartControls();
  void FillDy();
  void FillDn();
  void FillThickness();
  void UpdateMass();
  void pButtonHelpClick(ui::TObject* sender) override;

  ui::TBevel* Bevel1;
  ui::TLabel* pLabelDuct;
  ui::TLabel* pLabelDn;
  ui::TLabel* pLabel_S;
  ui::TComboBox* pComboBoxDuct;
  ui::TComboBox* pComboBoxDn;
  ui::TComboBox* pComboBox_S;
  ui::TGroupBox* pGroupBoxHatch;
  TValidEdit* pEditHatchAngle;
  TValidEdit* pEditHatchStep;
  ui::TCheckBox* pCheckBoxAxis;
  ui::TCheckBox* pCheckBoxAttr;
  ui::TCheckBox* pCheckBoxTrend;
  ui::TGroupBox* pGroupBoxBases;
  ui::TRadioButton* pRadioButtonBase1;
  ui::TRadioButton* pRadioButtonBase2;
  TValidEdit* pEditLength1;
  TValidEdit* pEditLength3;
  ui::TCheckBox* pCheckBoxPart1;
  ui::TCheckBox* pCheckBoxPart2;
  ui::TCheckBox* pCheckBoxPart3;
  ui::TLabel* pLabelHatchStep;
  ui::TLabel* pLabelHatchAngle;
  ui::TGroupBox* viewGroup;
  ui::TRadioButton* viewRadio;
  ui::TRadioButton* leftRadio;
  ui::TRadioButton* topRadio;
  ui::TCheckBox* pCheckBoxCut;
  TValidEdit* pEditAngle2;
  ui::TLabel* Label1;

  void OnDuctChange(ui::TObject* sender);
  void OnDnChange(ui::TObject* sender);
  void On_S_Change(ui::TObject* sender);
  void OnLength1Change(ui::TObject* sender);
  void OnAngle2Change(ui::TObject* sender);
  void OnLength3Change(ui::TObject* sender);
  void OnPart1Click(ui::TObject* sender);
  void OnPart2Click(ui::TObject* sender);
  void OnPart3Click(ui::TObject* sender);
  void Label1Click(ui::TObject* sender);
  void OnHatchAngleChange(ui::TObject* sender);
  void OnHatchStepChange(ui::TObject* sender);
  void OnCutClick(ui::TObject* sender);
  void pCheckBoxCutClick(ui::TObject* sender);
  void OnTrendClick(ui::TObject* sender);

 protected:
  // The form's first fill, after a derived form's controls exist.
  void Fill();
  // Fills a size list from the pipe's table; the value it selects (the one given, or the nearest).
  float FillSizes(ui::TComboBox* combo, const std::string& condition, int column, float value);
  void PartChanged();
  CPipe* pipe_;
};

// The S-bent pipe's dialog: also the standard, the turn of the second bend and the last straight.
class TPipe_SDlg : public TPipeDlg {
 public:
  TPipe_SDlg(ui::TComponent* owner, CPipe* pipe);

  void UpdateViewControls() override;
  void UpdatePartControls() override {}
  void EnableLengths();

  ui::TLabel* gostLabel;
  ui::TComboBox* gostCombo;
  ui::TLabel* anglLabel;
  ui::TComboBox* anglCombo;
  TValidEdit* pEditLength2;

  void gostComboChange(ui::TObject* sender);
  void LengthEdit_Change(ui::TObject* sender);
  void anglComboChange(ui::TObject* sender);
  void OnPartClick(ui::TObject* sender);
};

// Runs the pipe's dialog on a working copy; true when it ended with OK.
bool RunPipeDialog(CPipe& copy);

}  // namespace valvia
