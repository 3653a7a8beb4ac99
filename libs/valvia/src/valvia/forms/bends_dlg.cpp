#include "valvia/forms/bends_dlg.h"

#include <initializer_list>

#include "valvia/base/number_text.h"
#include "valvia/fittings/bends.h"
#include "valvia/fittings/hp_ids.h"
#include "valvia/forms/hp_dlg_layout.h"
#include "ui/application.h"

namespace valvia {

TDoubleBendsDlg::TDoubleBendsDlg(ui::TComponent* owner, CBends* element)
    : TGostFittingDlg(owner, element, "TDoubleBendsDlg", "Колена двойные ГОСТ 22819 - 83", help::kBends, 74,
                      {{"rbSideLeftView", "Вид слева"}, {"rbTopView", "Вид сверху"}}) {
  const auto quiet = updating.Hold();
  rbSideLeftView = sideViews_[0];
  rbTopView = sideViews_[1];
  LayOutHpDialog(*this, {3, pGroupBoxBases, {pCheckSimplified, pCheckChangeDirection, pCheckAxesDraw}, pCheckSpecObj,
                         pGroupBoxView, {rbMainView, rbSideLeftView, rbTopView, pCutCheck}});
  TranslateControls(this);

  const int view = element->GetView();
  if (view == 4) element->SetTrend(false);
  pStringGridParam->SetColCount(11);
  int column = 0;
  for (const char* caption :
       {"Внешний диаметр D, мм", "Диаметр фаски D1, мм", "Диаметр d, мм", "Размер L, мм", "Радиус гиба r, мм",
        "Межосевое расстояние А, мм", "Толщина s не менее..., мм", "Толщина s1 не менее..., мм",
        "Масса, кг, не более...", "Пробное давление, МПа", "Условное давление, МПа"})
    pStringGridParam->SetCell(column++, 0, caption);
  StretchParamGrid();
  pCutCheck->SetEnabled(view == 0 || view == 1);
  pCutCheck->SetChecked(view % 2 == 1);
  pCheckAxesDraw->SetChecked(element->GetAxis());
  pCheckSpecObj->SetChecked(element->GetSpc());
  pCheckSimplified->SetEnabled(view != 2);
  pCheckSimplified->SetChecked(element->Simplified());
  pCheckChangeDirection->SetChecked(element->GetTrend());
  if (view == 4) {
    rbSideLeftView->SetChecked(true);
    element->SetBasePoint(0);
    pRadioButtonBase2->SetEnabled(false);
    pCheckChangeDirection->SetEnabled(false);
  } else {
    (view == 2 ? rbTopView : rbMainView)->SetChecked(true);
  }
  (element->GetBasePoint() == 1 ? pRadioButtonBase2 : pRadioButtonBase1)->SetChecked(true);
  EnableHatch(pCutCheck->Checked());
  FinishSetUp();

  rbMainView->OnClick = ui::Bind(this, &TDoubleBendsDlg::rbMainViewClick);
  rbSideLeftView->OnClick = ui::Bind(this, &TDoubleBendsDlg::rbSideLeftViewClick);
  rbTopView->OnClick = ui::Bind(this, &TDoubleBendsDlg::rbTopViewClick);
  pCheckChangeDirection->OnClick = ui::Bind(this, &TDoubleBendsDlg::checkChangeDirectionClick);
}

void TDoubleBendsDlg::TakeSize() {
  BendsParams& r = element_->Rec();
  element_->LookupRow(r.Dy, r.i);
  element_->LookupEndPrep(r.Dy, r.i);
}

void TDoubleBendsDlg::TakeGrade() { element_->LookupPressures(element_->Grade(), element_->Rec().i); }

void TDoubleBendsDlg::ShowParams() {
  const BendsParams& r = element_->Rec();
  SetGridValues({DoubleToStr(r.D), DoubleToStr(r.D1), DoubleToStr(r.d), DoubleToStr(r.L), DoubleToStr(r.r),
                 DoubleToStr(r.A), DoubleToStr(r.s), DoubleToStr(r.s1), DoubleToStr(r.m), DoubleToStr(r.Pp),
                 DoubleToStr(r.Py)});
}

void TDoubleBendsDlg::rbMainViewClick(ui::TObject*) {
  if (updating || !rbMainView->Checked()) return;
  element_->SetView(pCutCheck->Checked() ? 1 : 0);
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{pCheckSimplified, pCutCheck, pCheckChangeDirection})
    c->SetEnabled(true);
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
    const auto quiet = updating.Hold();
    pRadioButtonBase1->SetChecked(true);
  }
  element_->SetBasePoint(0);
  pRadioButtonBase2->SetEnabled(false);
  UpdatePreview();
}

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

void TDoubleBendsDlg::checkChangeDirectionClick(ui::TObject*) {
  if (updating) return;
  const int view = element_->GetView();
  if (view == 0 || view == 1 || view == 2) element_->SetTrend(pCheckChangeDirection->Checked());
}

bool RunBendsDialog(CBends& copy) {
  TDoubleBendsDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
