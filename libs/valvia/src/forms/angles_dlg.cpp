#include "forms/angles_dlg.h"

#include <cmath>

#include "base/number_text.h"
#include "fittings/angles.h"
#include "fittings/hp_ids.h"
#include "forms/combo_helpers.h"
#include "forms/hp_dlg_layout.h"
#include "platform/numtext.h"
#include "ui/application.h"

namespace valvia {
namespace {

constexpr int kAngDlgDy = 0, kAngDlgI = 1;

}  // namespace

TAnglesDlg::TAnglesDlg(ui::TComponent* owner, CAngles* element)
    : TFittingDlg(owner, element, "TAnglesDlg", "Угольники ГОСТ 22820 - 83", help::kAngles), element_(element) {
  const auto quiet = updating.Hold();
  pComboBPass = AddCombo("pComboBPass", "Проход условный Dy, мм", 0, "pComboBPassLabel");
  pCBoxSort = AddCombo("pCBoxSort", "Исполнение", 1, "pCBoxSortLabel");
  pComboBBrandSteel = AddCombo("pComboBBrandSteel", "Марка стали", 2, "pComboBBrandSteelLabel");
  pGroupBoxView = AddGroup("pGroupBoxView", "Вид ", {310, 162, 150, 56});
  rbMainView = AddRadio(pGroupBoxView, "rbMainView", "Главный вид", 0);
  rbSideRightView = AddRadio(pGroupBoxView, "rbSideRightView", "Вид слева", 1);
  for (ui::TRadioButton* b : {rbMainView, rbSideRightView}) b->SetWidth(84);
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
  AnglesParams& r = element->Rec();
  AddHatch(r.hatchAngle, r.hatchStep);
  LayOutHpDialog(*this, {3, pGroupBoxBases, {pCheckSimplified, pCheckChangeDirection, pCheckAxesDraw}, pCheckSpecObj,
                         pGroupBoxView, {rbMainView, rbSideRightView, pCutCheck}});
  TranslateControls(this);

  if (element->GetView() == 4) element->SetTrend(false);
  SetGridCaptions({6201, 6202, 6203, 6204, 6205, 6206, 6207, 6208, 6209});
  const int view = element->GetView();
  pCutCheck->SetEnabled(view == 0 || view == 1);
  pCutCheck->SetChecked(view == 1);
  pCheckAxesDraw->SetChecked(element->GetAxis());
  pCheckSpecObj->SetChecked(element->GetSpc());
  pCheckSimplified->SetChecked((r.flags & kAnglesSimplified) != 0);
  if (view == 6 || element->GetTrend()) element->SetTrend(true);
  pCheckChangeDirection->SetChecked(element->GetTrend());
  (view == 4 || view == 6 ? rbSideRightView : rbMainView)->SetChecked(true);
  (element->GetBasePoint() == 1 ? pRadioButtonBase2 : pRadioButtonBase1)->SetChecked(true);
  if (element->GetMode() == kModePipeDock) {
    EnableCombo(pComboBPass, false);
    pRadioButtonBase1->SetEnabled(false);
    pRadioButtonBase2->SetEnabled(false);
  }
  EnableSectionHatch();
  FillDyCombo();
  FillExecCombo();
  FillSteelCombo();
  ShowParams();

  pComboBPass->OnChange = ui::Bind(this, &TAnglesDlg::comboDyPassChange);
  pCBoxSort->OnChange = ui::Bind(this, &TAnglesDlg::comboBoxIspolnChange);
  pComboBBrandSteel->OnChange = ui::Bind(this, &TAnglesDlg::comboBBrandSteelChange);
  rbMainView->OnClick = ui::Bind(this, &TAnglesDlg::rbMainViewClick);
  rbSideRightView->OnClick = ui::Bind(this, &TAnglesDlg::rbRightViewClick);
  pCutCheck->OnClick = ui::Bind(this, &TAnglesDlg::checkSlitClick);
  pCheckSimplified->OnClick = ui::Bind(this, &TAnglesDlg::checkSimpleClick);
  pCheckChangeDirection->OnClick = ui::Bind(this, &TAnglesDlg::checkChangeDirectionClick);
  pCheckAxesDraw->OnClick = ui::Bind(this, &TAnglesDlg::checkAxisClick);
  pCheckSpecObj->OnClick = ui::Bind(this, &TAnglesDlg::cboxSpcObjClik);
  pRadioButtonBase1->OnClick = ui::Bind(this, &TAnglesDlg::EvClickBase);
  pRadioButtonBase2->OnClick = ui::Bind(this, &TAnglesDlg::EvClickBase);
}

void TAnglesDlg::EnableSectionHatch() { EnableHatch(pCutCheck->Enabled() && pCutCheck->Checked()); }

void TAnglesDlg::FillDyCombo() {
  const auto quiet = updating.Hold();
  FillDistinct(*pComboBPass, Column(element_->SizeRows(""), kAngDlgDy), element_->Rec().Dy);
}

void TAnglesDlg::FillExecCombo() {
  const auto quiet = updating.Hold();
  AnglesParams& r = element_->Rec();
  FillDistinct(*pCBoxSort, Column(element_->SizeRows(platform::Sprintf("Dy = %g", double{r.Dy})), kAngDlgI), r.i);
}

void TAnglesDlg::FillSteelCombo() {
  const auto quiet = updating.Hold();
  const std::string first =
      FillGradeCombo(*pComboBBrandSteel, element_->GradesOf(element_->Rec().i), element_->Grade());
  if (!first.empty()) element_->SetGrade(first);
  element_->LookupSteel(element_->Grade(), element_->Rec().i);
}

void TAnglesDlg::ShowParams() {
  const AnglesParams& r = element_->Rec();
  SetGridValues({DoubleToStr(r.D), DoubleToStr(r.d), DoubleToStr(r.L), DoubleToStr(r.l), DoubleToStr(r.B),
                 DoubleToStr(r.r), DoubleToStr(r.m), DoubleToStr(r.Pp), DoubleToStr(r.Py)});
}

void TAnglesDlg::SizeChanged() {
  AnglesParams& r = element_->Rec();
  element_->LookupRow(r.Dy, r.i);
  element_->LookupEndPrep(r.Dy, r.i);
  FillSteelCombo();
  UpdatePreview();
  ShowParams();
}

void TAnglesDlg::comboDyPassChange(ui::TObject*) {
  if (updating) return;
  element_->Rec().Dy = ComboValue(*pComboBPass);
  FillExecCombo();
  SizeChanged();
}

void TAnglesDlg::comboBoxIspolnChange(ui::TObject*) {
  if (updating) return;
  element_->Rec().i = ComboValue(*pCBoxSort);
  SizeChanged();
}

void TAnglesDlg::comboBBrandSteelChange(ui::TObject*) {
  if (updating) return;
  element_->SetGrade(pComboBBrandSteel->Text());
  element_->LookupSteel(element_->Grade(), element_->Rec().i);
  ShowParams();
}

void TAnglesDlg::rbMainViewClick(ui::TObject*) {
  if (updating || !rbMainView->Checked()) return;
  element_->SetView(pCutCheck->Checked() ? 1 : 0);
  pCutCheck->SetEnabled(true);
  EnableSectionHatch();
  UpdatePreview();
}

void TAnglesDlg::rbRightViewClick(ui::TObject*) {
  if (updating || !rbSideRightView->Checked()) return;
  element_->SetView(pCheckChangeDirection->Checked() ? 6 : 4);
  pCutCheck->SetEnabled(false);
  EnableSectionHatch();
  UpdatePreview();
}

void TAnglesDlg::checkSlitClick(ui::TObject*) {
  if (updating) return;
  EnableSectionHatch();
  const int view = element_->GetView();
  if (view == 0 || view == 1) element_->SetView(pCutCheck->Checked() ? 1 : 0);
  UpdatePreview();
}

void TAnglesDlg::checkSimpleClick(ui::TObject*) {
  if (updating) return;
  AnglesParams& r = element_->Rec();
  r.flags = pCheckSimplified->Checked() ? (r.flags | kAnglesSimplified) : (r.flags & ~kAnglesSimplified);
  UpdatePreview();
}

void TAnglesDlg::checkChangeDirectionClick(ui::TObject*) {
  if (updating) return;
  const bool on = pCheckChangeDirection->Checked();
  element_->SetTrend(on);
  const int view = element_->GetView();
  if (view == 4 || view == 6) {
    element_->SetView(on ? 6 : 4);
    UpdatePreview();
  }
}

void TAnglesDlg::checkAxisClick(ui::TObject*) {
  if (updating) return;
  element_->SetAxis(pCheckAxesDraw->Checked());
  UpdatePreview();
}

void TAnglesDlg::cboxSpcObjClik(ui::TObject*) {
  if (updating) return;
  element_->SetSpc(pCheckSpecObj->Checked());
}

void TAnglesDlg::EvClickBase(ui::TObject*) {
  if (updating) return;
  element_->SetBasePoint(pRadioButtonBase2->Checked() ? 1 : 0);
}

void TAnglesDlg::HatchChanged(float angle, float step) {
  AnglesParams& r = element_->Rec();
  if (!std::isnan(angle)) r.hatchAngle = angle;
  if (!std::isnan(step)) r.hatchStep = step;
  UpdatePreview();
}

bool RunAnglesDialog(CAngles& copy) {
  TAnglesDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
