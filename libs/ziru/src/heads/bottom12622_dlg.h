#pragma once

#include <string>
#include <vector>

#include "forms/dlg.h"
#include "heads/bottom12622.h"
#include "validedit/validedit.h"

namespace ziru {

// The flat flanged head's parameters dialog, on a working copy of the element.
class Tbottom12622Dlg : public TBaseDlg {
 public:
  Tbottom12622Dlg(ui::TComponent* owner, Bottom12622& element);

  ui::TGroupBox* diamGroup;
  ui::TRadioButton* outerDiamRadio;
  ui::TRadioButton* internalDiamRadio;
  ui::TComboBox* outerDiamCombo;
  ui::TComboBox* internalDiamCombo;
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

  void FillDiameterControls();
  void EnableHatch();
  void FillGrid();

 private:
  void outerDiamRadioClick(ui::TObject*);
  void internalDiamRadioClick(ui::TObject*);
  void KindClick(bool inner);
  void outerDiamComboChange(ui::TObject*);
  void internalDiamComboChange(ui::TObject*);
  void thicknComboChange(ui::TObject*);
  void secCheckClick(ui::TObject*);
  void sizeCheckClick(ui::TObject*);
  void axisCheckClick(ui::TObject*);
  void spcCheckClick(ui::TObject*);
  void pButtonOkClick(ui::TObject*);
  void pButtonHelpClick(ui::TObject*);
  void FillThicknesses();

  Bottom12622& element_;
  bool init_ = false;
};

// A combo box's text read as a number (an empty text reads 0).
double ComboNumber(const ui::TComboBox* combo);
// Fills a combo box and selects the item showing the value ("%g"), else item 0.
void FillCombo(ui::TComboBox* combo, const std::vector<std::string>& items, double selected);

}  // namespace ziru
