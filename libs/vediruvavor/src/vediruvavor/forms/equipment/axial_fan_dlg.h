#pragma once

#include <string>
#include <vector>

#include "vediruvavor/forms/equipment/common_dlg2.h"
#include "vediruvavor/equipment/fan_rows.h"

namespace vent::equip {

// The axial fan's selection dialog, also the base of the roof and duct fan dialogs: a catalogue row
// by purpose, design version, duty point, type size and motor, with the view, the anchor and the
// mounting height. Its rows are whole table records (the descendants' tables fill the same record).
class TVentOsDlg4 : public TCommonDlg2 {
 public:
  TVentOsDlg4(ui::TComponent* owner, const CRecordVentOs& row, const CElemData& block, int mode);

  void OnShowForm() override;
  virtual void OnHideForm();
  void UpdatePreview() override;
  void CheckViewButton(ui::TRadioButton* rot0, ui::TRadioButton* rot1, ui::TRadioButton* rot2,
                       ui::TRadioButton* rot3) override;
  void CheckWorkPoint() override;
  void OnWorkPointChange() override;

  virtual double InsertDiameter() const { return current.D; }
  virtual bool UpdateInsertCheck();
  virtual void ReadDesignCode();
  virtual bool SelectDesign();
  virtual void AddDesignItem(float code);
  // The text a design code is listed by (the roof and round duct fans list other choices there).
  virtual std::string DesignText(float code) const;
  // The table's records as rows of the dialog; false when the list file is missing.
  virtual bool ReadTable(std::vector<CRecordVentOs>& rows);
  virtual void FixRecord(CRecordVentOs& record) { (void)record; }
  virtual void LoadAllRows();
  virtual void ShowSizeCell();
  virtual void ShowMountHeight();
  virtual void ApplyMountHeight();
  // The anchor height: placement y in an elevation, z in a plan.
  double AnchorHeight() const;
  void SetAnchorHeight(double height);

  bool RowFits(const CRecordVentOs& row) const;
  void RebuildLists(bool withDesigns);
  void RebuildSizes(bool pickFirst);
  void RebuildSizeRows(bool pickFirst);
  void SelectSize();
  bool SelectMotor(const std::string& motor);
  void ShowCurrentRow();
  void FillPurposes();
  void EndListUpdate();
  // "Выбрать": the lists for the duty point; the nearest ranges when nothing fits.
  void Select();
  std::string NotFoundText() const;

  ui::TCheckBox* pCheckBoxSetInsert;
  ui::TGroupBox* pGroupVid2;
  ui::TRadioButton* pRadioButtonRot0;
  ui::TRadioButton* pRadioButtonRot1;
  ui::TRadioButton* pRadioButtonRot2;
  ui::TRadioButton* pRadioButtonRot3;
  ui::TRadioButton* pRadioButtonViewUP;
  ui::TLabel* Label2;
  ui::TEdit* pEditH1;
  ui::TGroupBox* GroupBox1;
  ui::TComboBox* pComboBoxMarka;
  ui::TLabel* Label3;
  ui::TComboBox* pComboBoxIspKonstr;

  CRecordVentOs current{};
  std::string motorName;
  std::vector<CRecordVentOs> allRows, fitRows, sizeRows;
  CRecordVentOs nearestFlow{}, nearestPres{};
  int rowIndex = 0;
  bool insertsPossible = true;
  bool noInsertWish = false;
  std::string lastDesignation;
  double floorLevel = 0;
  double mountHeight = 0;
  bool heightEdited = false;
  float window[4] = {0, 0, 0, 0};

 protected:
  void pRadioButtonViewUPClick(ui::TObject* sender);
  void pButtonHarClick(ui::TObject* sender);
  void pEditHExit(ui::TObject* sender);

 private:
  std::vector<CRecordVentOs> purposeRows_, firstSizeRows_;
};

// The element's dialog: on OK the block and the full record of the chosen row (read again from the
// table) go back; false on Cancel or when the chosen row is no longer in the table, leaving the
// caller's block and row as they were.
bool RunVentOsDlg(int mode, CElemData& block, CRecordVentOs& row);
// The chosen row's full record by designation and motor; its price into the block.
bool FindVentOsRow(TVentOsDlg4& dialog, CRecordVentOs& out);

// The first of a table's rows with the dialog's designation and motor, passed through `fix`, into
// `out`, and its price into the dialog's block; false when none has them.
template <class Row, class Fix>
bool TakeChosenRow(TVentOsDlg4& dialog, std::vector<Row>& rows, Row& out, Fix fix) {
  const std::string mk = FieldText(dialog.current.MK_VENT, sizeof dialog.current.MK_VENT);
  const std::string motor = FieldText(dialog.current.MK_Motor, sizeof dialog.current.MK_Motor);
  for (Row& r : rows) {
    if (FieldText(r.MK_VENT, sizeof r.MK_VENT) != mk || FieldText(r.MK_Motor, sizeof r.MK_Motor) != motor) continue;
    fix(r);
    out = r;
    dialog.Params.rowP = r.price;
    return true;
  }
  return false;
}

// After OK: the chosen row read again from its table (`find`) and the dialog's block go back; when
// the row is no longer there both stay as they were and the answer is false.
template <class Row, class Find>
bool TakeDialogResult(TVentOsDlg4& dialog, CElemData& block, Row& row, Find find) {
  Row found{};
  if (!find(dialog, found)) return false;
  row = found;
  block = dialog.Params;
  return true;
}

}  // namespace vent::equip
