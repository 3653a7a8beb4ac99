#pragma once

#include <string>
#include <vector>

#include "forms/dlg.h"
#include "heads/bottom6533.h"
#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/form.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/radiobutton.h"
#include "ui/updating.h"
#include "validedit/validedit.h"

namespace ziru {

// The elliptic head's parameters dialog, on a working copy of the element.
class Tbottom6533Dlg : public TBaseDlg {
 public:
  Tbottom6533Dlg(ui::TComponent* owner, Bottom6533& element);
  ~Tbottom6533Dlg() override;

  ui::TGroupBox* diamGroup;
  ui::TRadioButton* outerDiamRadio;
  ui::TRadioButton* internalDiamRadio;
  ui::TComboBox* outerDiamCombo;
  ui::TComboBox* internalDiamCombo;
  ui::TComboBox* heightCombo;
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

  void FillDiameterControls();
  void EnableHatch();
  void FillGrid();

 private:
  void outerDiamRadioClick(ui::TObject*);
  void internalDiamRadioClick(ui::TObject*);
  void SwitchKind(bool inner);
  void outerDiamComboChange(ui::TObject*);
  void internalDiamComboChange(ui::TObject*);
  void DiameterChange(bool inner);
  void heightComboChange(ui::TObject*);
  void thicknComboChange(ui::TObject*);
  void secCheckClick(ui::TObject*);
  void sizeCheckClick(ui::TObject*);
  void axisCheckClick(ui::TObject*);
  void spcCheckClick(ui::TObject*);
  void point1RadioClick(ui::TObject*);
  void point2RadioClick(ui::TObject*);
  void anglEditChange(ui::TObject*);
  void stepEditChange(ui::TObject*);
  void pButtonHelpClick(ui::TObject*);

  bool Inner() const { return !outerDiamCombo->Enabled(); }
  static double ComboValue(const ui::TComboBox* combo);
  static void Fill(ui::TComboBox* combo, const std::vector<std::string>& items, double selected);

  Bottom6533& element_;
  bool init_ = false;  // set while the form is made: the kind's radio click then does no table work
};

}  // namespace ziru
