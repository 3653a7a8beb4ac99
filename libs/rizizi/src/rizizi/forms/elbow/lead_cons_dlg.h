#pragma once

#include <memory>

#include "rizizi/forms/base_dlg.h"
#include "rizizi/elbow/lead_cons.h"
#include "rizizi/base/part_documents.h"

namespace rizizi {

// The parameter form of the compound elbow: the geometry once, the settings of the current part, and
// one document per part. OK draws the three parts one after the other.
class TLeadingConsistDlg : public TBaseDlg {
 public:
  TLeadingConsistDlg(ui::TComponent* owner, CLeadCons* copy);

  bool CheckParams() override;
  void pButtonHelpClick(ui::TObject* sender) override;
  void HiddenLinesCheckBoxClick(ui::TObject* sender) override;
  void CutCheckBoxClick(ui::TObject* sender) override;
  void pRadioButton_k05Click(ui::TObject* sender) override;
  void pEdit_kxChange(ui::TObject* sender) override;
  void pEdit_gChange(ui::TObject* sender) override;
  void pPreviewBoxClick(ui::TObject* sender) override;
  void N11Click(ui::TObject* sender) override;
  void pMaterialChange(ui::TObject* sender) override;
  std::string PreviewText() override;

  void pTypeDetailChange(ui::TObject* sender);
  void GeometryChange(ui::TObject* sender);
  void pEdit_CountSecChange(ui::TObject* sender);
  void pEdit_BChange(ui::TObject* sender);
  void pEdit_QnChange(ui::TObject* sender);
  void pEdit_SChange(ui::TObject* sender);
  void pEdit_SnChange(ui::TObject* sender);
  void pEdit_SsChange(ui::TObject* sender);
  void pMaterialAllDetClick(ui::TObject* sender);
  void CheckDraw_DimClick(ui::TObject* sender);
  void pRadioButton_draw_dim1Click(ui::TObject* sender);
  void OnClickApply(ui::TObject* sender);
  void pButtonOkClick(ui::TObject* sender);
  void OnClickCancel(ui::TObject* sender);
  void FormCloseQuery(ui::TObject* sender, bool& canClose);
  void FormActivate(ui::TObject* sender);

  // After the form closed without OK: the documents it created for nothing go.
  void CloseUnusedDocuments() { documents_.CloseUnused(); }
  const PartDocuments& Documents() const { return documents_; }

  valvia::TValidEdit* pEdit_D;
  valvia::TValidEdit* pEdit_R;
  valvia::TValidEdit* pEdit_A;
  valvia::TValidEdit* pEdit_L1;
  valvia::TValidEdit* pEdit_L2;
  valvia::TValidEdit* pEdit_CountSec;
  valvia::TValidEdit* pEdit_B;
  ui::TGroupBox* pGroupBox_Q;
  valvia::TValidEdit* pEdit_Qn;
  valvia::TValidEdit* pEdit_Qs;
  ui::TCheckBox* CheckDraw_Dim;
  ui::TGroupBox* pGroupBox_S;
  ui::TLabel* pLabel_Sn;
  valvia::TValidEdit* pEdit_Sn;
  ui::TLabel* pLabel_Ss;
  valvia::TValidEdit* pEdit_Ss;
  ui::TGroupBox* pGroupBox_Dims;
  ui::TRadioButton* pRadioButton_draw_dim1;
  ui::TRadioButton* pRadioButton_draw_dim2;
  ui::TLabel* pLabel_TypeDetail;
  ui::TComboBox* pTypeDetail;

 private:
  CLeadCons& E() { return *elbow_; }
  int P() const { return elbow_->Part(); }
  void FillDetailList();
  void ShowDetail();
  void UpdateDimStep();
  void UpdateDimControls();
  void UpdateMaterialTab();
  void UpdateSketch();
  // Makes the document of the current part active; creates it when `create`. False without one.
  bool SwitchDocument(bool create);
  // Wall and section switches of the current part.
  void ShowWallSwitches();

  CLeadCons* elbow_;
  PartDocuments documents_;
  bool closeAllowed_ = true;
  bool defaultDesignation_ = true;
};

// Shows the form on a working copy; true on OK.
bool ShowLeadConsDlg(CLeadCons& copy);

}  // namespace rizizi
