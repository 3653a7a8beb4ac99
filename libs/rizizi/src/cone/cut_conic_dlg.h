#pragma once

#include "cone/cut_conic.h"
#include "cone/frustum_form.h"

namespace rizizi {

// The parameter form of the conical branch pipe, type 1.
class TCutConDlg : public TFrustumForm<TCutConDlg, CCutConic> {
 public:
  TCutConDlg(ui::TComponent* owner, CCutConic* copy);

  bool CheckParams() override;
  void pButtonHelpClick(ui::TObject* sender) override;
  void HiddenLinesCheckBoxClick(ui::TObject* sender) override;
  void CutCheckBoxClick(ui::TObject* sender) override;
  void pMaterialChange(ui::TObject* sender) override;

  void SizeChange(ui::TObject* sender);
  void RadioGroupParClick(ui::TObject* sender);
  void SectorCheckBoxClick(ui::TObject* sender);
  void Radio_Internal_ExternalClick(ui::TObject* sender);

  // Radio items stand for methods 0, 1, 3 and 2 (the same mapping both ways).
  static int MethodOfItem(int item);

  ui::TLabel* pLabel_DM;
  valvia::TValidEdit* pEdit_DM;
  ui::TLabel* pLabel_D;
  valvia::TValidEdit* pEdit_D;
  ui::TLabel* pLabel_H;
  valvia::TValidEdit* pEdit_H;
  ui::TLabel* pLabel_A;
  valvia::TValidEdit* pEdit_A;
  ui::TRadioGroup* RadioGroupPar;
  ui::TRadioGroup* Radio_Internal_External;

 private:
  friend class TConeForm<TCutConDlg, CCutConic>;
  friend class TFrustumForm<TCutConDlg, CCutConic>;
  void FillControls();
  void ShowSizes(ui::TControl* typing = nullptr);
  void EnableByMethod();
  void ShowPictures();
};

// Shows the form on a working copy; true on OK.
bool ShowCutConDlg(CCutConic& copy);

}  // namespace rizizi
