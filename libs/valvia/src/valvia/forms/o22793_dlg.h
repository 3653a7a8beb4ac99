#pragma once

#include "valvia/forms/hp_fitting_dlg.h"

namespace valvia {

class CO22793;

// The bent bend's dialog: bore, pipe size, angle, execution and steel grade; the main view with its
// section and the side view; simplified drawing, direction, axis and specification.
class TO22793Dlg : public THpFittingDlg {
 public:
  TO22793Dlg(ui::TComponent* owner, CO22793* element);

  ui::TComboBox* pPass;
  ui::TComboBox* pS;
  ui::TComboBox* pAng;
  ui::TComboBox* pIsp;
  ui::TComboBox* pRes;
  ui::TRadioButton* leftRadio;

  void FillDyList();
  void FillDxSList();
  void FillExecList();
  void FillGradeList();
  void ShowParams();

 protected:
  void HatchChanged(float angle, float step) override;

 private:
  void OnChange_Dy(ui::TObject*);
  void OnChange_S(ui::TObject*);
  void pIspChange(ui::TObject*);
  void OnChange_Angle(ui::TObject*);
  void pResChange(ui::TObject*);
  void viewRadioClick(ui::TObject*);
  void leftRadioClick(ui::TObject*);
  void pSimpleClick(ui::TObject*);
  void SelectExec();
  CO22793* element_;
};

bool RunO22793Dialog(CO22793& copy);

}  // namespace valvia
