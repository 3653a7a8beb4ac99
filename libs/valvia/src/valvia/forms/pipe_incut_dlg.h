#pragma once

#include "valvia/forms/dlg.h"

namespace valvia {

class CPipeIncut;

// The parameters of the pipe with a branch incut ("Труба с врезкой"): the main pipe and the branch,
// each by its standard and sizes, the incut, the joint, the base point, hatch and flags. Every change
// goes straight into the working copy.
class TPipeIncutDlg : public TDlg {
 public:
  TPipeIncutDlg(ui::TComponent* owner, CPipeIncut* element);
  ~TPipeIncutDlg() override;

  void FillStandards(ui::TComboBox& combo, bool main);
  void FillMainDy();
  void FillMainDn();
  void FillMainThickness();
  void FillBranchDy();
  void FillBranchDn();
  void FillBranchThickness();
  void SyncBranchWithMain();
  void UpdateHatchControls();
  void UpdateIncutTypes();

  ui::TPageControl* pipePage;
  ui::TTabSheet* pipeTabSheet;
  ui::TTabSheet* incutTabSheet;
  ui::TComboBox* gostCombo;
  ui::TLabel* DyLabel;
  ui::TComboBox* DyCombo;
  ui::TComboBox* DnCombo;
  ui::TComboBox* thickCombo;
  TValidEdit* linEdit;
  ui::TComboBox* gostIncutCombo;
  ui::TLabel* DyIncutLabel;
  ui::TComboBox* DyIncutCombo;
  ui::TComboBox* DnIncutCombo;
  ui::TComboBox* thickIncutCombo;
  TValidEdit* linIncutEdit;
  ui::TPanel* pPanelPreview;
  ui::TPaintBox* pPaintBoxPreview;
  TValidEdit* incutEdit;
  TValidEdit* angleIncutEdit;
  ui::TGroupBox* IncutGroup;
  ui::TRadioButton* outsideRadio;
  ui::TRadioButton* insideRadio;
  ui::TRadioButton* anglIncutRadio;
  ui::TRadioGroup* baseGroup;
  ui::TGroupBox* hatchGroup;
  ui::TLabel* angle_H_Label;
  ui::TLabel* step_H_Label;
  TValidEdit* hatchAngleEdit;
  TValidEdit* hatchStepEdit;
  ui::TCheckBox* cutCheck;
  ui::TCheckBox* pCheckBoxAxis;
  ui::TCheckBox* pCheckBoxTrend;
  ui::TCheckBox* pCheckBoxAttr;
  ui::TButton* pButtonOk;
  ui::TButton* pButtonCancel;
  ui::TButton* pButtonHelp;

 private:
  // The numbers of a column of a part's table under a condition, in row order.
  void FillSizes(ui::TComboBox& combo, bool main, int column, const std::string& condition, bool distinct,
                 double maxD);
  void RepaintPreview();
  void gostComboChange(ui::TObject*);
  void DyComboChange(ui::TObject*);
  void DnComboChange(ui::TObject*);
  void thickComboChange(ui::TObject*);
  void gostIncutComboChange(ui::TObject*);
  void DyIncutComboChange(ui::TObject*);
  void DnIncutComboChange(ui::TObject*);
  void thickIncutComboChange(ui::TObject*);
  void EditChange(ui::TObject*);
  void hatchAngleEditChange(ui::TObject*);
  void outsideRadioClick(ui::TObject*);
  void baseGroupClick(ui::TObject*);
  void cutCheckClick(ui::TObject*);
  void pCheckBoxAxisClick(ui::TObject*);
  void pCheckBoxTrendClick(ui::TObject*);
  void pCheckBoxAttrClick(ui::TObject*);
  void pPaintBoxPreviewPaint(ui::TObject*);
  void pButtonHelpClick(ui::TObject*);
  void FormKeyDown(ui::TObject*, ui::WORD& key, ui::TShiftState shift);
  void FromMainOn(int step);

  CPipeIncut* element_;
  dt::reference previewGroup_ = 0;
};

bool RunPipeIncutDialog(CPipeIncut& copy);

}  // namespace valvia
