/*
 * Declares the form that edits a flat unflanged head through a reference, so choices take effect
 * in the element as they are made. Click and change handlers update the element, and the fill
 * methods then bring the controls back in line with it.
 */
#pragma once

#include "forms/dlg.h"
#include "heads/bottom12623.h"
#include "validedit/validedit.h"

namespace ziru {

// The flat unflanged head's parameters dialog, on a working copy of the element.
class Tbottom12623Dlg : public TBaseDlg {
 public:
  Tbottom12623Dlg(ui::TComponent* owner, Bottom12623& element);

  ui::TGroupBox* diamGroup;
  ui::TRadioButton* Ispol1Radio;
  ui::TRadioButton* Ispol2Radio;
  ui::TLabel* DiamLabel;
  ui::TComboBox* diamCombo;
  ui::TLabel* thicknLabel;
  ui::TComboBox* thicknCombo;
  ui::TCheckBox* secCheck;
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

  // Call after a change of view; it enables the hatch group for sections only.
  void EnableHatch();
  void FillGrid();

 private:
  // Shared by both execution buttons; isp is 1 or 2.
  void IspolClick(int isp);
  void diamComboChange(ui::TObject*);
  void thicknComboChange(ui::TObject*);
  void secCheckClick(ui::TObject*);
  void sizeCheckClick(ui::TObject*);
  void axisCheckClick(ui::TObject*);
  void pButtonOkClick(ui::TObject*);
  void FillLists();

  // Not owned: the element must outlive the form, whose handlers write to it.
  Bottom12623& element_;
  bool init_ = false;
};

}  // namespace ziru
