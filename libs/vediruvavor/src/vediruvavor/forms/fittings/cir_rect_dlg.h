#pragma once

#include "vediruvavor/forms/fittings/base_dlg.h"

namespace vent::fit {

// The base of the round fittings' dialogs: one diameter, offered from the type's table.
class TCirDialog : public TBaseDlg {
 public:
  TCirDialog(ui::TComponent* owner, short mode, const CElemData* params);
  void EnableControls() override;
  virtual void OnDiameterChange();

  ui::TLabel* pLabelS1;
  ui::TComboBox* pComboBoxS1;
};

// The base of the rectangular fittings' dialogs: the larger and the smaller side of connection 1,
// placed into width and height by the rotation code.
class TRectDialog : public TBaseDlg {
 public:
  TRectDialog(ui::TComponent* owner, short mode, const CElemData* params);
  void ShowCommon() override;
  void EnableControls() override;
  void OnRotate(bool redraw) override;
  virtual void TakeRowValue(double value) { (void)value; }
  virtual void OnSizeS1Change();
  virtual void OnSizeH1Change();

  ui::TLabel* pLabelS1;
  ui::TComboBox* pComboBoxS1;
  ui::TLabel* pLabelH1;
  ui::TComboBox* pComboBoxH1;
};

// Rotation codes 1 and 3 turn a rectangular section: its height holds the larger side.
inline bool Turned(const CElemData& block) { return block.orientation == 1 || block.orientation == 3; }
// The larger and the smaller side of connection 1 by the rotation code, and back.
void SidesOf(const CElemData& block, double& larger, double& smaller);
void PutSides(CElemData& block, double larger, double smaller);
// One side of connection 1 by the rotation code; the block is packed, so sides go by value.
void SetLargerSide(CElemData& block, double value);
void SetSmallerSide(CElemData& block, double value);
void SwapSides(CElemConn& conn);

}  // namespace vent::fit
