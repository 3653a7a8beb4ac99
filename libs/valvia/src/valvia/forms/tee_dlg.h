/*
 * Declares the dialogs that edit the two kinds of tee. A common base holds the view, base point,
 * hatch and flag controls and knows its tee only as a CTeeBase; each derived class adds the size
 * combos of its own standard and a pointer of its own tee type. HatchChanged is pure in the base,
 * so a derived dialog has to say where a new hatch angle or step goes.
 */
#pragma once

#include "valvia/forms/dlg.h"

namespace valvia {

// Declarations suffice because the header uses the tees only through pointers and references. A
// source that passes a CTee* on as a CTeeBase* needs the full class.
class CTee;
class CTee_01;
class CTeeBase;

// What both tee dialogs share: the view ("Главный вид", "Вид сверху", "Разрез"), the base point, the
// hatch, the flags and the parameter grid.
class TTeeDlgBase : public TBaseDlg {
 public:
  TTeeDlgBase(ui::TComponent* owner, CTeeBase* tee, const char* name);

  ui::TGroupBox* pGroupBoxView;
  ui::TRadioButton* pRadioButtonMain;
  ui::TRadioButton* pRadioButtonTop;
  ui::TCheckBox* pCheckBoxCut;
  ui::TGroupBox* pGroupBoxBases;
  ui::TRadioButton* pRadioButtonBase1;
  ui::TRadioButton* pRadioButtonBase2;
  ui::TRadioButton* pRadioButtonBase3;
  ui::TGroupBox* pGroupBoxHatch;
  ui::TLabel* pLabelHatchAngle;
  ui::TLabel* pLabelHatchStep;
  TValidEdit* pEditHatchAngle;
  TValidEdit* pEditHatchStep;
  ui::TCheckBox* pCheckBoxTrend;
  ui::TCheckBox* pCheckBoxAxis;
  ui::TCheckBox* pCheckBoxAttr;

  void pButtonHelpClick(ui::TObject*) override;

 protected:
  // Controls from the element's flags, view and base point; the grid's captions.
  void SetUpCommon(float hatchAngle, float hatchStep, std::initializer_list<int> captions);
  void UpdateViewControls();
  virtual void HatchChanged(float angle, float step) = 0;

 private:
  void ViewClick(ui::TObject*);
  void BaseClick(ui::TObject*);
  void HatchChange(ui::TObject*);
  // Private, so the derived dialogs can't reach it; each keeps a second tee_ with the type of its
  // own tee.
  CTeeBase* tee_;
};

// The tee of the 1983 standard.
class TTeeDlg : public TTeeDlgBase {
 public:
  TTeeDlg(ui::TComponent* owner, CTee* tee);

  ui::TComboBox* pComboBoxDuct1;
  ui::TComboBox* pComboBoxDuct2;
  ui::TComboBox* pComboBoxPressure;
  ui::TComboBox* pS_Combo;
  ui::TGroupBox* pGroupBoxAmbient;
  ui::TRadioButton* pRadioButtonAmbNormal;
  ui::TRadioButton* pRadioButtonAmbAcid;
  ui::TRadioButton* pRadioButtonAmbWater;

  void FillDy();
  void FillBranchDy();
  void FillPressure();
  void FillS();
  void ReadRow();
  void UpdateCaption();

 protected:
  void HatchChanged(float angle, float step) override;

 private:
  // current comes by value and out by reference, so a caller may pass the same float for both:
  // current keeps the old value after out is written.
  void FillList(ui::TComboBox& combo, const std::string& condition, int column, float current, float& out, bool positive);
  void DuctChange(ui::TObject*);
  void BranchChange(ui::TObject*);
  void PressureChange(ui::TObject*);
  void SChange(ui::TObject*);
  void AmbientClick(ui::TObject*);
  CTee* tee_;
};

// The tee of the 2001 standard.
class TTeeDlg_01 : public TTeeDlgBase {
 public:
  TTeeDlg_01(ui::TComponent* owner, CTee_01* tee);

  ui::TComboBox* pComboBoxDuct1;
  ui::TComboBox* pComboBoxN;
  ui::TComboBox* pS_Combo;
  ui::TComboBox* pDiam;
  ui::TComboBox* pS1_Combo;

  void FillAll();
  void FillFrom(int list);
  void ReadRow();
  void UpdateCaption();

 protected:
  void HatchChanged(float angle, float step) override;

 private:
  void ComboChange(ui::TObject*);
  CTee_01* tee_;
};

bool RunTeeDialog(CTee& copy);
bool RunTee01Dialog(CTee_01& copy);

}  // namespace valvia
