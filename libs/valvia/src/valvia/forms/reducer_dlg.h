#pragma once

#include "valvia/forms/fitting_dlg.h"

namespace valvia {

class CReducer;
class CReducer_01;

// What both reducer dialogs share: the views (main, right, the top view of the eccentric ones, the
// cut), the two base points, the direction of the eccentric ones, the flags.
class TReducerViewDlg : public TFittingDlg {
 public:
  TReducerViewDlg(ui::TComponent* owner, CElement* element, bool eccentric, const char* name,
                  const std::string& caption, int help);

  ui::TGroupBox* pGroupBoxView;
  ui::TRadioButton* pRadioButtonMain;
  ui::TRadioButton* pRadioButtonRight;
  ui::TRadioButton* topRadio = nullptr;  // eccentric only
  ui::TCheckBox* pCheckBoxCut;
  ui::TGroupBox* pGroupBoxBases;
  ui::TRadioButton* pRadioButtonBase1;
  ui::TRadioButton* pRadioButtonBase2;
  ui::TCheckBox* pDirCheck = nullptr;  // eccentric only
  ui::TCheckBox* pCheckBoxAxis;
  ui::TCheckBox* pCheckBoxAttr;

 protected:
  void SetUpViews();
  // Base point 1 where the view has no second point; the radio buttons, the hatch, the preview.
  virtual void UpdateBaseControls();
  void UpdateDirCheck();
  bool eccentric_;

 private:
  void ViewClick(ui::TObject*);
  void DirClick(ui::TObject*);
  CElement* element_;
};

// The reducer of the 1983 standard: bores, pressure, wall and the medium.
class TReducerDlg : public TReducerViewDlg {
 public:
  TReducerDlg(ui::TComponent* owner, CReducer* reducer);

  ui::TComboBox* pComboBoxDuct1;
  ui::TComboBox* pComboBoxDuct2;
  ui::TComboBox* pComboBoxPressure;
  ui::TComboBox* pS_Combo;
  ui::TGroupBox* pGroupBoxAmbient;
  ui::TRadioButton* pRadioButtonAmbNormal;
  ui::TRadioButton* pRadioButtonAmbAcid;
  ui::TRadioButton* pRadioButtonAmbWater;

  void FillDy();
  void FillSmallDy();
  void FillPressure();
  void FillS();
  void ShowGrid();

 protected:
  void HatchChanged(float angle, float step) override;
  void UpdateBaseControls() override;

 private:
  void OnDuct1Change(ui::TObject*);
  void OnDuct2Change(ui::TObject*);
  void OnPressureChange(ui::TObject*);
  void SChange(ui::TObject*);
  void OnAmbientClick(ui::TObject*);
  void PressureChanged();
  CReducer* reducer_;
};

// The reducer of the 2001 standard: bore, execution, both ends' diameters and walls.
class TReducerDlg_01 : public TReducerViewDlg {
 public:
  TReducerDlg_01(ui::TComponent* owner, CReducer_01* reducer);

  ui::TComboBox* pComboBoxDuct1;
  ui::TComboBox* pN;
  ui::TComboBox* pD1;
  ui::TComboBox* pS1_Combo;
  ui::TComboBox* pD2;
  ui::TComboBox* pS2;

  // Refills the lists from `first` on (0 Dy, 1 n, 2 D1, 3 S1, 4 D2, 5 S2), then reads the row.
  void FillFrom(int first);
  void ReadRow();

 protected:
  void HatchChanged(float angle, float step) override;

 private:
  void ComboChange(ui::TObject*);
  CReducer_01* reducer_;
};

bool RunReducerDialog(CReducer& copy);
bool RunReducer01Dialog(CReducer_01& copy);

}  // namespace valvia
