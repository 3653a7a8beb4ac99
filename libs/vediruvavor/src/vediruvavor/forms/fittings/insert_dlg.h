#pragma once

#include <vector>

#include "vediruvavor/base/catalog_rows.h"
#include "vediruvavor/forms/fittings/cir_rect_dlg.h"
#include "vediruvavor/forms/fittings/flow_group.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent::fit {

// One insert row of either table, as the dialogs use it.
struct InsertRow {
  std::string mk;  // designation, Windows-1251
  double s = 0, h = 0, L = 0;
  std::string nv;  // fan number as text
  double m = 0;
};

// The round flexible insert (type 17): the fan number first, then the diameters the table offers for
// it; the chosen row gives designation, L and mass. An unknown stored fan number falls back to the
// first fan number and its first row.
class TInsertCirDlg : public TCirDialog {
 public:
  TInsertCirDlg(ui::TComponent* owner, short mode, const CElemData* params, int type = types::kFlexRound);
  void ShowCommon() override;
  void UpdateSizes(int changed) override;
  void EnableControls() override;
  void UpdatePreview() override;
  void UpdateGrid() override;
  void LoadMaterials() override {}
  virtual void LoadRows();

  ui::TLabel* Label2;
  ui::TComboBox* pComboBoxNV;
  ui::TGroupBox* GroupBox2;
  ui::TEdit* pEditMarka;
  FlowGroup flow;
  std::vector<InsertRow> rows;

 protected:
  void FallBackToFirstFan();
  void AfterAnchorChange() override {}
  void DirectionMouseUp();
};

// The rectangular flexible insert (type 16): fan number, then the larger and the smaller side. It
// also goes into a drawn straight duct, breaking it, as the dampers do (the round one never does).
class TInsertRectDlg : public TInsertCirDlg {
 public:
  TInsertRectDlg(ui::TComponent* owner, short mode, const CElemData* params);
  void ShowCommon() override;
  void UpdateSizes(int changed) override;
  void EnableControls() override;
  void LoadRows() override;
  void OnRotate(bool redraw) override;

  ui::TLabel* pLabelH1;
  ui::TComboBox* pComboBoxH1;
  ui::TCheckBox* pCheckBoxCut = nullptr;
};

// Two fan numbers are one when they differ by less than 0.1 (the word keeps the number x 100).
bool SameFanNumber(double a, double b);
std::int16_t FanWord(const std::string& text);

}  // namespace vent::fit
