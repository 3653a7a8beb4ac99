#pragma once

#include <vector>

#include "vediruvavor/base/catalog_rows.h"
#include "vediruvavor/forms/fittings/cir_rect_dlg.h"
#include "vediruvavor/forms/fittings/flow_group.h"

namespace vent::fit {

// The round straight duct (type 6): diameter from the table, length L (measured in the drawing with
// "Измерить": mode 3), air flow.
class TConCirDlg : public TCirDialog {
 public:
  TConCirDlg(ui::TComponent* owner, short mode, const CElemData* params);
  void ShowCommon() override;
  void UpdateSizes(int changed) override;
  void EnableControls() override;
  void UpdatePreview() override;
  void UpdateGrid() override;

  ui::TLabel* LabelDistL;
  ui::TEdit* pEditL;
  ui::TButton* pButtonDist;
  FlowGroup flow;
};

// The rectangular straight duct (type 1): larger and smaller side from the table, L, air flow.
class TConRectDlg : public TRectDialog {
 public:
  TConRectDlg(ui::TComponent* owner, short mode, const CElemData* params);
  void ShowCommon() override;
  void UpdateSizes(int changed) override;
  void EnableControls() override;
  void UpdatePreview() override;
  void UpdateGrid() override;
  void TakeRowValue(double value) override;

  ui::TLabel* pLabelL;
  ui::TEdit* pEditL;
  ui::TButton* pButtonDist;
  FlowGroup flow;
};

}  // namespace vent::fit
