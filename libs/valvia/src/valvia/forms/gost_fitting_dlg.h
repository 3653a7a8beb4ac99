#pragma once

#include <cstdint>
#include <initializer_list>

#include "valvia/forms/hp_fitting_dlg.h"

namespace valvia {

// What the dialogs of the elbows and the double bends share beyond the high-pressure base: bore,
// execution and steel grade from the fitting's table, the section's click and the simplified flag. A
// dialog adds its side views, their clicks and the direction's rule, and says how its element takes a
// size and a grade.
template <class Fitting, std::int32_t kSimplifiedFlag>
class TGostFittingDlg : public THpFittingDlg {
 public:
  ui::TComboBox* pComboBPass;
  ui::TComboBox* pCBoxSort;
  ui::TComboBox* pComboBBrandSteel;

  void FillDyList();
  void FillExecList();
  void FillGradeList();
  virtual void ShowParams() = 0;

 protected:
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

 private:
  void SizeChanged();
  void comboDyPassChange(ui::TObject*);
  void comboBoxIspolnChange(ui::TObject*);
  void comboBBrandSteelChange(ui::TObject*);
  void checkSlitClick(ui::TObject*);
  void checkSimpleClick(ui::TObject*);
};

}  // namespace valvia
