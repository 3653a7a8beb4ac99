#pragma once

#include <string>

#include "vediruvavor/forms/equipment/common_dlg.h"
#include "vediruvavor/forms/fittings/up_down_accel.h"

namespace vent::equip {

// The second base of the selection dialogs that pick a catalogue row by a duty point: air flow and
// total pressure with accelerating up-downs and unit conversions, the purpose list, "Выбрать" and
// "Характеристики", the mounting height and the anchor group.
class TCommonDlg2 : public TCommonDlg {
 public:
  explicit TCommonDlg2(ui::TComponent* owner);

  virtual void CheckWorkPoint();
  virtual void OnWorkPointChange() {}
  void ShowNotFound() override;
  void UpdatePreview() override {}
  void SetGridHeader() override;

  void ExchangeAnchor3(bool toControls, ui::TRadioButton* point3Radio, ui::TCheckBox* cutBox, bool cutNeedsPoint12,
                       ui::TEdit* heightEdit, bool rectDucts);
  void ClearDataRow();
  void AddPurposeItem(int purpose);
  // -1 without purposes; the first when none is selected; else the selected text's purpose number.
  int SelectedPurpose();

  ui::TLabel* pLabelH;
  ui::TEdit* pEditH;
  ui::TGroupBox* pGroupPar;
  ui::TLabel* pLabelProductivity;
  ui::TLabel* pLabelPressure;
  ui::TEdit* pEditWork;
  ui::TEdit* pEditPres;
  ui::TButton* pButtonWork;
  ui::TButton* pButtonPres;
  ui::TEdit* pEditWorkBak;
  ui::TEdit* pEditPresBak;
  ui::TUpDown* pUpDownWork;
  ui::TUpDown* pUpDownPres;
  ui::TGroupBox* pGroupPriv2;
  ui::TButton* pButtonCalc;
  ui::TButton* pButtonHar;
  ui::TGroupBox* GroupBox3;
  ui::TComboBox* pComboBoxIspNazn;

  ui::TStrings PurposeList;
  fit::CUpDownAccel WorkAccel, PresAccel;

 protected:
  // Handlers the descendants' forms bind as well.
  void pButtonWorkClick(ui::TObject* sender);
  void pButtonPresClick(ui::TObject* sender);
  void pEditKeyPress(ui::TObject* sender, ui::TChar& key);
  void FormShow(ui::TObject* sender);
  void FormKeyDown(ui::TObject* sender, ui::WORD& key, ui::TShiftState shift);
};

inline constexpr double kMaxFlow = 5000000;

}  // namespace vent::equip
