#pragma once

#include "valvia/fittings/angles_records.h"
#include "valvia/forms/gost_fitting_dlg.h"

namespace valvia {

class CAngles;

// The elbow's dialog: bore, execution and steel grade; the main view with its section and the side
// view; simplified drawing, direction, axis and specification.
class TAnglesDlg : public TGostFittingDlg<CAngles, kAnglesSimplified> {
 public:
  TAnglesDlg(ui::TComponent* owner, CAngles* element);

  ui::TRadioButton* rbSideRightView;

  void ShowParams() override;

 protected:
  void TakeSize() override;
  void TakeGrade() override;

 private:
  void rbMainViewClick(ui::TObject*);
  void rbRightViewClick(ui::TObject*);
  void checkChangeDirectionClick(ui::TObject*);
};

bool RunAnglesDialog(CAngles& copy);

}  // namespace valvia
