#pragma once

#include "cone_form.h"
#include "conic.h"

namespace rizizi {

// The parameter form of the full conical branch pipe (type 4).
class TConicDlg : public TConeForm<TConicDlg, CConic> {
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
  void CheckDim_On_PointsClick(ui::TObject* sender);
  void Radio_Type_Draw_DimClick(ui::TObject* sender);
  void CountChange(ui::TObject* sender);
  void StepChange(ui::TObject* sender);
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
  friend class TConeForm<TConicDlg, CConic>;
  void FillControls();
  void ShowSizes(ui::TControl* typing = nullptr);
  void ShowSteps();
  void EnableByMethod();
  void EnableSector();
  void EnableCurveDims();
  void ShowPictures();
  valvia::TValidEdit* lastEntered_ = nullptr;
  bool internalSwitch_ = false;
};

bool ShowConicDlg(CConic& copy);

}  // namespace rizizi
