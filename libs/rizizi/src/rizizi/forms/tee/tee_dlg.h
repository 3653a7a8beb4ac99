#pragma once

#include "rizizi/forms/base_dlg.h"
#include "rizizi/base/part_documents.h"
#include "rizizi/tee/tee.h"

namespace rizizi {

// The parameter form of the tee of type 1: the geometry, the materials of the pipe and the branch,
// the curves' precision and dimensions, one detail at a time, and one document per part. OK draws the
// current part and leaves the other one to the command.
class TDlgTee : public TBaseDlg {
 public:
  TDlgTee(ui::TComponent* owner, CTee* copy);

  bool CheckParams() override;
  void pButtonHelpClick(ui::TObject* sender) override;
  MaterialPart& EditedMaterial() override;
  std::string PreviewText() override;
  void pEdit_gDblClick(ui::TObject* sender) override;
  void pEdit_gChange(ui::TObject* sender) override;
  void pEdit_kxChange(ui::TObject* sender) override;
  void pRadioButton_k05Click(ui::TObject* sender) override;
  void pMaterialChange(ui::TObject* sender) override;
  void pPreviewBoxClick(ui::TObject* sender) override;
  void N11Click(ui::TObject* sender) override;
  void N1Click(ui::TObject* sender) override;
  void N2Wrapped(ui::TObject* sender);

  void pTypeDetailChange(ui::TObject* sender);
  void pContiguityJetClick(ui::TObject* sender);
  void GeometryChange(ui::TObject* sender);
  void pEdit_BChange(ui::TObject* sender);
  void pEdit_QnChange(ui::TObject* sender);
  void pEdit_SChange(ui::TObject* sender);
  void CheckDim_On_PointsClick(ui::TObject* sender);
  void pEdit_SnChange(ui::TObject* sender);
  void pEdit_SsChange(ui::TObject* sender);
  void pGroupDimenJetClick(ui::TObject* sender);
  void pQuarterClick(ui::TObject* sender);
  void pRadioGr_draw_dim_curve_stepClick(ui::TObject* sender);
  void pMaterialAllDetClick(ui::TObject* sender);
  void OnClickApply(ui::TObject* sender);
  void pButtonOkClick(ui::TObject* sender);
  void OnClickCancel(ui::TObject* sender);
  void FormCloseQuery(ui::TObject* sender, bool& canClose);
  void FormActivate(ui::TObject* sender);

  void CloseUnusedDocuments() { documents_.CloseUnused(); }

  valvia::TValidEdit* pEdit_dm;
  valvia::TValidEdit* pEdit_D;
  valvia::TValidEdit* pEdit_L1;
  valvia::TValidEdit* pEdit_L2;
  valvia::TValidEdit* pEdit_Z1;
  valvia::TValidEdit* pEdit_Z2;
  valvia::TValidEdit* pEdit_X;
  valvia::TValidEdit* pEdit_Y;
  valvia::TValidEdit* pEdit_A;
  valvia::TValidEdit* pEdit_B;
  ui::TRadioGroup* pContiguityJet;
  ui::TGroupBox* pGroupBox_Q;
  valvia::TValidEdit* pEdit_Qn;
  valvia::TValidEdit* pEdit_Qs;
  ui::TCheckBox* CheckDim_On_Points;
  ui::TGroupBox* pGroupBox_S;
  ui::TLabel* pLabel_Sn;
  valvia::TValidEdit* pEdit_Sn;
  ui::TLabel* pLabel_Ss;
  valvia::TValidEdit* pEdit_Ss;
  ui::TRadioGroup* pGroupDimenJet;
  ui::TGroupBox* pGroupDimenPipe;
  ui::TRadioButton* pQuarter;
  ui::TRadioButton* pHalf;
  ui::TRadioButton* pFullCurve;
  ui::TRadioGroup* pRadioGr_draw_dim_curve_step;
  ui::TComboBox* pTypeDetail;

 private:
  CTee& T() { return *tee_; }
  bool BranchShown() const { return tee_->p.detail == 2; }
  void ShowDetail();
  void UpdateDimStep();
  void UpdateDimPartButtons();
  void UpdateDimControls();
  void ShowMaterialText();
  void UpdateMaterialTab();
  void UpdateSketches();
  // Makes the detail's document active; creates it when `create`. False without one.
  bool SwitchDocument(bool create);
  // Draws the current part into its document; false when it has none.
  bool Apply();
  // The part factor of the hole's dimension step.
  double PartFactor() const;
  // The branch's material is edited through a scratch record while a base handler runs.
  void BeginBranchEdit();
  void EndBranchEdit();
  void MaterialEdited();

  CTee* tee_;
  PartDocuments documents_;
  bool closeAllowed_ = true;
  bool branchDefault_ = true;  // the branch's designation may still follow the configured default
  MaterialPart branchScratch_{};
  bool scratchLive_ = false;
};

// Shows the form on a working copy; true on OK.
bool ShowTeeDlg(CTee& copy);

}  // namespace rizizi
