/*
 * Declares a form whose shared behaviour comes from a base template that takes the form class
 * itself and CConic as arguments. The base reaches this class's own private steps at compile time
 * through the friend declarations, while the overrides are ordinary virtual calls.
 */
#pragma once

#include "cone_curve_dims_form.h"
#include "conic.h"

namespace rizizi {

// The parameter form of the full conical branch pipe (type 4).
class TConicDlg : public TConeCurveDimsForm<TConicDlg, CConic> {
 public:
  TConicDlg(ui::TComponent* owner, CConic* copy);

  bool CheckParams() override;
  void pButtonHelpClick(ui::TObject* sender) override;
  void HiddenLinesCheckBoxClick(ui::TObject* sender) override;
  void CutCheckBoxClick(ui::TObject* sender) override;

  void SizeChange(ui::TObject* sender);
  void EditEnter(ui::TObject* sender);
  void RadioGroupParClick(ui::TObject* sender);
  void SectorCheckBoxClick(ui::TObject* sender);
  void Activate(ui::TObject* sender);

  ui::TLabel* pLabel_D;
  valvia::TValidEdit* pEdit_D;
  ui::TLabel* pLabel_H;
  valvia::TValidEdit* pEdit_H;
  ui::TLabel* pLabel_A;
  valvia::TValidEdit* pEdit_A;
  ui::TRadioGroup* RadioGroupPar;
  ui::TCheckBox* SectorCheckBox;
  ui::TLabel* SectorLabel;
  valvia::TValidEdit* pEdit_C;

 private:
  // Friendship is not inherited, so each template that calls the private, non-virtual methods
  // below is named on its own line. Renaming one of those methods can break code in the templates.
  friend class TConeForm<TConicDlg, CConic>;
  friend class TConeCurveDimsForm<TConicDlg, CConic>;
  void FillControls();
  void ShowSizes(ui::TControl* typing = nullptr);
  void EnableByMethod();
  void EnableSector();
  void ShowPictures();
  // Null until a control is stored here, so a reader has to allow for null.
  valvia::TValidEdit* lastEntered_ = nullptr;
  bool internalSwitch_ = false;
};

bool ShowConicDlg(CConic& copy);

}  // namespace rizizi
