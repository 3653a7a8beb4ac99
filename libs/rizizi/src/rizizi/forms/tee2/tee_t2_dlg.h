#pragma once

#include "rizizi/forms/base_dlg.h"
#include "rizizi/base/part_documents.h"
#include "rizizi/tee2/tee_t2.h"

namespace rizizi {

// The parameter form of the tee of type 2: D and the build steps, the two branch records, one detail at
// a time, and the second sheet in which the right branch is drawn.
class TDlgTeeT2 : public TBaseDlg {
 public:
  TDlgTeeT2(ui::TComponent* owner, CTeeT2* copy);

  bool CheckParams() override;
  void pButtonHelpClick(ui::TObject* sender) override;
  MaterialPart& EditedMaterial() override;
  std::string PreviewText() override;
  void pEdit_gDblClick(ui::TObject* sender) override;
  // Density and k are taken when their edits are left.
  void pEdit_gChange(ui::TObject*) override {}
  void pEdit_kxChange(ui::TObject*) override {}
  void pRadioButton_k05Click(ui::TObject* sender) override;
  void pMaterialChange(ui::TObject* sender) override;
  void pPreviewBoxClick(ui::TObject* sender) override;
  void N11Click(ui::TObject* sender) override;
  void N1Click(ui::TObject* sender) override;

  void EditExit(ui::TObject* sender);
  void pEdit_SExit(ui::TObject* sender);
  void RadioButton1Click(ui::TObject* sender);
  void ComboBox_EChange(ui::TObject* sender);
  void CheckDim_On_PointsClick(ui::TObject* sender);
  void RadioButton_TypeDimClick(ui::TObject* sender);
  void CheckBox_SymmetryClick(ui::TObject* sender);
  void CheckBox_MaterialClick(ui::TObject* sender);
  void pTypeDetailChange(ui::TObject* sender);
  void OnClickApply(ui::TObject* sender);
  void pButtonOkClick(ui::TObject* sender);
  void OnClickCancel(ui::TObject* sender);
  void FormCloseQuery(ui::TObject* sender, bool& canClose);
  void FormActivate(ui::TObject* sender);

  ui::TCheckBox* CheckBox_Symmetry;
  valvia::TValidEdit* pEdit_D;
  ui::TGroupBox* pGroupBox_Q;
  valvia::TValidEdit* pEdit_Qn;
  valvia::TValidEdit* pEdit_d1;
  valvia::TValidEdit* pEdit_A;
  valvia::TValidEdit* pEdit_B;
  valvia::TValidEdit* pEdit_X1;
  valvia::TValidEdit* pEdit_Y1;
  valvia::TValidEdit* pEdit_C;
  ui::TComboBox* ComboBox_E;
  ui::TGroupBox* GroupBox_TypeJet;
  ui::TRadioButton* RadioButton1;
  ui::TRadioButton* RadioButton2;
  ui::TComboBox* pTypeDetail;
  ui::TCheckBox* CheckBox_Material;
  ui::TCheckBox* CheckDim_On_Points;
  ui::TGroupBox* pGroupBox_S;
  ui::TLabel* pLabel_Sn;
  valvia::TValidEdit* pEdit_Sn;
  ui::TGroupBox* GroupBox_TypeDim;
  ui::TRadioButton* RadioButton_TypeDim1;
  ui::TRadioButton* RadioButton_TypeDim2;

 private:
  CTeeT2& T() { return *tee_; }
  // The record the form shows: the left branch for details 0 and 1, the right one for detail 2.
  TeeBranchParam& Shown() { return tee_->p.detail == 2 ? tee_->p.right : tee_->p.left; }
  void ShowPart();
  void EnableDimControls();
  void LoadSketches();
  void TakeDefaultDesignation();
  // Makes the detail's document active, the right branch's created when it has none yet.
  bool ActivatePartDocument();
  void DeleteTeeViews();
  void CloseSecondDocument();
  double MinimumD() const;
  // Draws the current detail (both branches for detail 0); false when a check refused it.
  bool Apply();
  void BeginEdit();
  void EndEdit();

  CTeeT2* tee_;
  PartDocuments documents_;
  bool okPressed_ = false;
  bool closeAllowed_ = true;
  MaterialPart scratch_{};
  bool scratchLive_ = false;
};

bool ShowTeeT2Dlg(CTeeT2& copy);

}  // namespace rizizi
