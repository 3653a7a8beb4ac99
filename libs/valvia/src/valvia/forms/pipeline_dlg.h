#pragma once

#include <vector>

#include "valvia/forms/dlg.h"
#include "hostapi/types.h"
#include "valvia/pipeline/pipeline_record.h"

namespace valvia {

// The parameters of one pipeline ("Параметры трубопровода"): name, size by Dy or by D, pressure,
// the tolerances, the drawing flags and the specification flag, edited in the caller's copy.
class TPipeLineDlg : public TDlg {
 public:
  TPipeLineDlg(ui::TComponent* owner, int mode, PipeLineRecord& record);
  ~TPipeLineDlg() override;

  ui::TEdit* pEditName;
  ui::TRadioButton* pRadioDuct;
  ui::TRadioButton* pRadioDn;
  ui::TComboBox* pComboBoxDuct;
  ui::TComboBox* pComboDn;
  ui::TLabel* pLabelPressure;
  ui::TComboBox* pComboBoxPressure;
  ui::TLabel* pLabelDeltaS;
  TValidEdit* pEditDeltaS;
  ui::TLabel* pLabelDeltaDn;
  TValidEdit* pEditDeltaDn;
  ui::TCheckBox* pCheckBoxAxis;
  ui::TCheckBox* pCheckBoxAttr;
  ui::TCheckBox* pCheckBoxDrawCut;
  ui::TGroupBox* pGroupBoxAmbient;
  ui::TRadioButton* pRadioButtonAmbNormal;
  ui::TRadioButton* pRadioButtonAmbAcid1;
  ui::TRadioButton* pRadioButtonAmbAcid2;
  ui::TRadioButton* pRadioButtonAmbWater;
  ui::TCheckBox* pCheckBoxParam;
  ui::TButton* pButtonOk;
  ui::TButton* pButtonCancel;
  ui::TButton* pButtonHelp;

 private:
  void FormShow(ui::TObject*);
  void FillList(ui::TComboBox& combo, int column, float current);
  void RenewDeltaSLimit();
  void RefillPressure();
  void UpdateSizeControls();
  void NameChange(ui::TObject*);
  void SizeKindClick(ui::TObject*);
  void DuctChange(ui::TObject*);
  void DnChange(ui::TObject*);
  void PressureChange(ui::TObject*);
  void DeltaSChange(ui::TObject*);
  void DeltaDnChange(ui::TObject*);
  void CheckClick(ui::TObject*);
  void AmbientClick(ui::TObject*);
  void HelpClick(ui::TObject*);

  int mode_;
  PipeLineRecord& record_;
};

// The pipelines of the active document to continue ("Продолжение построения трубопровода").
class TRePipeLineDlg : public TDlg {
 public:
  TRePipeLineDlg(ui::TComponent* owner, dt::reference& result);
  ~TRePipeLineDlg() override;

  int Listed() const { return static_cast<int>(groups_.size()); }
  const std::vector<dt::reference>& Groups() const { return groups_; }

  ui::TStringGrid* pListView;
  ui::TButton* pButtonOk;
  ui::TButton* pButtonCancel;
  ui::TButton* pButtonHelp;

 private:
  void Fill();
  void Select(int row);
  void Unlight();
  void SelectCell(ui::TObject*, int col, int row, bool& canSelect);
  void OkClick(ui::TObject*);
  void FormKeyPress(ui::TObject*, ui::TChar& key);
  void FormHide(ui::TObject*);
  void HelpClick(ui::TObject*);

  dt::reference& result_;
  dt::reference selected_ = 0;
  std::vector<dt::reference> groups_;
};

// The parameter dialog on a copy of the record; true on OK.
bool RunPipeLineDialog(int mode, PipeLineRecord& record);
// Lists the document's pipelines and lets the user choose one: the number listed (0: the dialog was
// not shown); `group` the choice, 0 when cancelled.
int RunRePipeLineDialog(dt::reference& group);

}  // namespace valvia
