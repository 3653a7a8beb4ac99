/*
 * Builds and runs the dialog that edits a transition in place. The constructor creates the
 * controls, loads them from the element, fills the lists and binds the handlers last. From then on
 * a handler writes its control's value into the element and refreshes the preview; the size
 * handlers also refill the dependent lists and reread the element's data. The updating flag is
 * held while code changes the controls, and the change and click handlers defined here return at
 * once when it is set, so such changes don't come back as user edits.
 */
#include "valvia/forms/transition_dlg.h"

#include <algorithm>
#include <cmath>

#include "valvia/base/number_text.h"
#include "valvia/fittings/hp_ids.h"
#include "valvia/fittings/transition.h"
#include "valvia/forms/combo_helpers.h"
#include "valvia/forms/hp_dlg_layout.h"
#include "platform/numtext.h"
#include "ui/application.h"

namespace valvia {
namespace {

// Positions in a row returned by SizeRows; they have to follow the order in which the rows carry
// their columns.
constexpr int kTrsDlgPassV = 0, kTrsDlgPassY = 1, kTrsDlgN = 2;

// Adds the value's text unless the list holds it already.
void TrsAddOnce(ui::TComboBox& combo, float value) {
  // The text is compared, not the float, so the list holds no two entries that look alike: rows
  // with 100, 100 and 150 give the entries 100 and 150.
  const std::string text = DoubleToStr(value);
  if (combo.Items().IndexOf(text) < 0) combo.Items().Add(text);
}

}  // namespace

TTrasitionDlg::TTrasitionDlg(ui::TComponent* owner, CTrasition* element)
    : TFittingDlg(owner, element, "TTrasitionDlg", "Переход ГОСТ 22826-83", help::kTrasition), element_(element) {
  // Held to the end of the constructor, over the fill methods too, which take holds of their own.
  const auto quiet = updating.Hold();
  pPass_v = AddCombo("pPass_v", "Проход условный Dy, мм", 0);
  pPass_y = AddCombo("pPass_y", "Проход условный dy, мм", 1);
  pN = AddCombo("pN", "Исполнение", 2);
  pSteel = AddCombo("pSteel", "Марка стали", 3);
  pSteel->SetStyle(ui::csDropDown);  // a grade may be typed
  viewGroup = AddGroup("viewGroup", "Вид ", {310, 162, 150, 74});
  viewRadio = AddRadio(viewGroup, "viewRadio", "Главный вид", 0);
  leftRadio = AddRadio(viewGroup, "leftRadio", "Вид слева", 1);
  rightRadio = AddRadio(viewGroup, "rightRadio", "Вид справа", 2);
  pCutCheck = ui::NewControl<ui::TCheckBox>(this, viewGroup, "pCutCheck", "Разрез", {96, 16, 50, 17});
  pGroupBoxBases = AddGroup("pGroupBoxBases", "Привязка ", {8, 120, 148, 44});
  pRadioButtonBase1 = AddRadio(pGroupBoxBases, "pRadioButtonBase1", "Точка 1", 0);
  pRadioButtonBase2 =
      ui::NewControl<ui::TRadioButton>(this, pGroupBoxBases, "pRadioButtonBase2", "Точка 2", {76, 16, 64, 17});
  pRadioButtonBase1->SetWidth(64);
  pSpecObj = AddCheck("pSpecObj", "Создать объект спецификации", 0);
  pOs = AddCheck("pOs", "Ось рисовать", 1);
  pSimple = AddCheck("pSimple", "Упрощенно", 2);
  TrasitionParams& r = element->Rec();
  AddHatch(r.hatchAngle, r.hatchStep);
  LayOutHpDialog(*this, {4, pGroupBoxBases, {pSimple, pOs}, pSpecObj, viewGroup, {viewRadio, leftRadio, rightRadio, pCutCheck}});
  TranslateControls(this);

  // Grid, flags, views, base points, lists: in the order the set-up needs them.
  SetGridCaptions({6301, 6302, 6303, 6304, 6305, 6306, 6307, 6308, 6309});
  FitParamGrid();
  // View codes used here: 0 is the main view, 1 the main view with the cut, 4 the left view and 6
  // the right. View 1, for example, checks both viewRadio and pCutCheck, and the cut box is
  // enabled only for 0 and 1.
  const int view = element->GetView();
  pSpecObj->SetChecked(element->GetSpc());
  pCutCheck->SetChecked(view == 1);
  (view == 4 ? leftRadio : view == 6 ? rightRadio : viewRadio)->SetChecked(true);
  pCutCheck->SetEnabled(view == 0 || view == 1);
  pOs->SetChecked(element->GetAxis());
  // The box is the inverse of the record's flag: detailed 0 shows as checked.
  pSimple->SetChecked(r.detailed == 0);
  const bool docked = element->GetMode() == kModePipeDock;
  // An end view offers point 1 only, so the element's base point is put back to 0. In the main
  // views the choice is open unless the element is docked to a pipe.
  if (view == 4 || view == 6) {
    element->SetBasePoint(0);
    pRadioButtonBase2->SetEnabled(false);
    pRadioButtonBase1->SetChecked(true);
  } else {
    pRadioButtonBase1->SetEnabled(!docked);
    pRadioButtonBase2->SetEnabled(!docked);
    (element->GetBasePoint() == 1 ? pRadioButtonBase2 : pRadioButtonBase1)->SetChecked(true);
  }
  // On a pipe the bore at the docked end is fixed: base point 1 locks pPass_y, base point 0 locks
  // pPass_v. This reads the base point after the branch above, which may have reset it.
  if (docked) EnableCombo(element->GetBasePoint() == 1 ? pPass_y : pPass_v, false);
  EnableHatch(pCutCheck->Checked());
  // The fills filter by values already in the record, and FillSteel may change the grade, so
  // ShowParams comes after them.
  FillPassV();
  FillPassY();
  FillN();
  FillSteel();
  ShowParams();

  pPass_v->OnChange = ui::Bind(this, &TTrasitionDlg::OnChange_v);
  pPass_y->OnChange = ui::Bind(this, &TTrasitionDlg::OnChange_y);
  pN->OnChange = ui::Bind(this, &TTrasitionDlg::OnChange_n);
  pSteel->OnChange = ui::Bind(this, &TTrasitionDlg::pSteelChange);
  viewRadio->OnClick = ui::Bind(this, &TTrasitionDlg::viewRadioClick);
  leftRadio->OnClick = ui::Bind(this, &TTrasitionDlg::RadioClick);
  rightRadio->OnClick = ui::Bind(this, &TTrasitionDlg::RadioClick);
  pCutCheck->OnClick = ui::Bind(this, &TTrasitionDlg::pCutCheckClick);
  BindBaseRadios(pRadioButtonBase1, pRadioButtonBase2);
  BindAxisBox(pOs);
  pSimple->OnClick = ui::Bind(this, &TTrasitionDlg::pSimpleClick);
  BindSpcBox(pSpecObj);
}

void TTrasitionDlg::FillPassV() {
  TrasitionParams& r = element_->Rec();
  const auto quiet = updating.Hold();
  pPass_v->Items().Clear();
  // When docked, only rows that fit the present pass_y are offered, and the record's own pass_v is
  // added in case no row holds it. Otherwise the whole table is listed.
  if (element_->GetMode() == kModePipeDock) {
    for (const auto& row : element_->SizeRows(platform::Sprintf("pass_y = %g", double{r.pass_y})))
      TrsAddOnce(*pPass_v, row[kTrsDlgPassV]);
    TrsAddOnce(*pPass_v, r.pass_v);
  } else {
    for (const auto& row : element_->SizeRows("")) TrsAddOnce(*pPass_v, row[kTrsDlgPassV]);
  }
  SelectComboFloat(*pPass_v, r.pass_v);
}

void TTrasitionDlg::FillPassY() {
  TrasitionParams& r = element_->Rec();
  const auto quiet = updating.Hold();
  pPass_y->Items().Clear();
  for (const auto& row : element_->SizeRows(platform::Sprintf("pass_v = %g", double{r.pass_v})))
    TrsAddOnce(*pPass_y, row[kTrsDlgPassY]);
  // Keeps the docked element's pass_y in the list even when no row pairs it with the new pass_v.
  if (element_->GetMode() == kModePipeDock) TrsAddOnce(*pPass_y, r.pass_y);
  SelectComboFloat(*pPass_y, r.pass_y);
}

void TTrasitionDlg::FillN() {
  TrasitionParams& r = element_->Rec();
  const auto quiet = updating.Hold();
  pN->Items().Clear();
  // Rows that differ only in pass_y repeat the same execution; TrsAddOnce lists it once.
  for (const auto& row : element_->SizeRows(platform::Sprintf("pass_v = %g", double{r.pass_v})))
    TrsAddOnce(*pN, row[kTrsDlgN]);
  SelectComboFloat(*pN, r.n);
}

void TTrasitionDlg::FillSteel() {
  const auto quiet = updating.Hold();
  // The grades depend on the execution, so r.n must be current here. A non-empty result becomes
  // the element's grade; an empty one leaves the grade alone.
  const std::string first = FillGradeCombo(*pSteel, element_->GradesOf(element_->Rec().n), element_->Grade());
  if (!first.empty()) element_->SetGrade(first);
}

void TTrasitionDlg::ShowParams() {
  const TrasitionParams& r = element_->Rec();
  // Nine values in the order of captions 6301 to 6309 set in the constructor; a change to one list
  // needs the same change in the other.
  SetGridValues({DoubleToStr(r.D_out), DoubleToStr(r.D1_out), DoubleToStr(r.d_in), DoubleToStr(r.d1_in),
                 DoubleToStr(r.L), DoubleToStr(r.l), DoubleToStr(r.r), DoubleToStr(r.p), DoubleToStr(r.m)});
  UpdatePreview();
}

void TTrasitionDlg::OnChange_v(ui::TObject*) {
  if (updating) return;
  element_->Rec().pass_v = ComboValue(*pPass_v);
  // Runs after pass_v is stored, because the lists of pass_y and n are filtered by it, and the
  // grades in turn by n.
  FillPassY();
  FillN();
  FillSteel();
  element_->ReadRow();
  element_->ReadPressure();
  ShowParams();
}

void TTrasitionDlg::OnChange_y(ui::TObject*) {
  if (updating) return;
  element_->Rec().pass_y = ComboValue(*pPass_y);
  FillN();
  FillSteel();
  element_->ReadRow();
  element_->ReadPressure();
  ShowParams();
}

void TTrasitionDlg::OnChange_n(ui::TObject*) {
  if (updating) return;
  element_->Rec().n = ComboValue(*pN);
  // The bore lists are not filtered by n, so only the grades are refilled.
  FillSteel();
  element_->ReadPressure();
  element_->ReadRow();
  ShowParams();
}

void TTrasitionDlg::pSteelChange(ui::TObject*) {
  if (updating) return;
  // Takes the combo's text rather than a list index, since a typed grade need not be in the list.
  element_->SetGrade(pSteel->Text());
  element_->ReadPressure();
  ShowParams();
}

// Callers set the element's view first, as this ends by redrawing the preview. Leaving the main
// view also moves the base point to 0, with the radio changed under a hold.
void TTrasitionDlg::MainViewControls(bool main) {
  EnableHatch(main && pCutCheck->Checked());
  pCutCheck->SetEnabled(main);
  pRadioButtonBase2->SetEnabled(main && element_->GetMode() != kModePipeDock);
  if (!main) {
    const auto quiet = updating.Hold();
    pRadioButtonBase1->SetChecked(true);
    element_->SetBasePoint(0);
  }
  UpdatePreview();
}

void TTrasitionDlg::viewRadioClick(ui::TObject*) {
  // The Checked test lets only the radio that ends up selected set the view.
  if (updating || !viewRadio->Checked()) return;
  element_->SetView(pCutCheck->Checked() ? 1 : 0);
  MainViewControls(true);
}

void TTrasitionDlg::RadioClick(ui::TObject* sender) {
  if (updating || !static_cast<ui::TRadioButton*>(sender)->Checked()) return;
  // Shared by the two end-view radios: any sender other than leftRadio means view 6, so it must
  // not be bound to a third.
  element_->SetView(sender == leftRadio ? 4 : 6);
  MainViewControls(false);
}

void TTrasitionDlg::pCutCheckClick(ui::TObject*) {
  if (updating) return;
  element_->SetView(pCutCheck->Checked() ? 1 : 0);
  EnableHatch(pCutCheck->Checked());
  UpdatePreview();
}

void TTrasitionDlg::pSimpleClick(ui::TObject*) {
  if (updating) return;
  element_->Rec().detailed = pSimple->Checked() ? 0 : 1;
  UpdatePreview();
}

void TTrasitionDlg::HatchChanged(float angle, float step) {
  TrasitionParams& r = element_->Rec();
  // NaN means "not changed": an angle of 45 with a NaN step sets hatchAngle and keeps hatchStep.
  if (!std::isnan(angle)) r.hatchAngle = angle;
  if (!std::isnan(step)) r.hatchStep = step;
  UpdatePreview();
}

// The handlers write straight into the object passed in, so after a cancel it still holds the
// edits; the result tells the caller whether to take them.
bool RunTrasitionDialog(CTrasition& copy) {
  TTrasitionDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
