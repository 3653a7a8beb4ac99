#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "valvia/forms/dlg.h"

namespace valvia {

// What the dialogs of the flanges, plugs, gaskets and reducers share: table lists down the left, the
// hatch fields, the flag boxes, the grid and the help context. The units name their controls.
class TFittingDlg : public TBaseDlg {
 public:
  TFittingDlg(ui::TComponent* owner, CElement* element, const char* name, const std::string& caption, int help);

  ui::TGroupBox* pGroupBoxHatch = nullptr;
  ui::TLabel* pLabelHatchAngle = nullptr;
  ui::TLabel* pLabelHatchStep = nullptr;
  TValidEdit* pEditHatchAngle = nullptr;
  TValidEdit* pEditHatchStep = nullptr;

  void pButtonHelpClick(ui::TObject*) override;

 protected:
  // A labelled drop-down list in row `row` of the left column; its label is kept for enabling.
  ui::TComboBox* AddCombo(const char* name, const char* caption, int row, const char* labelName = "");
  ui::TLabel* LabelOf(ui::TComboBox* combo) const;
  void EnableCombo(ui::TComboBox* combo, bool enable);
  // The hatch group with its ranges and the record's values.
  void AddHatch(float angle, float step);
  void EnableHatch(bool enable);
  // The cut box of the main view: view 1 or 0, the hatch enabled with the cut.
  void BindCutBox(ui::TCheckBox* box);
  // The direction box of an element whose side views are 4 (left) and 6 (right): in a side view it
  // turns to the other one, in the main view it sets the direction.
  void BindSideDirectionBox(ui::TCheckBox* box);
  ui::TCheckBox* AddCheck(const char* name, const char* caption, int slot);
  ui::TGroupBox* AddGroup(const char* name, const char* caption, ui::TPlace place);
  ui::TRadioButton* AddRadio(ui::TGroupBox* group, const char* name, const char* caption, int slot);
  void SetGridCaptions(std::initializer_list<int> ids);
  void SetGridValues(const std::vector<std::string>& values);
  // Called with a valid angle and step whenever either field changes.
  virtual void HatchChanged(float angle, float step) = 0;

 private:
  void HatchChange(ui::TObject*);
  int help_;
  std::vector<std::pair<ui::TComboBox*, ui::TLabel*>> labels_;
};

// Lists the distinct "%g" texts of the values in their order (non-positive ones left out with
// `positive`) and selects the current value, or the nearest, which it writes back.
void FillDistinct(ui::TComboBox& combo, const std::vector<float>& values, float& current, bool positive = false);
// The same, inserted in ascending numeric order.
void FillAscending(ui::TComboBox& combo, const std::vector<float>& values, float& current);
// One column of rows of reals.
std::vector<float> Column(const std::vector<std::vector<float>>& rows, int column);
// The number in a list's text.
float ComboValue(const ui::TComboBox& combo);

}  // namespace valvia
