/*
 * Builds the controls common to the high-pressure dialogs and passes their axis, specification and
 * base point clicks on to the element. The constructor only creates controls; a derived dialog
 * fills them, calls KeepWhenDocked for the lists to lock, and calls BindFlagBoxes when the initial
 * state is set. From then on each handler writes straight to the element unless `updating` is
 * held.
 */
#include "valvia/forms/hp_fitting_dlg.h"

#include "valvia/element/element.h"

namespace valvia {

THpFittingDlg::THpFittingDlg(ui::TComponent* owner, CElement* element, const char* name, const char* caption,
                             int help, std::initializer_list<Combo> combos, const Names& names, int viewHeight,
                             std::initializer_list<ViewRadio> sideViews, float hatchAngle, float hatchStep)
    : TFittingDlg(owner, element, name, caption, help) {
  const auto quiet = updating.Hold();
  int row = 0;
  // The position in combos_ equals the order given by the caller, and derived dialogs pick their
  // lists by that index.
  for (const Combo& c : combos) combos_.push_back(AddCombo(c.name, c.caption, row++, c.label));
  pGroupBoxView = AddGroup(names.viewGroup, "Вид ", {310, 162, 150, viewHeight});
  rbMainView = AddRadio(pGroupBoxView, names.mainView, "Главный вид", 0);
  // Slot 0 belongs to the main view, so the side views start at 1.
  int slot = 1;
  for (const ViewRadio& v : sideViews) sideViews_.push_back(AddRadio(pGroupBoxView, v.name, v.caption, slot++));
  // The radio buttons are narrowed to leave room for the section box, which starts at 96 in the
  // same group.
  rbMainView->SetWidth(84);
  for (ui::TRadioButton* b : sideViews_) b->SetWidth(84);
  pCutCheck = ui::NewControl<ui::TCheckBox>(this, pGroupBoxView, "pCutCheck", "Разрез", {96, 16, 50, 17});
  pGroupBoxBases = AddGroup("pGroupBoxBases", "Привязка ", {8, 94, 148, 44});
  pRadioButtonBase1 = AddRadio(pGroupBoxBases, "pRadioButtonBase1", "Точка 1", 0);
  pRadioButtonBase1->SetWidth(64);
  pRadioButtonBase2 =
      ui::NewControl<ui::TRadioButton>(this, pGroupBoxBases, "pRadioButtonBase2", "Точка 2", {76, 16, 64, 17});
  pCheckSimplified = AddCheck(names.simplified, "Упрощенно", 0);
  pCheckChangeDirection = AddCheck(names.direction, "Изменить направление", 1);
  pCheckAxesDraw = AddCheck(names.axis, "Ось рисовать", 2);
  pCheckSpecObj = AddCheck(names.spc, "Создать объект спецификации", 3);
  AddHatch(hatchAngle, hatchStep);
}

// Has no effect outside the docking mode, so callers need not test the mode themselves.
void THpFittingDlg::KeepWhenDocked(std::initializer_list<ui::TComboBox*> lists) {
  if (Element()->GetMode() != kModePipeDock) return;
  for (ui::TComboBox* list : lists) EnableCombo(list, false);
  pRadioButtonBase1->SetEnabled(false);
  pRadioButtonBase2->SetEnabled(false);
}

// The simplified and direction boxes are left out: their effect depends on the fitting, and the
// derived dialog binds them.
void THpFittingDlg::BindFlagBoxes() {
  pCheckAxesDraw->OnClick = ui::Bind(this, &THpFittingDlg::checkAxisClick);
  pCheckSpecObj->OnClick = ui::Bind(this, &THpFittingDlg::cboxSpcObjClik);
  pRadioButtonBase1->OnClick = ui::Bind(this, &THpFittingDlg::EvClickBase);
  pRadioButtonBase2->OnClick = ui::Bind(this, &THpFittingDlg::EvClickBase);
}

void THpFittingDlg::checkAxisClick(ui::TObject*) {
  if (updating) return;
  Element()->SetAxis(pCheckAxesDraw->Checked());
  UpdatePreview();
}

void THpFittingDlg::cboxSpcObjClik(ui::TObject*) {
  if (updating) return;
  Element()->SetSpc(pCheckSpecObj->Checked());
}

// Both radio buttons share this handler, so it reads the resulting state instead of the sender:
// point 2 is stored as 1, point 1 as 0.
void THpFittingDlg::EvClickBase(ui::TObject*) {
  if (updating) return;
  Element()->SetBasePoint(pRadioButtonBase2->Checked() ? 1 : 0);
}

}  // namespace valvia
