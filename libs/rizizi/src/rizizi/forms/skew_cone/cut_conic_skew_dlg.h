/*
 * Declares a form that changes a working copy in place while the user types. Its public handlers
 * are bound to the controls in the constructor, and its private helpers carry values from the copy
 * back to the edits and the sketch. The focus and page-switching code shares two fields, which let
 * a refused check lead back to the edit entered last.
 */
#pragma once

#include "rizizi/forms/cone/cone_form.h"
#include "rizizi/forms/skew_cone/skew_pattern_dlg.h"
#include "rizizi/skew_cone/cut_conic_skew.h"

namespace rizizi {

// The parameter form of the conical branch pipe, type 2.
class TCutConSkewDlg : public TConeForm<TCutConSkewDlg, CCutConicSkew, TSkewPatternDlg> {
 public:
  TCutConSkewDlg(ui::TComponent* owner, CCutConicSkew* copy);

  bool CheckParams() override;
  void pButtonHelpClick(ui::TObject* sender) override;
  void pMaterialChange(ui::TObject* sender) override;

  void RadioGroupParClick(ui::TObject* sender);
  void SizeChange(ui::TObject* sender);
  void pEdit_ang_draw_startChange(ui::TObject* sender);
  void CheckDim_On_PointsClick(ui::TObject* sender);
  void RadioGr_draw_dim_angle_stepClick(ui::TObject* sender);
  void pEdit_SnChange(ui::TObject* sender);
  void pEdit_SsChange(ui::TObject* sender);
  void pEdit_Sn_BotChange(ui::TObject* sender);
  void pEdit_Ss_BotChange(ui::TObject* sender);
  void pEdit_QnChange(ui::TObject* sender);
  void pEdit_QsChange(ui::TObject* sender);
  void Radio_Type_Draw_DimClick(ui::TObject* sender);
  void EditEnter(ui::TObject* sender);
  void Activate(ui::TObject* sender);

  valvia::TValidEdit* pEdit_d;
  valvia::TValidEdit* pEdit_A;
  valvia::TValidEdit* pEdit_H1;
  valvia::TValidEdit* pEdit_C;
  valvia::TValidEdit* pEdit_H2;
  valvia::TValidEdit* pEdit_ang_draw_start;
  ui::TLabel* Label_d;
  ui::TLabel* Label_A;
  ui::TLabel* Label_H1;
  ui::TLabel* Label_C;
  ui::TLabel* Label_H2;
  ui::TRadioGroup* RadioGroupPar;

 private:
  // The base template takes this class as an argument and needs this to reach the private helpers.
  friend class TConeForm<TCutConSkewDlg, CCutConicSkew, TSkewPatternDlg>;
  // `typing` is the edit to leave untouched; null rewrites them all.
  void ShowSizes(ui::TControl* typing = nullptr);
  void ShowSteps();
  void EnableByMethod();
  void ShowPicture();
  void FocusLastEntered();
  void ShowPage(ui::TTabSheet* page);
  int lastEntered_ = 0;  // 0 none, 1 D, 2 A, 3 H1, 4 C, 5 H2, 6 joint angle
  // True only while ShowPage switches the page, so that EditEnter ignores the focus moves this
  // causes.
  bool internalSwitch_ = false;
};

// True on OK. The copy may have changed even when the result is false, so the caller must be able
// to discard it.
bool ShowCutConSkewDlg(CCutConicSkew& copy);

}  // namespace rizizi
