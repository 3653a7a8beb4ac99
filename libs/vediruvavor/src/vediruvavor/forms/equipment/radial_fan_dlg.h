#pragma once

#include <string>
#include <vector>

#include "vediruvavor/forms/equipment/common_dlg.h"
#include "vediruvavor/equipment/fan_rows.h"
#include "vediruvavor/forms/fittings/up_down_accel.h"

namespace ui {
class TImageList;
}

namespace vent::equip {

// The radial fan's selection dialog: the sizes whose working range holds the duty point, their
// directions of rotation and casing positions, the motor, the mounting height with the elevation
// marks of both connections, the view, the anchor and the flexible inserts.
class TVentRadDlg2 : public TCommonDlg {
 public:
  TVentRadDlg2(ui::TComponent* owner, const CParamVentRad& selection, const CElemData& block, int mode);

  void OnShowForm() override;
  void OnHideForm();
  void UpdatePreview() override;

  void LoadRows();
  void SelectFans();
  void FillAngles(int direction, const CRecordVentRad& row);
  void SelectMotorRow(const std::string& motor);
  void ShowRow();
  void UpdateOkButton();
  // "Выбрать" and the purpose and design changes.
  void Select();
  std::string NotFoundText(const CRecordVentRad& nearFlow, const CRecordVentRad& nearPres) const;
  void DutyPointChanged();
  void HeightChanged();
  float Dim0() const;

  ui::TGroupBox* pGroupPar;
  ui::TGroupBox* GroupBox3;
  ui::TComboBox* pComboBoxIspNazn;
  ui::TComboBox* pComboBoxIspKonstr;
  ui::TEdit* pEditWork;
  ui::TEdit* pEditPres;
  ui::TButton* pButtonWork;
  ui::TButton* pButtonPres;
  ui::TEdit* pEditWorkBak;
  ui::TEdit* pEditPresBak;
  ui::TUpDown* pUpDownWork;
  ui::TUpDown* pUpDownPres;
  ui::TButton* pButtonCalc;
  ui::TButton* pButtonHar;
  ui::TComboBox* pComboBoxMarka;
  ui::TComboBox* pComboBoxDir_Rot;
  ui::TComboBox* pComboBoxAng;
  ui::TImageList* pImageListLeft;
  ui::TImageList* pImageListRight;
  ui::TRadioButton* pRadioButtonViewUP;
  ui::TRadioButton* pRadioButtonRot0;
  ui::TRadioButton* pRadioButtonRot1;
  ui::TRadioButton* pRadioButtonRot2;
  ui::TRadioButton* pRadioButtonRot3;
  ui::TEdit* pEditH;
  ui::TEdit* pEditH1;
  ui::TEdit* pEditH2;
  ui::TCheckBox* pCheckBoxSetInsert;

  CParamVentRad SelRec{};
  int DirState = 1;
  CRecordVentRad CurRow{};
  double FloorLevel = 0;
  double OutletHeight = 0;
  ui::TStrings PurposeList;
  std::vector<CRecordVentRad> AllRows, FitRows, SizeRows;
  fit::CUpDownAccel WorkAccel, PresAccel;
};

// The element's dialog: on OK the block and the selection (with the chosen row's dimensions).
bool RunVentRadDlg(int mode, CElemData& block, CParamVentRad& selection);

}  // namespace vent::equip
