#pragma once

#include "rizizi/forms/draft_form.h"
#include "rizizi/cylinder/cut_cyl.h"

namespace rizizi {

// The parameter form of the cylindrical branch pipe, type 1.
class TCutCylDlg : public TDraftForm<CCutCyl> {
 public:
  TCutCylDlg(ui::TComponent* owner, CCutCyl* copy);

  bool CheckParams() override;
  void pButtonHelpClick(ui::TObject* sender) override;
  void pRadioButton_k05Click(ui::TObject* sender) override;
  void pEdit_kxChange(ui::TObject* sender) override;
  void MaterialChosen() override;

  void MethodClick(ui::TObject* sender);
  void SizeChange(ui::TObject* sender);
  void pEdit_QnChange(ui::TObject* sender);
  void pEdit_QsChange(ui::TObject* sender);
  void pEdit_SnChange(ui::TObject* sender);
  void pEdit_SsChange(ui::TObject* sender);
  void pEdit_ang_draw_startChange(ui::TObject* sender);
  void CheckDim_On_PointsClick(ui::TObject* sender);
  void DimPlacementClick(ui::TObject* sender);
  void EditEnter(ui::TObject* sender);

  valvia::TValidEdit* pEdit_D;
  valvia::TValidEdit* pEdit_A;
  valvia::TValidEdit* pEdit_H;
  valvia::TValidEdit* pEdit_h2;
  valvia::TValidEdit* pEdit_ang_draw_start;
  ui::TGroupBox* GroupBoxMethod;
  ui::TRadioButton* pRadioButton_Hh2;
  ui::TRadioButton* pRadioButton_HA;
  ui::TRadioButton* pRadioButton_h2A;
  ui::TGroupBox* GroupBoxAccuracy;
  valvia::TValidEdit* pEdit_Qn;
  valvia::TValidEdit* pEdit_Qs;
  ui::TCheckBox* CheckDim_On_Points;
  ui::TGroupBox* GroupBoxDimCount;
  valvia::TValidEdit* pEdit_Sn;
  valvia::TValidEdit* pEdit_Ss;
  ui::TGroupBox* GroupBoxDims;
  ui::TRadioButton* pRadioButton_draw_dim1;
  ui::TRadioButton* pRadioButton_draw_dim2;

 private:
  void FillControls();
  void EnableByMethod();
  void EnableCurveDims();
  void UpdateSettingPicture();
  void RecomputeDimStep();
  valvia::TValidEdit* lastEntered_ = nullptr;
};

// Shows the form on a working copy; true on OK.
bool ShowCutCylDlg(CCutCyl& copy);

}  // namespace rizizi
