#pragma once

#include "valvia/forms/pipe_bend_dlg.h"

namespace valvia {

class CPipeOtvod;

// The dialog of the pipe with a 1983 bend: the pipe's size and wall from its table, the bend's bore,
// wall and angle; each change fits the other part and notes whether they agree.
class TpipeOtvodDlg : public TPipeBendDlg {
 public:
  TpipeOtvodDlg(ui::TComponent* owner, CPipeOtvod* element);

  ui::TLabel* diamLabel;
  ui::TComboBox* diamCombo;
  ui::TLabel* thinkLabel;
  ui::TComboBox* thinkCombo;

  void FillPipeSizes();
  void FillPipeThickness();
  void FillBendLists();
  void FillBendThickness();

 protected:
  void PipeControlsFollow() override;
  void BendControlsFollow() override;
  bool Agrees() const override;
  int DisagreementQuestion() const override;

 private:
  void SetupWindow(ui::TObject*);
  bool Is3262() const;
  // The pipe row for sizes: by Dy for the water-and-gas pipe, else by D.
  bool FitPipe(float dy, float d, float s);
  bool FitPipe();
  void GostChange(ui::TObject*);
  void SizeChange(ui::TObject*);
  void ThicknessChange(ui::TObject*);
  void BendDyChange(ui::TObject*);
  void BendThicknessChange(ui::TObject*);
  void AngleChange(ui::TObject*);
  CPipeOtvod* pipe_;
};

// Runs the dialog on a working copy; true when it ended with OK.
bool RunPipeOtvodDialog(CPipeOtvod& copy);

}  // namespace valvia
