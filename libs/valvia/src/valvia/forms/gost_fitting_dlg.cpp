#include "valvia/forms/gost_fitting_dlg.h"

#include <cmath>

#include "valvia/fittings/angles.h"
#include "valvia/fittings/bends.h"
#include "valvia/forms/hp_dlg_layout.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

constexpr int kGostDlgDy = 0, kGostDlgI = 1;

}  // namespace

template <class Fitting, std::int32_t kSimplifiedFlag>
TGostFittingDlg<Fitting, kSimplifiedFlag>::TGostFittingDlg(ui::TComponent* owner, Fitting* element, const char* name,
                                                           const char* caption, int help, int viewHeight,
                                                           std::initializer_list<ViewRadio> sideViews)
    : TFittingDlg(owner, element, name, caption, help), element_(element) {
  const auto quiet = updating.Hold();
  pComboBPass = AddCombo("pComboBPass", "Проход условный Dy, мм", 0, "pComboBPassLabel");
  pCBoxSort = AddCombo("pCBoxSort", "Исполнение", 1, "pCBoxSortLabel");
  pComboBBrandSteel = AddCombo("pComboBBrandSteel", "Марка стали", 2, "pComboBBrandSteelLabel");
  pGroupBoxView = AddGroup("pGroupBoxView", "Вид ", {310, 162, 150, viewHeight});
  rbMainView = AddRadio(pGroupBoxView, "rbMainView", "Главный вид", 0);
  int slot = 1;
  for (const ViewRadio& v : sideViews) sideViews_.push_back(AddRadio(pGroupBoxView, v.name, v.caption, slot++));
  rbMainView->SetWidth(84);
  for (ui::TRadioButton* b : sideViews_) b->SetWidth(84);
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
  AddHatch(element->Rec().hatchAngle, element->Rec().hatchStep);
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::FinishSetUp() {
  if (element_->GetMode() == kModePipeDock) {
    EnableCombo(pComboBPass, false);
    pRadioButtonBase1->SetEnabled(false);
    pRadioButtonBase2->SetEnabled(false);
  }
  FillDyList();
  FillExecList();
  FillGradeList();
  ShowParams();

  using D = TGostFittingDlg;
  pComboBPass->OnChange = ui::Bind(this, &D::comboDyPassChange);
  pCBoxSort->OnChange = ui::Bind(this, &D::comboBoxIspolnChange);
  pComboBBrandSteel->OnChange = ui::Bind(this, &D::comboBBrandSteelChange);
  pCutCheck->OnClick = ui::Bind(this, &D::checkSlitClick);
  pCheckSimplified->OnClick = ui::Bind(this, &D::checkSimpleClick);
  pCheckAxesDraw->OnClick = ui::Bind(this, &D::checkAxisClick);
  pCheckSpecObj->OnClick = ui::Bind(this, &D::cboxSpcObjClik);
  pRadioButtonBase1->OnClick = ui::Bind(this, &D::EvClickBase);
  pRadioButtonBase2->OnClick = ui::Bind(this, &D::EvClickBase);
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::EnableSectionHatch() {
  EnableHatch(pCutCheck->Enabled() && pCutCheck->Checked());
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::FillDyList() {
  const auto quiet = updating.Hold();
  FillDistinct(*pComboBPass, Column(element_->SizeRows(""), kGostDlgDy), element_->Rec().Dy);
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::FillExecList() {
  const auto quiet = updating.Hold();
  auto& r = element_->Rec();
  FillDistinct(*pCBoxSort, Column(element_->SizeRows(platform::Sprintf("Dy = %g", double{r.Dy})), kGostDlgI), r.i);
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::FillGradeList() {
  const auto quiet = updating.Hold();
  const std::string first =
      FillGradeCombo(*pComboBBrandSteel, element_->GradesOf(element_->Rec().i), element_->Grade());
  if (!first.empty()) element_->SetGrade(first);
  TakeGrade();
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::SizeChanged() {
  TakeSize();
  FillGradeList();
  UpdatePreview();
  ShowParams();
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::comboDyPassChange(ui::TObject*) {
  if (updating) return;
  element_->Rec().Dy = ComboValue(*pComboBPass);
  FillExecList();
  SizeChanged();
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::comboBoxIspolnChange(ui::TObject*) {
  if (updating) return;
  element_->Rec().i = ComboValue(*pCBoxSort);
  SizeChanged();
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::comboBBrandSteelChange(ui::TObject*) {
  if (updating) return;
  element_->SetGrade(pComboBBrandSteel->Text());
  TakeGrade();
  ShowParams();
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::checkSlitClick(ui::TObject*) {
  if (updating) return;
  EnableSectionHatch();
  const int view = element_->GetView();
  if (view == 0 || view == 1) element_->SetView(pCutCheck->Checked() ? 1 : 0);
  UpdatePreview();
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::checkSimpleClick(ui::TObject*) {
  if (updating) return;
  auto& r = element_->Rec();
  r.flags = pCheckSimplified->Checked() ? (r.flags | kSimplifiedFlag) : (r.flags & ~kSimplifiedFlag);
  UpdatePreview();
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::checkAxisClick(ui::TObject*) {
  if (updating) return;
  element_->SetAxis(pCheckAxesDraw->Checked());
  UpdatePreview();
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::cboxSpcObjClik(ui::TObject*) {
  if (updating) return;
  element_->SetSpc(pCheckSpecObj->Checked());
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::EvClickBase(ui::TObject*) {
  if (updating) return;
  element_->SetBasePoint(pRadioButtonBase2->Checked() ? 1 : 0);
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::HatchChanged(float angle, float step) {
  auto& r = element_->Rec();
  if (!std::isnan(angle)) r.hatchAngle = angle;
  if (!std::isnan(step)) r.hatchStep = step;
  UpdatePreview();
}

template class TGostFittingDlg<CAngles, kAnglesSimplified>;
template class TGostFittingDlg<CBends, kBendsSimplified>;

}  // namespace valvia
