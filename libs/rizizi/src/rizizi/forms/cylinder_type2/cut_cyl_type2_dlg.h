#pragma once

#include "rizizi/forms/draft_form.h"
#include "rizizi/cylinder_type2/cut_cyl_type2.h"

namespace rizizi {

// The parameter form of the cylindrical branch pipe, type 2.
class TCutCylDlgTypeTwo : public TDraftForm<CCutCylType2> {
 public:
  TCutCylDlgTypeTwo(ui::TComponent* owner, CCutCylType2* copy);

  bool CheckParams() override;
  void pButtonHelpClick(ui::TObject* sender) override;
  void pEdit_kxChange(ui::TObject* sender) override;
  void pMaterialChange(ui::TObject* sender) override;
  void pRadioButton_k05Click(ui::TObject* sender) override;
  void MaterialChosen() override;

  void ApplyMethod();
  void RecalcDependent();
  void RecalcDimStep();
  void StoreDimMode();
  void UpdateDimControls(bool enable);
  void ShowSettingsSketch();

  void pRadioButton_h_A_BClick(ui::TObject* sender);
  void SizeChange(ui::TObject* sender);
  void pEdit_CChange(ui::TObject* sender);
  void pEdit_QnChange(ui::TObject* sender);
  void CheckDim_On_PointsClick(ui::TObject* sender);
  void pEdit_SnChange(ui::TObject* sender);
  void pEdit_SsChange(ui::TObject* sender);
  void pRadioButton_draw_dim1Click(ui::TObject* sender);
  void pRadioButton_draw_dim2Click(ui::TObject* sender);
  void Activate(ui::TObject* sender);

  ui::TLabel* pLabel_D;
  valvia::TValidEdit* pEdit_D;
  ui::TLabel* pLabel_A;
  valvia::TValidEdit* pEdit_A;
  ui::TLabel* pLabel_B;
  valvia::TValidEdit* pEdit_B;
  ui::TLabel* pLabel_h;
  valvia::TValidEdit* pEdit_h;
  ui::TLabel* pLabel_HH;
  valvia::TValidEdit* pEdit_HH;
  valvia::TValidEdit* pEdit_GG;
  valvia::TValidEdit* pEdit_C;
  ui::TGroupBox* pGroupBox_Q;
  valvia::TValidEdit* pEdit_Qn;
  ui::TGroupBox* pGroupBox_Hh2A;
  ui::TRadioButton* pRadioButton_h_A_B;
  ui::TRadioButton* pRadioButton_HH_A_B;
  ui::TRadioButton* pRadioButton_H_h_A;
  ui::TCheckBox* CheckDim_On_Points;
  ui::TGroupBox* pGroupBox_S;
  ui::TLabel* pLabel_Sn;
  valvia::TValidEdit* pEdit_Sn;
  ui::TLabel* pLabel_Ss;
  valvia::TValidEdit* pEdit_Ss;
  ui::TGroupBox* pGroupBox_S_dimen;
  ui::TRadioButton* pRadioButton_draw_dim1;
  ui::TRadioButton* pRadioButton_draw_dim2;
  ui::TPanel* pPreviewPanel3;

 private:
  double DimensionPerimeter() const { return draft_->Length(); }
  ui::TUpdating loading_;
};

bool ShowCutCylDlgTypeTwo(CCutCylType2& copy);

}  // namespace rizizi
