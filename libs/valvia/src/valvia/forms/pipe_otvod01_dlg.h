#pragma once

#include "valvia/forms/pipe_bend_dlg.h"

namespace valvia {

class CPipeOtvod_01;

// The dialog of the pipe with a 2001 bend: cascading lists of the bend (standard, bore, execution,
// diameter, wall, angle) and of the pipe (standard, bore, diameter, wall); a change of one part fits the
// other to the nearest values and notes whether they agree exactly.
class TPipeOtvod_01Dlg : public TPipeBendDlg {
 public:
  TPipeOtvod_01Dlg(ui::TComponent* owner, CPipeOtvod_01* element);

  ui::TLabel* pLabelDy;
  ui::TComboBox* pComboBoxDy;
  ui::TLabel* diamLabel;
  ui::TComboBox* diamCombo;
  ui::TLabel* thickLabel;
  ui::TComboBox* thickCombo;
  ui::TLabel* pLabelPressure;
  ui::TComboBox* otvodNCombo;
  ui::TLabel* pLabelD;
  ui::TComboBox* otvodDCombo;

  // The lists from a given one on, in their order.
  void FillPipeLists(int from);
  void FillBendLists(int from);

 protected:
  void PipeControlsFollow() override;
  void BendControlsFollow() override;
  bool Agrees() const override;
  int DisagreementQuestion() const override;

 private:
  void SetupWindow(ui::TObject*);
  void AfterBendChange();
  void AfterPipeChange();
  void BendListChange(ui::TObject* sender);
  void BendThicknessChange(ui::TObject*);
  void AngleChange(ui::TObject*);
  void PipeListChange(ui::TObject* sender);
  CPipeOtvod_01* pipe_;
};

bool RunPipeOtvod01Dialog(CPipeOtvod_01& copy);

}  // namespace valvia
