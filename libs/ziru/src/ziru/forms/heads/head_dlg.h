#pragma once

#include <string>
#include <vector>

#include "ziru/forms/dlg.h"
#include "validedit/validedit.h"

namespace ziru {

// What the head and shell dialogs share: the right-hand column (section and size checks, base
// point, specification object, hatch, axis) bound to the element's view and flags, and to its hatch
// fields where they are given (else the dialog takes the hatch itself).
class THeadDlg : public TBaseDlg {
 public:
  ui::TCheckBox* secCheck;
  ui::TCheckBox* sizeCheck;
  ui::TGroupBox* bindingGroup;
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
  THeadDlg(ui::TComponent* owner, CElement& head);

  // Makes the column; the section check is `sectionWidth` wide (the conical head sets its
  // development check beside it).
  void PlaceViewControls(int sectionWidth = 100);
  // Binds the axis, specification and base-point controls, the hatch taken on OK (when its fields
  // are given) and, unless `ownViewChecks`, the section and size checks.
  void BindViewControls(bool ownViewChecks = false);
  // The section and size checks from the head's view.
  void ShowViewChecks();
  // Axis, specification, hatch values and base point from the head.
  void ShowHeadState();
  void ShowHeadState(double hatchAngle, double hatchStep);
  // The hatch edits' values, each taken when valid.
  void TakeHatch();

 private:
  void SectionCheckClick();
  void SizeCheckClick();

  CElement& head_;
  float* hatchAngle_ = nullptr;
  float* hatchStep_ = nullptr;
};

// The heads and shells sized by typed values: the outer or the inner diameter by two radios, the
// sizes as labelled edits in the left column, and the wall limits an outer diameter sets.
class TTypedSizeDlg : public THeadDlg {
 public:
  ui::TGroupBox* diamGroup;
  ui::TRadioButton* outerDiamRadio;
  ui::TRadioButton* internalDiamRadio;

 protected:
  static constexpr double kNoLimit = 5000000;

  using THeadDlg::THeadDlg;

  // The form of the size `width` x `height` with the base controls (the grid hidden unless
  // `grid`) and the group of the two radios at the top left.
  void PlaceForm(const char* name, const char* caption, int width, int height, bool grid);
  // A labelled edit of the left column whose edit's top is `top`; the label is given back.
  template <class Edit = valvia::TValidEdit>
  Edit* PlaceSizeEdit(const char* labelName, const char* text, const char* editName, int top, ui::TLabel*& label) {
    label = ui::NewControl<ui::TLabel>(this, this, labelName, text, {8, top + 4, 140, 13});
    return ui::NewControl<Edit>(this, this, editName, ui::TPlace{160, top, 68, 21});
  }
  // By the outer diameter the wall is at most half of it, and it at least two walls.
  static void SetWallLimits(valvia::TValidEdit* diam, valvia::TValidEdit* wall, bool outer, double D, double s);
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
