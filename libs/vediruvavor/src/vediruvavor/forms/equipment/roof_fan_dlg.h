#pragma once

#include "vediruvavor/forms/equipment/axial_fan_dlg.h"

namespace vent::equip {

// The roof fan's selection dialog: the axial fan's with the roof table, the air discharge in the
// place of the design version, the absolute height of the anchor point and its own preview.
class TVentRoofDlg : public TVentOsDlg4 {
 public:
  TVentRoofDlg(ui::TComponent* owner, const CRecordVentOs& row, const CElemData& block, int mode);

  void UpdatePreview() override;
  void ReadDesignCode() override;
  std::string DesignText(float code) const override;
  bool ReadTable(std::vector<CRecordVentOs>& rows) override;
  void ShowMountHeight() override;
  void ApplyMountHeight() override {}

  CRecordVentRoof fullRow{};

 private:
  void HeightExit();
};

// The dialog row of a roof row: its first 132 bytes, the intake diameter in the place of D, the price
// and the picture name.
CRecordVentOs DialogRowOf(const CRecordVentRoof& row);
CRecordVentRoof NoRoofRow();
bool FindVentRoofRow(TVentRoofDlg& dialog, CRecordVentRoof& out);
bool RunVentRoofDlg(int mode, CElemData& block, CRecordVentRoof& row);

}  // namespace vent::equip
