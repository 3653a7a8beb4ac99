#pragma once

#include "valvia/fittings/bends_records.h"
#include "valvia/forms/gost_fitting_dlg.h"

namespace valvia {

class CBends;

// The double bend's dialog: bore, execution and steel grade; the main view with its section, the side
// and top views; simplified drawing, direction, axis and specification.
class TDoubleBendsDlg : public TGostFittingDlg<CBends, kBendsSimplified> {
 public:
  TDoubleBendsDlg(ui::TComponent* owner, CBends* element);

  ui::TRadioButton* rbSideLeftView;
  ui::TRadioButton* rbTopView;

  void ShowParams() override;

 protected:
  void TakeSize() override;
  void TakeGrade() override;

 private:
  void rbMainViewClick(ui::TObject*);
  void rbSideLeftViewClick(ui::TObject*);
  void rbTopViewClick(ui::TObject*);
  void checkChangeDirectionClick(ui::TObject*);
};

bool RunBendsDialog(CBends& copy);

}  // namespace valvia
