/*
 * Holds the shared parts of the round and rectangular fitting dialogs: the size lists of
 * connection 1 and the helpers that map larger and smaller side to width and height. A choice in a
 * list goes into `params` and then to the virtual UpdateSizes, where the concrete dialog reads its
 * table. The argument tells what changed: 0 for the first fill, 1 for the first list, 2 for the
 * second.
 */
#include "vediruvavor/forms/fittings/cir_rect_dlg.h"

#include "ui/form_kit.h"

namespace vent::fit {

// The sides go by role and are not compared with each other. With rotation code 1, width 200 and
// height 400 give larger 400 and smaller 200; with code 0 the same block gives larger 200.
// PutSides is the exact inverse and must use the same test.
void SidesOf(const CElemData& block, double& larger, double& smaller) {
  const double width = block.conn1.width, height = block.conn1.height;
  larger = Turned(block) ? height : width;
  smaller = Turned(block) ? width : height;
}

void PutSides(CElemData& block, double larger, double smaller) {
  block.conn1.width = Turned(block) ? smaller : larger;
  block.conn1.height = Turned(block) ? larger : smaller;
}

void SetLargerSide(CElemData& block, double value) {
  if (Turned(block)) {
    block.conn1.height = value;
  } else {
    block.conn1.width = value;
  }
}

void SetSmallerSide(CElemData& block, double value) {
  if (Turned(block)) {
    block.conn1.width = value;
  } else {
    block.conn1.height = value;
  }
}

void SwapSides(CElemConn& conn) {
  const double width = conn.width;
  conn.width = conn.height;
  conn.height = width;
}

TCirDialog::TCirDialog(ui::TComponent* owner, short mode, const CElemData* params_in)
    : TBaseDlg(owner, mode, params_in) {
  SetName("TCirDialog");
  pLabelS1 = ui::NewLabel(this, this, "pLabelS1", "Наружный диаметр D, мм", {kRowLabelX, RowY(0) + 4, 0, 0});
  pComboBoxS1 = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxS1", {kRowFieldX, RowY(0), kRowFieldWidth, 21});
  pComboBoxS1->SetStyle(ui::csDropDownList);
  pComboBoxS1->OnChange = [this](ui::TObject*) { OnDiameterChange(); };
}

void TCirDialog::EnableControls() {
  TBaseDlg::EnableControls();
  LockControl(pComboBoxS1);
}

// With nothing selected the stored diameter stays, but the sizes are still recomputed from it.
void TCirDialog::OnDiameterChange() {
  const int index = pComboBoxS1->ItemIndex();
  if (index >= 0) params.conn1.width = dialogs::TextToNumber(pComboBoxS1->Items()[index]);
  UpdateSizes(1);
}

TRectDialog::TRectDialog(ui::TComponent* owner, short mode, const CElemData* params_in)
    : TBaseDlg(owner, mode, params_in) {
  SetName("TRectDialog");
  pLabelS1 = ui::NewLabel(this, this, "pLabelS1", "S", {kRowLabelX, RowY(0) + 4, 0, 0});
  pComboBoxS1 = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxS1", {kRowFieldX, RowY(0), kRowFieldWidth, 21});
  pLabelH1 = ui::NewLabel(this, this, "pLabelH1", "H", {kRowLabelX, RowY(1) + 4, 0, 0});
  pComboBoxH1 = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxH1", {kRowFieldX, RowY(1), kRowFieldWidth, 21});
  for (ui::TComboBox* c : {pComboBoxS1, pComboBoxH1}) c->SetStyle(ui::csDropDownList);
  pComboBoxS1->OnChange = [this](ui::TObject*) { OnSizeS1Change(); };
  pComboBoxH1->OnChange = [this](ui::TObject*) { OnSizeH1Change(); };
}

void TRectDialog::ShowCommon() {
  TBaseDlg::ShowCommon();
  UpdateSizes(0);
}

void TRectDialog::EnableControls() {
  TBaseDlg::EnableControls();
  LockControl(pComboBoxS1);
  LockControl(pComboBoxH1);
}

// The argument is ignored: the base is called with false and the preview is drawn here, after the
// swap. Swapping the fields keeps each side in its role when the rotation code moves between 0 or
// 2 and 1 or 3.
void TRectDialog::OnRotate(bool) {
  TBaseDlg::OnRotate(false);
  SwapSides(params.conn1);
  UpdatePreview();
}

void TRectDialog::OnSizeS1Change() {
  const int index = pComboBoxS1->ItemIndex();
  if (index >= 0) SetLargerSide(params, dialogs::TextToNumber(pComboBoxS1->Items()[index]));
  UpdateSizes(1);
}

void TRectDialog::OnSizeH1Change() {
  const int index = pComboBoxH1->ItemIndex();
  if (index >= 0) SetSmallerSide(params, dialogs::TextToNumber(pComboBoxH1->Items()[index]));
  UpdateSizes(2);
}

}  // namespace vent::fit
