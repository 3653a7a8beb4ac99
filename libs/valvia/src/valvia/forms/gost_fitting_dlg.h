#pragma once

#include <cstdint>
#include <vector>

#include "valvia/forms/fitting_dlg.h"

namespace valvia {

// What the dialogs of the elbows and the double bends share: bore, execution and steel grade from
// the fitting's table, the view group's main view and section, the base points, the four flag boxes
// and the hatch. A dialog adds its side views, their clicks and the direction's rule, and says how
// its element takes a size and a grade.
template <class Fitting, std::int32_t kSimplifiedFlag>
class TGostFittingDlg : public TFittingDlg {
 public:
  ui::TComboBox* pComboBPass;
  ui::TComboBox* pCBoxSort;
  ui::TComboBox* pComboBBrandSteel;
  ui::TGroupBox* pGroupBoxView;
  ui::TRadioButton* rbMainView;
  ui::TCheckBox* pCutCheck;
  ui::TCheckBox* pCheckSimplified;
  ui::TCheckBox* pCheckChangeDirection;
  ui::TCheckBox* pCheckAxesDraw;
  ui::TCheckBox* pCheckSpecObj;
  ui::TGroupBox* pGroupBoxBases;
  ui::TRadioButton* pRadioButtonBase1;
  ui::TRadioButton* pRadioButtonBase2;

  void FillDyList();
  void FillExecList();
  void FillGradeList();
  virtual void ShowParams() = 0;

 protected:
  struct ViewRadio {
    const char* name;
    const char* caption;
  };
  // The shared controls in their order, the side views after the main view in a view group of
  // `viewHeight`; then the hatch with the record's values.
  TGostFittingDlg(ui::TComponent* owner, Fitting* element, const char* name, const char* caption, int help,
                  int viewHeight, std::initializer_list<ViewRadio> sideViews);

  // The element takes the size row and end preparation of the chosen bore and execution.
  virtual void TakeSize() = 0;
  // The element takes what the chosen grade gives.
  virtual void TakeGrade() = 0;
  // The lists filled and the shared handlers bound, once the dialog's own state and its hatch are
  // set; docked to a pipeline, the bore and base point stay.
  void FinishSetUp();
  void HatchChanged(float angle, float step) override;
  // The section's hatch only while the section is on and can be.
  void EnableSectionHatch();

  Fitting* element_;
  std::vector<ui::TRadioButton*> sideViews_;

 private:
  void SizeChanged();
  void comboDyPassChange(ui::TObject*);
  void comboBoxIspolnChange(ui::TObject*);
  void comboBBrandSteelChange(ui::TObject*);
  void checkSlitClick(ui::TObject*);
  void checkSimpleClick(ui::TObject*);
  void checkAxisClick(ui::TObject*);
  void cboxSpcObjClik(ui::TObject*);
  void EvClickBase(ui::TObject*);
};

}  // namespace valvia
