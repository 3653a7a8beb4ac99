#pragma once

#include <string>
#include <vector>

#include "forms/dlg.h"
#include "validedit/validedit.h"

namespace ziru {

// What the head dialogs share: the right-hand column (section and size checks, base point,
// specification object, hatch, axis) bound to the head's view, flags and hatch fields.
class THeadDlg : public TBaseDlg {
 public:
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

  // The hatch fields serve the sections (views 1 and 14) only.
  void EnableHatch();

 protected:
  THeadDlg(ui::TComponent* owner, CElement& head, float& hatchAngle, float& hatchStep);

  // Makes the column; the section check is `sectionWidth` wide (the conical head sets its
  // development check beside it).
  void PlaceViewControls(int sectionWidth = 100);
  // Binds the axis, specification and base-point controls, the hatch taken on OK and, unless
  // `ownViewChecks`, the section and size checks.
  void BindViewControls(bool ownViewChecks = false);
  // The section and size checks from the head's view.
  void ShowViewChecks();
  // Axis, specification, hatch values and base point from the head.
  void ShowHeadState();
  // The hatch edits' values, each taken when valid.
  void TakeHatch();

 private:
  void SectionCheckClick();
  void SizeCheckClick();

  CElement& head_;
  float& hatchAngle_;
  float& hatchStep_;
};

// The heads given by their outer or by their inner diameter: a radio and a list for each kind.
class TDiameterHeadDlg : public THeadDlg {
 public:
  ui::TGroupBox* diamGroup;
  ui::TRadioButton* outerDiamRadio;
  ui::TRadioButton* internalDiamRadio;
  ui::TComboBox* outerDiamCombo;
  ui::TComboBox* internalDiamCombo;

 protected:
  using THeadDlg::THeadDlg;

  // Makes the group at `top` on the left.
  void PlaceDiameterGroup(int top);
};

// A combo box's text read as a number (an empty text reads 0).
double ComboNumber(const ui::TComboBox* combo);
// Fills a combo box and selects the item showing the value ("%g"), else item 0.
void FillCombo(ui::TComboBox* combo, const std::vector<std::string>& items, double selected);

}  // namespace ziru
