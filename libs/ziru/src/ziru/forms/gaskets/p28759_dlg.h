/*
 * Declares a form that edits one P28759 through a reference, with its controls exposed as public
 * pointers and its event handlers kept private. The handlers take the sender unnamed, so each
 * learns what changed from the controls and the members and not from its argument. They share the
 * gasket reference and the ready_ flag with the private helpers.
 */
#pragma once

#include <string>
#include <vector>

#include "ziru/forms/dlg.h"
#include "ziru/gaskets/p28759.h"
#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/form.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/radiobutton.h"
#include "validedit/validedit.h"

namespace ziru {

// The gasket's parameters dialog, on a working copy of the element.
class TP28759Dlg : public TBaseDlg {
 public:
  TP28759Dlg(ui::TComponent* owner, P28759& gasket);
  ~TP28759Dlg() override;

  ui::TComboBox* GostCombo;
  ui::TComboBox* DiamCombo;
  ui::TComboBox* PyCombo;
  ui::TLabel* ispLabel;
  ui::TComboBox* ispCombo;
  ui::TLabel* resLabel;
  ui::TComboBox* resCombo;
  ui::TRadioButton* viewRadio;
  ui::TRadioButton* leftRadio;
  ui::TCheckBox* secCheck;
  ui::TCheckBox* sizeCheck;
  ui::TCheckBox* axisCheck;
  ui::TCheckBox* spcCheck;
  ui::TRadioButton* point1Radio;
  ui::TRadioButton* point2Radio;
  ui::TGroupBox* attrGroup;
  ui::TLabel* anglLabel;
  valvia::TValidEdit* anglEdit;
  ui::TLabel* stepLabel;
  valvia::TValidEdit* stepEdit;

  void FillGrid();

 private:
  void GostComboChange(ui::TObject*);
  void DiamComboChange(ui::TObject*);
  void PyComboChange(ui::TObject*);
  void ispComboChange(ui::TObject*);
  void resComboChange(ui::TObject*);
  void viewRadioClick(ui::TObject*);
  void secCheckClick(ui::TObject*);
  void sizeCheckClick(ui::TObject*);
  void anglEditChange(ui::TObject*);
  void stepEditChange(ui::TObject*);
  void pButtonHelpClick(ui::TObject*);

  void FillDiameters();
  void FillPressures();
  void FillExecutions();
  void FillShells();
  void KindControls();
  void BaseRadios();
  void HatchControls();
  // Static, like ComboNumber: neither can reach the gasket or ready_, so the caller passes in the
  // combo to work on.
  static void Fill(ui::TComboBox* combo, const std::vector<std::string>& items, double selected);
  static double ComboNumber(const ui::TComboBox* combo);

  // A reference, not a copy: the object it is bound to has to outlive the dialog.
  P28759& gasket_;
  bool ready_ = false;
};

}  // namespace ziru
