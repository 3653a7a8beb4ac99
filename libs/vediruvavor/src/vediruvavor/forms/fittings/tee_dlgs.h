#pragma once

#include <vector>

#include "vediruvavor/base/catalog_rows.h"
#include "vediruvavor/forms/fittings/cir_rect_dlg.h"

namespace vent::fit {

// The round tee (type 8): main diameter D and branch diameter d from the table, the main chosen first
// when the tee is anchored on the main line or cut into a duct, else the branch; L and S of the row.
// Without an axis change the rotation is stepped by a button through four positions.
class TThreeCirDlg : public TCirDialog {
 public:
  TThreeCirDlg(ui::TComponent* owner, short mode, const CElemData* params);
  void ShowCommon() override;
  void UpdateSizes(int changed) override;
  void CheckRotateButton() override {}
  void EnableControls() override;
  void UpdatePreview() override;
  void UpdateGrid() override;
  void OnDiameterChange() override;
  // The turn controls after show, anchor, axis, direction and cut-in changes.
  void TurnControls();
  bool MainFirst() const { return params.anchor != 2 || params.insertIntoDuct != 0; }

  ui::TLabel* pLabelS2;
  ui::TComboBox* pComboBoxS2;
  ui::TRadioButton* pRadioButtonPoint3;
  ui::TCheckBox* pCheckBoxCut;
  int position = 0;
  bool firstShow = true;
};

// The rectangular tee (type 3): main sides and branch side A2 from the table, in the order the
// anchor asks; the execution AxB or BxA (20 and 21: a row serving both); the branch offset R.
class TThreeRectDlg : public TRectDialog {
 public:
  TThreeRectDlg(ui::TComponent* owner, short mode, const CElemData* params);
  void ShowCommon() override;
  void UpdateSizes(int changed) override;
  void EnableControls() override;
  void UpdatePreview() override;
  void UpdateGrid() override;
  void SetExecutionFromButton(int execution);
  bool MainFirst() const { return params.anchor != 2 || params.insertIntoDuct != 0; }

  ui::TLabel* pLabelS2;
  ui::TComboBox* pComboBoxS2;
  ui::TLabel* Label1;
  ui::TSpeedButton* pSpeedButton0;
  ui::TSpeedButton* pSpeedButton1;
  ui::TRadioButton* pRadioButtonPoint3;
  ui::TCheckBox* pCheckBoxCut;
  double branchSide = 0;
  std::vector<CSH33> rows;
  bool buttonPressed = false;
  bool shown = false;
};

// The rotation code of a round tee's rotate-button position for the direction flag.
std::int16_t TeeRotation(int position, int direction);
// Whether a rectangular tee's block takes a row of execution `x` (2 serves both; a variant word 2
// becomes 20 first), and the execution set unless the block's row serves both.
bool MatchesExecution(CElemData& block, int x);
void SetExecution(CElemData& block, int x);

}  // namespace vent::fit
