/*
 * Edits a working copy of a CCutConSkewAxis through typed edits, radio buttons and checks. Input
 * reaches the form through the change and click handlers, while the Recalc, Update and Show
 * methods are there to bring the dimension steps, the controls and the sketch back in line with
 * it. Callers go through ShowCutConSkewAxisDlg and get a bool back.
 */
#pragma once

#include "rizizi/forms/draft_form.h"
#include "rizizi/forms/skew_cone/skew_pattern_dlg.h"
#include "rizizi/skew_cone/skew_axis.h"

namespace rizizi {

// The parameter form of the conical branch pipe, type 3 (skew axis).
class TCutConSkewAxisDlg : public TDraftForm<CCutConSkewAxis, TSkewPatternDlg> {
 public:
  TCutConSkewAxisDlg(ui::TComponent* owner, CCutConSkewAxis* copy);

  bool CheckParams() override;
  void pButtonHelpClick(ui::TObject* sender) override;
  void pRadioButton_k05Click(ui::TObject* sender) override;
  void pEdit_kxChange(ui::TObject* sender) override;
  void pMaterialChange(ui::TObject* sender) override;
  void MaterialChosen() override;

  // Measures of the working copy's pattern: 0 top width, 1 bottom width, 2 top length, 3 bottom length.
  double MeasureDevelopment(int kind) const;
  void RecalcDimSteps();
  void UpdateDimControls();
  void UpdateStepEdits();
  void ShowSettingsSketch();

  void SizeChange(ui::TObject* sender);
  void pEdit_HChange(ui::TObject* sender);
  void pEdit_DeltaChange(ui::TObject* sender);
  void pEdit_CChange(ui::TObject* sender);
  void pEdit_ang_draw_startChange(ui::TObject* sender);
  void pEdit_QnChange(ui::TObject* sender);
  void pEdit_SnChange(ui::TObject* sender);
  void pEdit_SsChange(ui::TObject* sender);
  void pEdit_Sn_BotChange(ui::TObject* sender);
  void pEdit_Ss_BotChange(ui::TObject* sender);
  void RadioGr_draw_dim_angle_stepClick(ui::TObject* sender);
  void Radio_Type_Draw_DimClick(ui::TObject* sender);
  void CheckDraw_DimClick(ui::TObject* sender);
  void Activate(ui::TObject* sender);

  valvia::TValidEdit* pEdit_dm;
  valvia::TValidEdit* pEdit_D;
  valvia::TValidEdit* pEdit_H;
  valvia::TValidEdit* pEdit_Delta;
  valvia::TValidEdit* pEdit_C;
  valvia::TValidEdit* pEdit_ang_draw_start;

 private:
  // Switching the wall redraws the settings sketch and does nothing more in this form.
  void WallSwitched() override { ShowSettingsSketch(); }
  // A value in its edit's range, without a message.
  static bool InRange(valvia::TValidEdit* edit) { return edit->IsValid(false); }
  // Already true before the constructor's body runs, so change events raised while the edits are
  // being filled can be told from the user's own input.
  bool loading_ = true;
};

// The copy is taken by non-const reference, so it cannot be null and the form may write into the
// caller's object.
bool ShowCutConSkewAxisDlg(CCutConSkewAxis& copy);

}  // namespace rizizi
