#pragma once

#include <vector>

#include "vediruvavor/base/catalog_rows.h"
#include "vediruvavor/forms/fittings/cir_rect_dlg.h"
#include "vediruvavor/forms/fittings/combo_numbers.h"

namespace vent::fit {

// The round transition (type 9): D and d from the table, narrowed from the anchored end, the length
// and catalogue values of the chosen row, the execution ("несимметричное" 1, "симметричное" 3).
class TCirCirDlg : public TCirDialog {
 public:
  TCirCirDlg(ui::TComponent* owner, short mode, const CElemData* params);
  void ShowCommon() override;
  void UpdateSizes(int changed) override;
  void UpdateGrid() override;
  void UpdatePreview() override;
  void EnableControls() override;

  ui::TLabel* pLabelS2;
  ui::TComboBox* pComboBoxS2;
  ui::TLabel* LabelIsp;
  ui::TComboBox* pComboBoxIsp;
  std::vector<CSH9> rows;  // the table sorted by D, then d

 protected:
  void AfterAnchorChange() override { UpdateSizes(params.anchor == 2 ? 2 : 1); }
};

}  // namespace vent::fit
