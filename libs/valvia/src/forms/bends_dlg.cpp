/*
 * Runs the double bend's dialog as a chain of dependent lists over one CBends that the controls
 * edit directly. The bore selects the executions, the execution selects the steel grades, and the
 * grade decides the pressures, so a change refills what lies below it and then the grid. The view
 * buttons and the section box together encode one view number: 0 main, 1 main in section, 2 top, 4
 * left side. That number also decides which other controls are usable. Handlers return at once
 * while updating is held, which lets the form set its own controls without writing back to the
 * element.
 */
#include "forms/bends_dlg.h"

#include <cmath>

#include "base/number_text.h"
#include "fittings/bends.h"
#include "fittings/hp_ids.h"
#include "forms/combo_helpers.h"
#include "forms/hp_dlg_layout.h"
#include "platform/numtext.h"
#include "ui/application.h"

namespace valvia {
namespace {

// Column numbers passed to Column() over the rows of SizeRows(): 0 supplies the bore list and 1
// the execution list.
constexpr int kBndDlgDy = 0, kBndDlgI = 1;

}  // namespace

// Builds the controls, then loads them from the element, and binds the handlers last. Loading is
// not purely a read: it can clear the direction, reset the base point and set a grade on the
// element.
TDoubleBendsDlg::TDoubleBendsDlg(ui::TComponent* owner, CBends* element)
    : TFittingDlg(owner, element, "TDoubleBendsDlg", "Колена двойные ГОСТ 22819 - 83", help::kBends),
      element_(element) {
  // Held until the constructor returns. The Fill methods take their own holds inside this one, so
  // holds have to nest.
  const auto quiet = updating.Hold();
  pComboBPass = AddCombo("pComboBPass", "Проход условный Dy, мм", 0, "pComboBPassLabel");
  pCBoxSort = AddCombo("pCBoxSort", "Исполнение", 1, "pCBoxSortLabel");
  pComboBBrandSteel = AddCombo("pComboBBrandSteel", "Марка стали", 2, "pComboBBrandSteelLabel");
  pGroupBoxView = AddGroup("pGroupBoxView", "Вид ", {310, 162, 150, 74});
  rbMainView = AddRadio(pGroupBoxView, "rbMainView", "Главный вид", 0);
  rbSideLeftView = AddRadio(pGroupBoxView, "rbSideLeftView", "Вид слева", 1);
  rbTopView = AddRadio(pGroupBoxView, "rbTopView", "Вид сверху", 2);
  for (ui::TRadioButton* b : {rbMainView, rbSideLeftView, rbTopView}) b->SetWidth(84);
  pCutCheck = ui::NewControl<ui::TCheckBox>(this, pGroupBoxView, "pCutCheck", "Разрез", {96, 16, 50, 17});
  pGroupBoxBases = AddGroup("pGroupBoxBases", "Привязка ", {8, 94, 148, 44});
  pRadioButtonBase1 = AddRadio(pGroupBoxBases, "pRadioButtonBase1", "Точка 1", 0);
  pRadioButtonBase1->SetWidth(64);
  pRadioButtonBase2 =
      ui::NewControl<ui::TRadioButton>(this, pGroupBoxBases, "pRadioButtonBase2", "Точка 2", {76, 16, 64, 17});
  pCheckSimplified = AddCheck("pCheckSimplified", "Упрощенно", 0);
  pCheckChangeDirection = AddCheck("pCheckChangeDirection", "Изменить направление", 1);
  pCheckAxesDraw = AddCheck("pCheckAxesDraw", "Ось рисовать", 2);
  pCheckSpecObj = AddCheck("pCheckSpecObj", "Создать объект спецификации", 3);
  BendsParams& r = element->Rec();
  AddHatch(r.hatchAngle, r.hatchStep);
  // The layout helper needs the finished controls, including the hatch ones, so it comes after
  // AddHatch. The 3 is the number of combo rows added above.
  LayOutHpDialog(*this, {3, pGroupBoxBases, {pCheckSimplified, pCheckChangeDirection, pCheckAxesDraw}, pCheckSpecObj,
                         pGroupBoxView, {rbMainView, rbSideLeftView, rbTopView, pCutCheck}});
  TranslateControls(this);

  const int view = element->GetView();
  // The left view offers no direction choice, so the flag is dropped here, before the direction
  // box is loaded from it further down.
  if (view == 4) element->SetTrend(false);
  // The base form sets ten columns; this grid needs eleven, the same number and order as the
  // values in ShowParams.
  pStringGridParam->SetColCount(11);
  int column = 0;
  for (const char* caption :
       {"Внешний диаметр D, мм", "Диаметр фаски D1, мм", "Диаметр d, мм", "Размер L, мм", "Радиус гиба r, мм",
        "Межосевое расстояние А, мм", "Толщина s не менее..., мм", "Толщина s1 не менее..., мм",
        "Масса, кг, не более...", "Пробное давление, МПа", "Условное давление, МПа"})
    pStringGridParam->SetCell(column++, 0, caption);
  StretchParamGrid();
  pCutCheck->SetEnabled(view == 0 || view == 1);
  // Of the views used here only 1 is odd: 0, 2 and 4 leave the box clear, and 1 ticks it.
  pCutCheck->SetChecked(view % 2 == 1);
  pCheckAxesDraw->SetChecked(element->GetAxis());
  pCheckSpecObj->SetChecked(element->GetSpc());
  pCheckSimplified->SetEnabled(view != 2);
  pCheckSimplified->SetChecked(element->Simplified());
  pCheckChangeDirection->SetChecked(element->GetTrend());
  // The left view allows only the first base point. It is stored before the radio buttons below
  // read GetBasePoint, so they show point 1.
  if (view == 4) {
    rbSideLeftView->SetChecked(true);
    element->SetBasePoint(0);
    pRadioButtonBase2->SetEnabled(false);
    pCheckChangeDirection->SetEnabled(false);
  } else {
    (view == 2 ? rbTopView : rbMainView)->SetChecked(true);
  }
  (element->GetBasePoint() == 1 ? pRadioButtonBase2 : pRadioButtonBase1)->SetChecked(true);
  // In pipe dock mode the bore and the base point can't be chosen. This follows the view branch so
  // that its disabling has the last word.
  if (element->GetMode() == kModePipeDock) {
    EnableCombo(pComboBPass, false);
    pRadioButtonBase1->SetEnabled(false);
    pRadioButtonBase2->SetEnabled(false);
  }
  EnableHatch(pCutCheck->Checked());
  // The order matters: executions are filtered by the bore, grades by the execution, and the grid
  // shows the pressures that FillGradeList reads.
  FillDyList();
  FillExecList();
  FillGradeList();
  ShowParams();

  pComboBPass->OnChange = ui::Bind(this, &TDoubleBendsDlg::comboDyPassChange);
  pCBoxSort->OnChange = ui::Bind(this, &TDoubleBendsDlg::comboBoxIspolnChange);
  pComboBBrandSteel->OnChange = ui::Bind(this, &TDoubleBendsDlg::comboBBrandSteelChange);
  rbMainView->OnClick = ui::Bind(this, &TDoubleBendsDlg::rbMainViewClick);
  rbSideLeftView->OnClick = ui::Bind(this, &TDoubleBendsDlg::rbSideLeftViewClick);
  rbTopView->OnClick = ui::Bind(this, &TDoubleBendsDlg::rbTopViewClick);
  pCutCheck->OnClick = ui::Bind(this, &TDoubleBendsDlg::checkSlitClick);
  pCheckSimplified->OnClick = ui::Bind(this, &TDoubleBendsDlg::checkSimpleClick);
  pCheckChangeDirection->OnClick = ui::Bind(this, &TDoubleBendsDlg::checkChangeDirectionClick);
  pCheckAxesDraw->OnClick = ui::Bind(this, &TDoubleBendsDlg::checkAxisClick);
  pCheckSpecObj->OnClick = ui::Bind(this, &TDoubleBendsDlg::cboxSpcObjClik);
  pRadioButtonBase1->OnClick = ui::Bind(this, &TDoubleBendsDlg::EvClickBase);
  pRadioButtonBase2->OnClick = ui::Bind(this, &TDoubleBendsDlg::EvClickBase);
}

void TDoubleBendsDlg::FillDyList() {
  const auto quiet = updating.Hold();
  FillDistinct(*pComboBPass, Column(element_->SizeRows(""), kBndDlgDy), element_->Rec().Dy);
}

// Asks for the size rows of the current bore only; with Dy = 50 the condition is "Dy = 50". The
// bore in the record must therefore be up to date before the call.
void TDoubleBendsDlg::FillExecList() {
  const auto quiet = updating.Hold();
  BendsParams& r = element_->Rec();
  // The braces widen the float to double, the type that %g takes.
  FillDistinct(*pCBoxSort, Column(element_->SizeRows(platform::Sprintf("Dy = %g", double{r.Dy})), kBndDlgI), r.i);
}

// Rebuilds the grades for the current execution and reads the pressures again, since both depend
// on it.
void TDoubleBendsDlg::FillGradeList() {
  const auto quiet = updating.Hold();
  const std::string first =
      FillGradeCombo(*pComboBBrandSteel, element_->GradesOf(element_->Rec().i), element_->Grade());
  // A non-empty answer from FillGradeCombo becomes the element's grade; an empty one leaves the
  // grade as it was.
  if (!first.empty()) element_->SetGrade(first);
  element_->ReadPressures();
}

void TDoubleBendsDlg::ShowParams() {
  const BendsParams& r = element_->Rec();
  SetGridValues({DoubleToStr(r.D), DoubleToStr(r.D1), DoubleToStr(r.d), DoubleToStr(r.L), DoubleToStr(r.r),
                 DoubleToStr(r.A), DoubleToStr(r.s), DoubleToStr(r.s1), DoubleToStr(r.m), DoubleToStr(r.Pp),
                 DoubleToStr(r.Py)});
}

// The common tail of a bore or execution change. The row and the end preparation are read for the
// new pair first, then the grades and pressures, and the grid comes last so that it shows the
// finished record.
void TDoubleBendsDlg::SizeChanged() {
  BendsParams& r = element_->Rec();
  element_->ReadRow(r.Dy, r.i);
  element_->ReadEndPrep(r.Dy, r.i);
  FillGradeList();
  UpdatePreview();
  ShowParams();
}

void TDoubleBendsDlg::comboDyPassChange(ui::TObject*) {
  if (updating) return;
  element_->Rec().Dy = ComboValue(*pComboBPass);
  // The execution list depends on the bore just stored, so it is refilled before SizeChanged looks
  // up a row by both.
  FillExecList();
  SizeChanged();
}

void TDoubleBendsDlg::comboBoxIspolnChange(ui::TObject*) {
  if (updating) return;
  element_->Rec().i = ComboValue(*pCBoxSort);
  SizeChanged();
}

// A grade affects the pressures alone here, so the size row and the preview are left as they are.
void TDoubleBendsDlg::comboBBrandSteelChange(ui::TObject*) {
  if (updating) return;
  element_->SetGrade(pComboBBrandSteel->Text());
  element_->ReadPressures();
  ShowParams();
}

// Returns unless this button is the checked one, so a click event for a button being cleared
// changes nothing. The section box picks between views 1 and 0.
void TDoubleBendsDlg::rbMainViewClick(ui::TObject*) {
  if (updating || !rbMainView->Checked()) return;
  element_->SetView(pCutCheck->Checked() ? 1 : 0);
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{pCheckSimplified, pCutCheck, pCheckChangeDirection})
    c->SetEnabled(true);
  // The left view may have disabled the second point; it comes back except in pipe dock mode,
  // where the base point stays fixed.
  pRadioButtonBase2->SetEnabled(element_->GetMode() != kModePipeDock);
  EnableHatch(pCutCheck->Checked());
  UpdatePreview();
}

void TDoubleBendsDlg::rbSideLeftViewClick(ui::TObject*) {
  if (updating || !rbSideLeftView->Checked()) return;
  element_->SetView(4);
  pCutCheck->SetEnabled(false);
  pCheckChangeDirection->SetEnabled(false);
  EnableHatch(false);
  pCheckSimplified->SetEnabled(true);
  {
    // The hold keeps EvClickBase from acting on this change; the base point is stored explicitly
    // just below.
    const auto quiet = updating.Hold();
    pRadioButtonBase1->SetChecked(true);
  }
  element_->SetBasePoint(0);
  pRadioButtonBase2->SetEnabled(false);
  UpdatePreview();
}

// The top view has neither a section nor a simplified form, so both boxes and the hatch go off,
// while the direction becomes available again.
void TDoubleBendsDlg::rbTopViewClick(ui::TObject*) {
  if (updating || !rbTopView->Checked()) return;
  element_->SetView(2);
  pCheckSimplified->SetEnabled(false);
  pCutCheck->SetEnabled(false);
  EnableHatch(false);
  pCheckChangeDirection->SetEnabled(true);
  pRadioButtonBase2->SetEnabled(element_->GetMode() != kModePipeDock);
  UpdatePreview();
}

void TDoubleBendsDlg::checkSlitClick(ui::TObject*) {
  if (updating) return;
  EnableHatch(pCutCheck->Checked());
  const int view = element_->GetView();
  // Only the main view has a section, so views 2 and 4 keep their number whatever the box says.
  if (view == 0 || view == 1) element_->SetView(pCutCheck->Checked() ? 1 : 0);
  UpdatePreview();
}

void TDoubleBendsDlg::checkSimpleClick(ui::TObject*) {
  if (updating) return;
  BendsParams& r = element_->Rec();
  // Sets or clears the one simplified bit and leaves the other flags alone.
  r.flags = pCheckSimplified->Checked() ? (r.flags | kBendsSimplified) : (r.flags & ~kBendsSimplified);
  UpdatePreview();
}

void TDoubleBendsDlg::checkChangeDirectionClick(ui::TObject*) {
  if (updating) return;
  const int view = element_->GetView();
  // The left view, 4, is left out because its direction is held at false.
  if (view == 0 || view == 1 || view == 2) element_->SetTrend(pCheckChangeDirection->Checked());
}

void TDoubleBendsDlg::checkAxisClick(ui::TObject*) {
  if (updating) return;
  element_->SetAxis(pCheckAxesDraw->Checked());
  UpdatePreview();
}

void TDoubleBendsDlg::cboxSpcObjClik(ui::TObject*) {
  if (updating) return;
  element_->SetSpc(pCheckSpecObj->Checked());
}

void TDoubleBendsDlg::EvClickBase(ui::TObject*) {
  if (updating) return;
  // Both radio buttons share this handler, and the second one alone decides the value: checked
  // gives 1, otherwise 0.
  element_->SetBasePoint(pRadioButtonBase2->Checked() ? 1 : 0);
}

// NaN marks a value that did not change, so either hatch setting can be updated without disturbing
// the other.
void TDoubleBendsDlg::HatchChanged(float angle, float step) {
  BendsParams& r = element_->Rec();
  if (!std::isnan(angle)) r.hatchAngle = angle;
  if (!std::isnan(step)) r.hatchStep = step;
  UpdatePreview();
}

// The controls write into the given bend while the dialog is open, so it may be altered even when
// the answer is false. A caller that must keep the old values on Cancel has to pass a duplicate.
bool RunBendsDialog(CBends& copy) {
  TDoubleBendsDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
