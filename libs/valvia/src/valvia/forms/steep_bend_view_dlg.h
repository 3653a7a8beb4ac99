#pragma once

#include "valvia/forms/fitting_dlg.h"

namespace valvia {

// What the steep bends' forms share: the main view with its cut or the side view (left, right with the
// direction), two base points and the axis, specification and direction boxes. Each form creates the
// controls where it lays them out, then binds them here.
class TSteepBendViewDlg : public TFittingDlg {
 public:
  TSteepBendViewDlg(ui::TComponent* owner, CElement* bend, const char* name, const std::string& caption);

  ui::TGroupBox* pGroupBoxView = nullptr;
  ui::TRadioButton* viewRadio = nullptr;
  ui::TRadioButton* leftRadio = nullptr;
  ui::TCheckBox* pCutCheck = nullptr;
  ui::TGroupBox* pGroupBoxBase = nullptr;
  ui::TRadioButton* pRadioButtonBase1 = nullptr;
  ui::TRadioButton* pRadioButtonBase2 = nullptr;
  ui::TCheckBox* pOs = nullptr;
  ui::TCheckBox* pSpecObj = nullptr;
  ui::TCheckBox* pDirCheck = nullptr;

 protected:
  // The base-point group, the direction, axis and specification boxes and the hatch, after the view
  // group the form lays out itself.
  void AddBaseFlagsAndHatch(float hatchAngle, float hatchStep);
  void BindViewControls();
  // The controls from the element's view, base point and flags (the side view seen from the right
  // shows as the direction), the hatch enabled with the cut.
  void ShowViewControls();

 private:
  void ViewRadioClick(ui::TObject*);
  void LeftRadioClick(ui::TObject*);
  CElement* viewed_;
};

}  // namespace valvia
