/*
 * Declares the form that edits a CPassCirRect and the function that shows it. The piece is held
 * through a plain pointer and not as a value, so it has to stay alive for as long as the form uses
 * it.
 */
#pragma once

#include "rizizi/forms/base_dlg.h"
#include "rizizi/transition/pas_cir_rect.h"

namespace rizizi {

// The parameter form of the transition piece. OK, Apply and Format unfold the pattern again first.
class TPassCirRec : public TBaseDlg {
 public:
  TPassCirRec(ui::TComponent* owner, CPassCirRect* copy);

  bool CheckParams() override;
  void pButtonHelpClick(ui::TObject* sender) override;

  void ValueChange(ui::TObject* sender);
  void pEdit_SChange(ui::TObject* sender);
  void CheckDraw_DimClick(ui::TObject* sender);
  void OnClickApply(ui::TObject* sender);
  void pButtonOkClick(ui::TObject* sender);
  void OnClickCancel(ui::TObject* sender);
  void pButFormatClick(ui::TObject* sender);
  // The answer goes back to whoever raised the event through canClose, which is a reference.
  void FormCloseQuery(ui::TObject* sender, bool& canClose);
  void FormActivate(ui::TObject* sender);

  valvia::TValidEdit* pEdit_A;
  valvia::TValidEdit* pEdit_B;
  valvia::TValidEdit* pEdit_D;
  valvia::TValidEdit* pEdit_H;
  valvia::TValidEdit* pEdit_C;
  valvia::TValidEdit* pEdit_X;
  valvia::TValidEdit* pEdit_Y;
  ui::TGroupBox* pGroupBox_Q;
  valvia::TValidEdit* pEditl_Exactness;
  ui::TCheckBox* CheckDraw_Dim;
  ui::TGroupBox* pGroupBox_S;
  ui::TLabel* pLabel_Sn;
  valvia::TValidEdit* pEdit_Sn;
  ui::TLabel* pLabel_Ss;
  valvia::TValidEdit* pEdit_Ss;

 private:
  void ShowDimControls();
  void LoadPicture();

  CPassCirRect* piece_;
  bool closeAllowed_ = true;
};

// InstallLibrary stores this function in EditDialog<CPassCirRect>::show, so its signature has to
// stay assignable to that hook.
bool ShowPasCirDlg(CPassCirRect& copy);

}  // namespace rizizi
