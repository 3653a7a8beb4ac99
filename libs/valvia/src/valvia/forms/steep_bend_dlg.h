#pragma once

#include "valvia/forms/steep_bend_view_dlg.h"

namespace valvia {

// The form of the steep bends of types 3D and 2D, whose tables differ only in column order,
// row size and which angles a version offers.
template <class Bend>
class TSteepBendDlg : public TSteepBendViewDlg {
 public:
  TSteepBendDlg(ui::TComponent* owner, Bend* bend);

  ui::TComboBox* pPass;
  ui::TComboBox* pComboBoxN;
  ui::TComboBox* pD;
  ui::TComboBox* pS;
  ui::TComboBox* pAng;

  void FillDyCombo();
  void FillNCombo();
  void FillDCombo();
  void FillSCombo();
  void FillAngleCombo();
  void ShowParams();

 protected:
  void HatchChanged(float angle, float step) override;

 private:
  void SetupWindow(ui::TObject*);
  void ComboChange(ui::TObject*);
  Bend* bend_;
  int columns_ = 0;
};

}  // namespace valvia
