/*
 * Declares the dialog that edits a lifting device held by reference, so a choice reaches the
 * caller's object at once and not on closing. The handlers write to the device, and the Update and
 * Fill methods carry its state back to the controls.
 */
#pragma once

#include <string>
#include <vector>

#include "ziru/forms/dlg.h"
#include "ziru/lifting/pivot13716.h"
#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/radiobutton.h"
#include "validedit/validedit.h"

namespace ziru {

// The lifting device's parameters dialog on a working copy: type, execution, load, vessel radius and
// material from the tables, the plate, the view, base point, axis, specification and hatch.
class THook13716Dlg : public TBaseDlg {
 public:
  // `device` must outlive the dialog: it is kept by reference, and its address also goes to the
  // base class.
  THook13716Dlg(ui::TComponent* owner, Pivot13716& device);
  ~THook13716Dlg() override;

  ui::TComboBox* tipCombo;
  ui::TLabel* execLabel;
  ui::TComboBox* execCombo;
  ui::TComboBox* massCombo;
  ui::TLabel* radLabel;
  ui::TComboBox* radCombo;
  ui::TLabel* deltaLabel;
  ui::TEdit* radEdit;
  ui::TComboBox* matCombo;
  ui::TRadioButton* viewRadio;
  ui::TRadioButton* leftRadio;
  ui::TRadioButton* topRadio;
  ui::TCheckBox* secViewCheck;
  ui::TCheckBox* spcCheck;
  ui::TCheckBox* axisCheck;
  // Ticked means that there is no plate, so the check maps straight to the device's `noPlate`
  // flag.
  ui::TCheckBox* plateCheck;
  ui::TRadioButton* point1Radio;
  ui::TRadioButton* point2Radio;
  ui::TGroupBox* attrGroup;
  ui::TLabel* anglLabel;
  valvia::TValidEdit* anglEdit;
  ui::TLabel* stepLabel;
  valvia::TValidEdit* stepEdit;

  void FillGridValues();

 private:
  void tipComboChange(ui::TObject*);
  void execComboChange(ui::TObject*);
  void massComboChange(ui::TObject*);
  void radComboChange(ui::TObject*);
  void matComboChange(ui::TObject*);
  void plateCheckClick(ui::TObject*);
  void viewRadioClick(ui::TObject*);
  void leftRadioClick(ui::TObject*);
  void topRadioClick(ui::TObject*);
  void secViewCheckClick(ui::TObject*);
  void anglEditChange(ui::TObject*);
  void stepEditChange(ui::TObject*);
  void pButtonHelpClick(ui::TObject*);

  // For changes that affect the table row; it does not refresh the grid, which the caller does
  // afterwards.
  void Lookup();
  void FillLists();
  void UpdateRadiusControls();
  void UpdatePointControls();
  void UpdateHatchControls();
  void UpdateViewControls();
  void SetCaptionOfType();
  void Changed();
  static void Fill(ui::TComboBox* combo, const std::vector<std::string>& items, const std::string& selected);
  static std::string Chosen(const ui::TComboBox* combo);

  Pivot13716& device_;
  // False until the constructor has filled the controls from the device.
  bool ready_ = false;
};

}  // namespace ziru
