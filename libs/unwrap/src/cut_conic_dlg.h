/*
 * Declares a form for editing a CCutConic, on the base template TConeForm, which takes the form
 * class and the edited class as arguments. Button, check box and material handlers that override
 * the base are virtual; the other handlers are added by this class and share its private state.
 * Radio item numbers and method numbers differ: item 2 is method 3 and item 3 is method 2, while 0
 * and 1 agree, so an item index has to pass through MethodOfItem before it is used as a method.
 */
#pragma once

#include "cone_form.h"
#include "cut_conic.h"

namespace rizizi {

// The parameter form of the conical branch pipe, type 1.
class TCutConDlg : public TConeForm<TCutConDlg, CCutConic> {
 public:
  TCutConDlg(ui::TComponent* owner, CCutConic* copy);

  bool CheckParams() override;
  void pButtonHelpClick(ui::TObject* sender) override;
  void HiddenLinesCheckBoxClick(ui::TObject* sender) override;
  void CutCheckBoxClick(ui::TObject* sender) override;
  void pMaterialChange(ui::TObject* sender) override;

  void SizeChange(ui::TObject* sender);
  void EditEnter(ui::TObject* sender);
  void RadioGroupParClick(ui::TObject* sender);
  void SectorCheckBoxClick(ui::TObject* sender);
  void Radio_Internal_ExternalClick(ui::TObject* sender);
  void CheckDim_On_PointsClick(ui::TObject* sender);
  void Radio_Type_Draw_DimClick(ui::TObject* sender);
  void CountChange(ui::TObject* sender);
  void StepChange(ui::TObject* sender);
  void Activate(ui::TObject* sender);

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
  ui::TCheckBox* SectorCheckBox;
  ui::TLabel* SectorLabel;
  valvia::TValidEdit* pEdit_C;
  ui::TRadioGroup* Radio_Internal_External;
  ui::TCheckBox* CheckDim_On_Points;
  ui::TGroupBox* pGroupBox_S;
  ui::TLabel* pLabel_Sn;
  valvia::TValidEdit* pEdit_Sn;
  ui::TLabel* pLabel_Ss;
  valvia::TValidEdit* pEdit_Ss;
  ui::TGroupBox* pGroupBox_S2;
  ui::TLabel* pLabel_Sn_Bot;
  valvia::TValidEdit* pEdit_Sn_Bot;
  ui::TLabel* pLabel_Ss_Bot;
  valvia::TValidEdit* pEdit_Ss_Bot;
  ui::TRadioGroup* Radio_Type_Draw_Dim;

 private:
  // The base template gets this class as a parameter, and the private methods below are not
  // virtual, so it needs friendship to call them.
  friend class TConeForm<TCutConDlg, CCutConic>;
  void FillControls();
  void ShowSizes(ui::TControl* typing = nullptr);
  void ShowSteps();
  void EnableByMethod();
  void EnableCurveDims();
  void EnableSector();
  void ShowPictures();
  // Null until a control is stored here.
  valvia::TValidEdit* lastEntered_ = nullptr;
  bool internalSwitch_ = false;
};

// Shows the form on a working copy; true on OK.
bool ShowCutConDlg(CCutConic& copy);

}  // namespace rizizi
