/*
 * Declares the form that edits one L26296 through a reference received at construction. The
 * private handlers react to the controls, and the private fill and update helpers keep lists,
 * limits and checks in step, while FillGrid is open to callers.
 */
#pragma once

#include <string>
#include <vector>

#include "ziru/forms/dlg.h"
#include "ziru/lugs/l26296.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/radiobutton.h"
#include "validedit/validedit.h"

namespace ziru {

// The support lug's parameters dialog on a working copy: execution, load, vessel diameter, the pad
// and its thickness, the view, hatch, base point, axis and specification.
class TL26296Dlg : public TBaseDlg {
 public:
  TL26296Dlg(ui::TComponent* owner, L26296& lug);
  ~TL26296Dlg() override;

  // The control pointers have no initialisers, so none may be read before the constructor's code
  // has assigned it.
  ui::TComboBox* ispCombo;
  ui::TComboBox* HCombo;
  valvia::TValidEdit* diamEdit;
  ui::TCheckBox* LCheck;
  ui::TComboBox* SCombo;
  ui::TRadioButton* viewRadio;
  ui::TRadioButton* leftRadio;
  ui::TRadioButton* topRadio;
  ui::TRadioButton* v300Radio;
  ui::TRadioButton* v120Radio;
  ui::TRadioButton* v30Radio;
  ui::TGroupBox* attrGroup;
  valvia::TValidEdit* anglEdit;
  valvia::TValidEdit* stepEdit;
  ui::TRadioButton* point1Radio;
  ui::TRadioButton* point2Radio;
  ui::TCheckBox* spcCheck;
  ui::TCheckBox* axisCheck;

  void FillGrid();

 private:
  void ispComboChange(ui::TObject*);
  void HComboChange(ui::TObject*);
  void diamEditChange(ui::TObject*);
  void LCheckClick(ui::TObject*);
  // The key comes by reference, so a change made by the handler reaches the caller.
  void SComboKeyPress(ui::TObject*, ui::TChar& key);
  void SComboChange(ui::TObject*);
  void SComboExit(ui::TObject*);
  void viewRadioClick(ui::TObject* sender);

  void FillLoads();
  void FillThicknesses();
  void SelectThickness();
  void UpdateDiameterMin();
  void UpdatePoints();
  void UpdateHatch();

  // Held by reference: the lug must outlive the form.
  L26296& lug_;
  bool created_ = false;
};

}  // namespace ziru
