#pragma once

#include "valvia/forms/dlg.h"

namespace valvia {

class CCock;

// The ball valve's dialog: product line, Dy, P and H lists, the pneumatic drive, base point and flags;
// it holds the working copy's table open while it lives.
class TCockDlg : public TBaseDlg {
 public:
  TCockDlg(ui::TComponent* owner, CCock* cock);
  ~TCockDlg() override;

  ui::TLabel* pLabel_TU;
  ui::TComboBox* pComboBox_TU;
  ui::TLabel* pLabel_Dy;
  ui::TComboBox* pComboBox_Dy;
  ui::TLabel* pLabel_P;
  ui::TComboBox* pComboBox_P;
  ui::TLabel* pLabel_H;
  ui::TComboBox* pComboBox_H;
  ui::TCheckBox* pCheckBoxPneumo;
  ui::TCheckBox* pCheckBoxTrend;
  ui::TCheckBox* pCheckBoxSpc;
  ui::TCheckBox* pCheckBoxAxis;
  ui::TGroupBox* pGroupBoxBases;
  ui::TRadioButton* pRadioButtonBase1;
  ui::TRadioButton* pRadioButtonBase2;

  void SetupDrive();
  void FillLines();
  void FillDy();
  void FillP();
  void FillH();
  void ReadRow();
  void ShowParams();
  // The lists from `first` on filled again (each depends on those before), the row read and shown.
  enum { kListDy, kListP, kListH, kListNone };
  void RefillFrom(int first);
  void pButtonHelpClick(ui::TObject*) override;

 private:
  void OnChange_TU(ui::TObject*);
  void OnChange_Dy(ui::TObject*);
  void OnChange_P(ui::TObject*);
  void OnChange_H(ui::TObject*);
  void OnClickPneumo(ui::TObject*);
  void OnClickAxis(ui::TObject*) {}
  float FillList(ui::TComboBox& combo, const std::string& condition, int column, float value);
  CCock* cock_;
};

bool RunCockDialog(CCock& copy);

}  // namespace valvia
