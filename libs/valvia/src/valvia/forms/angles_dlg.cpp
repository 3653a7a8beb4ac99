#include "valvia/forms/angles_dlg.h"

#include "valvia/base/number_text.h"
#include "valvia/fittings/angles.h"
#include "valvia/fittings/hp_ids.h"
#include "valvia/forms/hp_dlg_layout.h"
#include "ui/application.h"

namespace valvia {

TAnglesDlg::TAnglesDlg(ui::TComponent* owner, CAngles* element)
    : TGostFittingDlg(owner, element, "TAnglesDlg", "Угольники ГОСТ 22820 - 83", help::kAngles, 56,
                      {{"rbSideRightView", "Вид слева"}}) {
  const auto quiet = updating.Hold();
  rbSideRightView = sideViews_[0];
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
  pCheckSimplified->SetChecked((element->Rec().flags & kAnglesSimplified) != 0);
  if (view == 6 || element->GetTrend()) element->SetTrend(true);
  pCheckChangeDirection->SetChecked(element->GetTrend());
  (view == 4 || view == 6 ? rbSideRightView : rbMainView)->SetChecked(true);
  (element->GetBasePoint() == 1 ? pRadioButtonBase2 : pRadioButtonBase1)->SetChecked(true);
  EnableSectionHatch();
  FinishSetUp();

  rbMainView->OnClick = ui::Bind(this, &TAnglesDlg::rbMainViewClick);
  rbSideRightView->OnClick = ui::Bind(this, &TAnglesDlg::rbRightViewClick);
  pCheckChangeDirection->OnClick = ui::Bind(this, &TAnglesDlg::checkChangeDirectionClick);
}

void TAnglesDlg::TakeSize() {
  AnglesParams& r = element_->Rec();
  element_->LookupRow(r.Dy, r.i);
  element_->LookupEndPrep(r.Dy, r.i);
}

void TAnglesDlg::TakeGrade() { element_->LookupPressures(element_->Grade(), element_->Rec().i); }

void TAnglesDlg::ShowParams() {
  const AnglesParams& r = element_->Rec();
  SetGridValues({DoubleToStr(r.D), DoubleToStr(r.d), DoubleToStr(r.L), DoubleToStr(r.l), DoubleToStr(r.B),
                 DoubleToStr(r.r), DoubleToStr(r.m), DoubleToStr(r.Pp), DoubleToStr(r.Py)});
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

bool RunAnglesDialog(CAngles& copy) {
  TAnglesDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
