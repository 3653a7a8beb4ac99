#pragma once

#include <vector>

#include "vediruvavor/base/catalog_rows.h"
#include "vediruvavor/forms/fittings/cir_rect_dlg.h"
#include "vediruvavor/elements/cut_code.h"

namespace vent::fit {

// The rectangular cut-in (type 18): section, execution, mounting onto a round or a rectangular duct
// and, onto a round one, the duct's connecting size, all from the cut-in table; up to five passes
// settle on what the table offers. The table is read once for all passes of a fill.
class TCutRectDlg : public TRectDialog {
 public:
  TCutRectDlg(ui::TComponent* owner, short mode, const CElemData* params);
  void ShowCommon() override;
  void UpdateSizes(int changed) override;
  void UpdatePreview() override;
  void UpdateGrid() override;

  ui::TLabel* Label2;
  ui::TLabel* Label3;
  ui::TComboBox* pComboBoxS3;
  ui::TLabel* pLabelIsp;
  ui::TSpeedButton* pSpeedButton010;
  ui::TSpeedButton* pSpeedButton10;
  ui::TLabel* Label1;
  ui::TSpeedButton* pSpeedButton0100;
  ui::TSpeedButton* pSpeedButton100;
  ui::TCheckBox* pCheckBoxIsp;
  CutCode code;
  std::vector<Cs3dL> lengths;
  int passes = 0;  // passes over the table in the last fill

 protected:
  TCutRectDlg(ui::TComponent* owner, short mode, const CElemData* params, int type);
  bool FixedMainDuct() const;
  bool MayReplace() const;
  double LengthFor(double connecting) const;
  void EncodeCode() { params.variant = EncodeCutCode(code); }
  // Switches a mounting (or execution) the table does not offer; true when that asks for a pass.
  bool SettleButtons(const bool mountingSeen[2], const bool executionSeen[2], bool executions);

 private:
  void RectPass(const std::vector<CSHCut>& rows, double& s, double& h, bool flags[3], bool& retry);
};

// The round cut-in (type 19): the diameter d and the mounting; the execution is not chosen.
class TCutCirDlg : public TCutRectDlg {
 public:
  TCutCirDlg(ui::TComponent* owner, short mode, const CElemData* params);
  void ShowCommon() override;
  void UpdateSizes(int changed) override;

 private:
  void CirPass(const std::vector<CSHCut2>& rows, double& d, bool& sizes, bool& mountingFlag, bool& retry);
};

// Opens the cut-in dialog of the type over the block; after OK the block and the connecting-size
// lengths come back.
bool ShowCutInDlg(int type, int mode, CElemData& data, std::vector<Cs3dL>& lengths);

}  // namespace vent::fit
