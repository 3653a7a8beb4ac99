/*
 * Builds the air-flow row of a fitting dialog and ties it to `conn3.width` of the block. Create
 * makes the controls and routes their events to the dialog or to `accel`; Show puts the block's
 * flow into the edit.
 */
#include "vediruvavor/forms/fittings/flow_group.h"

#include <cmath>
#include <cstdio>

#include "ui/form_kit.h"

namespace vent::fit {

void FlowGroup::Create(TBaseDlg& d, int left, int top) {
  GroupBox1 = ui::NewControl<ui::TGroupBox>(&d, &d, "GroupBox1", "", {left, top, 268, 50});
  Label1 = ui::NewLabel(&d, GroupBox1, "Label1", "Расход воздуха", {8, 22, 0, 0});
  pEditRashod = ui::NewControl<ui::TEdit>(&d, GroupBox1, "pEditRashod", {112, 18, 62, 21});
  pEditRashod->SetMaxLength(7);
  pEditRashod->SetText("0");
  // Has the same bounds as the visible edit; a change of its text is what drives `accel`.
  pEditRashodBak = ui::NewControl<ui::TEdit>(&d, GroupBox1, "pEditRashodBak", {112, 18, 62, 21});
  pEditRashodBak->SetText("1");
  pUpDownRashod = ui::NewControl<ui::TUpDown>(&d, GroupBox1, "pUpDownRashod", {174, 18, 16, 21});
  pButtonWork = ui::NewButton(&d, GroupBox1, "pButtonWork", "м3/ч", {200, 16, 60, 25});
  pButtonWork->SetTabStop(false);
  accel.Attach(pEditRashod, pEditRashodBak, pUpDownRashod);
  pEditRashod->OnEnter = [&d](ui::TObject* s) { d.pEditEnter(s); };
  pEditRashod->OnExit = [&d](ui::TObject* s) { d.pEditRashodExit(s); };
  pEditRashod->OnKeyPress = [&d](ui::TObject* s, ui::TChar& key) { d.pEditKeyPress(s, key); };
  // The handlers keep `this`, so the group must stay at its address as long as the controls can
  // fire.
  pEditRashodBak->OnChange = [this](ui::TObject*) { accel.OnCounterChange(); };
  pUpDownRashod->OnMouseUp = [this, &d](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    accel.ResetCounter();
    // The flow reaches the block when the mouse button is released, not at each step.
    d.params.conn3.width = dialogs::TextToNumber(pEditRashod->Text());
  };
  pButtonWork->OnClick = [this, &d](ui::TObject*) { d.ConvertFlow(pEditRashod); };
}

void FlowGroup::Show(const CElemData& block) {
  char text[32];
  // Rounds to a whole number: 350.6 shows as "351".
  std::snprintf(text, sizeof text, "%.0f", block.conn3.width);
  pEditRashod->SetText(text);
}

}  // namespace vent::fit
