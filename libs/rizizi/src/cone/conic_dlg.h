/*
 * Declares the form that edits a CConic copy: the public handlers respond to the controls, and the
 * private helpers show the copy's state in them.
 */
#pragma once

#include "cone/conic.h"
#include "cone/frustum_form.h"

namespace rizizi {

// The parameter form of the full conical branch pipe (type 4).
class TConicDlg : public TFrustumForm<TConicDlg, CConic> {
 public:
  TConicDlg(ui::TComponent* owner, CConic* copy);

  bool CheckParams() override;
  void pButtonHelpClick(ui::TObject* sender) override;
  void HiddenLinesCheckBoxClick(ui::TObject* sender) override;
  void CutCheckBoxClick(ui::TObject* sender) override;

  void SizeChange(ui::TObject* sender);
  void RadioGroupParClick(ui::TObject* sender);
  void SectorCheckBoxClick(ui::TObject* sender);

  ui::TLabel* pLabel_D;
  valvia::TValidEdit* pEdit_D;
  ui::TLabel* pLabel_H;
  valvia::TValidEdit* pEdit_H;
  ui::TLabel* pLabel_A;
  valvia::TValidEdit* pEdit_A;
  ui::TRadioGroup* RadioGroupPar;

 private:
  // The base templates need friendship to call the private helpers of this class.
  friend class TConeForm<TConicDlg, CConic>;
  friend class TFrustumForm<TConicDlg, CConic>;
  void FillControls();
  void ShowSizes(ui::TControl* typing = nullptr);
  void EnableByMethod();
  void ShowPictures();
};

// Handlers change the copy while the user types, so it can hold edits even when the result is
// false.
bool ShowConicDlg(CConic& copy);

}  // namespace rizizi
