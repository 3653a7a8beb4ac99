#pragma once

#include <string>
#include <vector>

#include "valvia/forms/fitting_dlg.h"

namespace valvia {

class CFlangePlugBase;
class CFlngPlug;
class CFpi;

// What both flange plug dialogs share: bore, execution and grade lists, the four views, the flags.
class TFlangePlugDlg : public TFittingDlg {
 public:
  TFlangePlugDlg(ui::TComponent* owner, CFlangePlugBase* plug, const char* name, const char* caption, int help,
                 std::vector<std::string> columns);

  ui::TComboBox* pPass;
  ui::TComboBox* pComboBoxExecution;
  ui::TComboBox* pComboBoxMaterial;
  ui::TGroupBox* pGroupBoxView;
  ui::TRadioButton* viewRadio;
  ui::TRadioButton* leftRadio;
  ui::TRadioButton* rightRadio;
  ui::TCheckBox* pCutCheck;
  ui::TCheckBox* pOs;
  ui::TCheckBox* pSpecObj;
  ui::TGroupBox* pGroupBoxBase;  // kept hidden: the plugs have one base point

  void FillDy();
  void FillExecutions();
  void FillMaterials();
  void ShowParams();

 protected:
  void HatchChanged(float angle, float step) override;
  // The grid's values: the row's columns after n, the grade's pressures.
  virtual std::vector<float> GridValues() = 0;

 private:
  void SetupWindow(ui::TObject*);
  void OnChange_Dy(ui::TObject*);
  void ExecutionChange(ui::TObject*);
  void MaterialChange(ui::TObject*);
  void OnClickCut(ui::TObject*);
  void ViewClick(ui::TObject*);
  void SideClick(ui::TObject*);
  void OsClick(ui::TObject*);
  void SpecObjClick(ui::TObject*);
  CFlangePlugBase* plug_;
  std::vector<std::string> columns_;
};

class TFlngPlugDlg : public TFlangePlugDlg {
 public:
  TFlngPlugDlg(ui::TComponent* owner, CFlngPlug* plug);

 protected:
  std::vector<float> GridValues() override;

 private:
  CFlngPlug* plug_;
};

class TFpiDlg : public TFlangePlugDlg {
 public:
  TFpiDlg(ui::TComponent* owner, CFpi* plug);

 protected:
  std::vector<float> GridValues() override;

 private:
  CFpi* plug_;
};

bool RunFlngPlugDialog(CFlngPlug& copy);
bool RunFpiDialog(CFpi& copy);

}  // namespace valvia
