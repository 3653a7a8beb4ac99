/*
 * Declares the selection dialogs for round and rectangular fire dampers. The rectangular class
 * derives from the round one and replaces just the three virtuals that depend on the number of
 * sizes: reading the sizes, building the size list and opening the table. Two free functions run
 * the dialogs and can hand the outcome back through their block and row references.
 */
#pragma once

#include <string>
#include <vector>

#include "vediruvavor/forms/equipment/common_dlg2.h"
#include "vediruvavor/equipment/fire_damper_rows.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent::equip {

// The round fire damper's selection dialog: purpose, size, installation kind, fire-resistance class
// and drive, then the dampers whose air-flow range holds the flow. The rectangular dialog adds the
// second size.
class TStopFireDlg2 : public TCommonDlg2 {
 public:
  // A virtual called from this constructor runs this class's version even when a TStopFireDlg is
  // being built, because the derived part does not exist yet.
  TStopFireDlg2(ui::TComponent* owner, const CElemData& block, const CRecordSFX& row, int mode, int type = types::kRoundFireDamper);

  void OnShowForm() override;
  void OnHideForm();
  void UpdatePreview() override;
  void ExchangeAnchor(bool toControls) override;
  void ExchangeRotate(bool toControls, ui::TCheckBox* rotateBox, ui::TCheckBox* axisBox, ui::TCheckBox* turnBox,
                      ui::TCheckBox* cutBox, ui::TEdit* heightEdit) override;
  void CheckWorkPoint() override;

  virtual void ReadSizes();
  // Rebuilds the rows of the record's purpose and size (and with `refill` the size lists); answers
  // their number.
  virtual int BuildSizeList(bool refill);
  virtual bool OpenTable(std::vector<CRecordSFX>& rows);

  void LoadAllRows();
  void TakeLoadedRow(const CRecordSFX& row);
  void FillOptionLists();
  void SelectDamper(ui::TObject* sender);
  bool FireClassAllowed(const CRecordSFX& row) const;
  bool MatchesConditions(const CRecordSFX& row) const;
  void ApplyChosenRow();
  void ShowCharacteristic(bool modal);
  int InstallKindIndex(const std::string& text);
  void FitAngleToInstallKind();
  void SetFireClass(int index);
  void SelectFireClass(bool fill, const CRecordSFX& row);

  // The control pointers have no default value here, so the form has to assign them before a
  // method reads them.
  ui::TLabel* pLabelD;
  ui::TComboBox* pComboBoxS1;
  ui::TLabel* Label1;
  ui::TComboBox* pComboBoxFire;
  ui::TLabel* Label4;
  ui::TComboBox* pComboBoxSet;
  ui::TGroupBox* GroupBox4;
  ui::TComboBox* pComboBoxPr;
  ui::TGroupBox* GroupBox1;
  ui::TComboBox* pComboBoxMarka;
  ui::TCheckBox* pCheckBoxCut;
  ui::TRadioButton* pRadioButtonPoint3;
  ui::TGroupBox* GroupBox2;
  ui::TCheckBox* pCheckBoxRotor;
  ui::TCheckBox* pCheckBoxTurn;
  ui::TCheckBox* pCheckBoxNos;

  CRecordSFX record = EmptySFX();
  std::vector<CRecordSFX> allRows;
  std::vector<CRecordSFX> currentRows;
  std::string fireClass;

 protected:
  // Goes by the stored element type, not by the C++ class, so shared methods can ask without a
  // cast.
  bool Rectangular() const { return ElemType == types::kRectFireDamper; }
  void ShowHeight();
  double Flow() const;
  std::string ShownMark(const CRecordSFX& row) const;

  bool haveFirst_ = false;
  CRecordSFX first_{};
};

class TStopFireDlg : public TStopFireDlg2 {
 public:
  TStopFireDlg(ui::TComponent* owner, const CElemData& block, const CRecordSFX& row, int mode);

  void ReadSizes() override;
  int BuildSizeList(bool refill) override;
  bool OpenTable(std::vector<CRecordSFX>& rows) override;

  // The second size's controls exist in this class, not in the base, so shared code reaches them
  // through the overrides above.
  ui::TLabel* Label2;
  ui::TComboBox* pComboBoxH1;
};

int DriveIndex(const std::string& text);
std::string DriveText(int index);
std::string InstallKindText(int index);
int FireClassIndex(const std::string& text);

bool RunStopFireDlg(int mode, CElemData& block, CRecordSFX& row);
bool RunStopFireDlg2(int mode, CElemData& block, CRecordSFX& row);

}  // namespace vent::equip
