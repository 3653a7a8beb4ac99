#pragma once

#include <string>

#include "vediruvavor/forms/equipment/axial_fan_dlg.h"
#include "vediruvavor/equipment/equipment_ids.h"

namespace vent::equip {

// The duct fans' selection dialogs: the axial fan's choice by duty point over their own tables, with
// the duct fan's view and cut-in boxes, its mounting height and its preview.
class TDuctFanDlg : public TVentOsDlg4 {
 public:
  TDuctFanDlg(ui::TComponent* owner, const CRecordVentOs& row, const CElemData& block, int mode, int type);

  void InitViewButtons(ui::TRadioButton* rot0, ui::TRadioButton* rot1, ui::TRadioButton* rot2, ui::TRadioButton* rot3,
                       ui::TRadioButton* top) override;
  void ShowMountHeight() override;
  void ApplyMountHeight() override;
  void UpdatePreview() override;

  ui::TCheckBox* pCheckBoxTurn;
  ui::TCheckBox* pCheckBoxNos;
  ui::TCheckBox* pCheckBoxCut;

 protected:
  // The full row of the shown designation is read again and drawn.
  virtual std::int32_t DrawShownRow() = 0;
  virtual void ReadFullRow() = 0;
  bool RectangularFan() const { return ElemType == types::kDuctFan; }
  // Half the height a rectangular fan in a plan is kept at above its axis while a placed one is edited.
  double HalfHeightCorrection() const;
  // The height shown, exact, and its text: an OK on the text as shown keeps the height to the last
  // digit (a mirror or a move leaves heights between the millimetres the text shows).
  double shownHeight = 0;
  std::string shownHeightText;
};

class TVentCnlDlg : public TDuctFanDlg {
 public:
  TVentCnlDlg(ui::TComponent* owner, const CRecordVentCnl& row, const CElemData& block, int mode);
  void OnShowForm() override;
  bool ReadTable(std::vector<CRecordVentOs>& rows) override;
  void ShowSizeCell() override;

  ui::TCheckBox* pCheckBoxRotor;
  CRecordVentCnl fullRow{};

 protected:
  std::int32_t DrawShownRow() override;
  void ReadFullRow() override;
};

class TVentCnlDlg2 : public TDuctFanDlg {
 public:
  TVentCnlDlg2(ui::TComponent* owner, const CRecordVentCnl2& row, const CElemData& block, int mode);
  void OnShowForm() override;
  bool ReadTable(std::vector<CRecordVentOs>& rows) override;
  void ReadDesignCode() override;
  std::string DesignText(float code) const override;
  void ExchangeAnchor(bool toControls) override;

  ui::TRadioButton* pRadioButtonPoint3;
  CRecordVentCnl2 fullRow{};

 protected:
  std::int32_t DrawShownRow() override;
  void ReadFullRow() override;
};

// The dialog rows: the purpose in the purpose place; the rectangular fan has no design (0), the
// round one its mounting surface; the section sizes in the places of D and B.
CRecordVentOs DialogRowOf(const CRecordVentCnl& row);
CRecordVentOs DialogRowOf(const CRecordVentCnl2& row);
bool FindVentCnlRow(TVentOsDlg4& dialog, CRecordVentCnl& out);
bool FindVentCnl2Row(TVentOsDlg4& dialog, CRecordVentCnl2& out);
bool RunVentCnlDlg(int mode, CElemData& block, CRecordVentCnl& row);
bool RunVentCnlDlg2(int mode, CElemData& block, CRecordVentCnl2& row);

}  // namespace vent::equip
