/*
 * Lets the user pick a bent bend from the table and writes the picks straight into the element.
 * The boxes depend on one another: a change of bore, size or execution stores its value, rereads
 * the row, refreshes the boxes that follow from it and ends in pResChange, which reads the
 * pressure and shows the result. Code that sets a combo box holds updating, which the handlers
 * test before they write. Since the element is edited in place, a cancelled dialog leaves it
 * changed.
 */
#include "valvia/forms/o22793_dlg.h"

#include <cmath>

#include "valvia/base/number_text.h"
#include "valvia/fittings/hp_ids.h"
#include "valvia/fittings/o22793.h"
#include "valvia/forms/combo_helpers.h"
#include "valvia/forms/hp_dlg_layout.h"
#include "platform/numtext.h"
#include "ui/application.h"

namespace valvia {

// The base creates the five combo boxes in the order of the list, and the initialisers name them
// by index, so both have to be reordered together.
TO22793Dlg::TO22793Dlg(ui::TComponent* owner, CO22793* element)
    : THpFittingDlg(owner, element, "TO22793Dlg", "Отвод гнутый ГОСТ 22793-83", help::kO22793,
                    {{"pPass", "Проход условный Dy, мм", "pLabelPass"},
                     {"pS", "Труба DxS, мм", "pLabelS"},
                     {"pAng", "Угол, град.", "Label3"},
                     {"pIsp", "Исполнение", "pIspLabel"},
                     {"pRes", "Марка стали", "Label1"}},
                    {"viewGroup", "viewRadio", "pSimple", "pDirCheck", "pOs", "pSpecObj"}, 56,
                    {{"leftRadio", "Вид слева"}}, element->Rec().hatchAngle, element->Rec().hatchStep),
      pPass(combos_[0]),
      pS(combos_[1]),
      pAng(combos_[2]),
      pIsp(combos_[3]),
      pRes(combos_[4]),
      leftRadio(sideViews_[0]),
      element_(element) {
  const auto quiet = updating.Hold();
  for (const char* grade : {"20", "15ГС", "14ХГС", "30ХМА", "20Х2М", "22Х2М", "18Х3МВ", "20Х3МВФ", "12Х18Н10Т",
                            "10Х17Н13М2Т", "10Х17Н13М3Т", "08Х17Н15М3Т"})
    pRes->Items().Add(grade);
  O22793Params& r = element->Rec();
  LayOutHpDialog(*this, {5, pGroupBoxBases, {pCheckSimplified, pCheckChangeDirection, pCheckAxesDraw}, pCheckSpecObj,
                         pGroupBoxView, {rbMainView, leftRadio, pCutCheck}});
  TranslateControls(this);

  const int view = element->GetView();
  // Of the two side views, 4 is the one without the changed direction and 6 the one with it, as in
  // leftRadioClick. For 4 the flag is cleared before the direction box is set from it; for 6 the
  // box is ticked whatever the flag says.
  if (view == 4) element->SetTrend(false);
  pStringGridParam->SetColCount(4);
  int column = 0;
  for (const char* caption : {"L длина прямого участка, мм", "L1 длина изгиба, мм", "r радиус изгиба, мм", "Масса m, кг"})
    pStringGridParam->SetCell(column++, 0, caption);
  StretchParamGrid();
  for (const char* angle : {"15", "30", "45", "60", "90"}) pAng->Items().Add(angle);
  const int angleIndex = pAng->Items().IndexOf(std::to_string(r.angle));
  pAng->SetItemIndex(angleIndex >= 0 ? angleIndex : 0);
  pCheckSimplified->SetChecked(r.simplified != 0);
  pCheckAxesDraw->SetChecked(element->GetAxis());
  pCheckSpecObj->SetChecked(element->GetSpc());
  pCheckChangeDirection->SetChecked(element->GetTrend() || view == 6);
  pCutCheck->SetChecked(view == 1);
  (view == 4 || view == 6 ? leftRadio : rbMainView)->SetChecked(true);
  (element->GetBasePoint() == 1 ? pRadioButtonBase2 : pRadioButtonBase1)->SetChecked(true);
  pCutCheck->SetEnabled(view == 0 || view == 1);
  KeepWhenDocked({pPass, pS});
  EnableHatch(pCutCheck->Checked());
  // The order matters: FillExecList may reread the row by the pipe size that FillDxSList has
  // settled, and FillGradeList asks for the grades of the isp that FillExecList leaves.
  FillDyList();
  FillDxSList();
  FillExecList();
  FillGradeList();
  ShowParams();

  pPass->OnChange = ui::Bind(this, &TO22793Dlg::OnChange_Dy);
  pS->OnChange = ui::Bind(this, &TO22793Dlg::OnChange_S);
  pIsp->OnChange = ui::Bind(this, &TO22793Dlg::pIspChange);
  pAng->OnChange = ui::Bind(this, &TO22793Dlg::OnChange_Angle);
  pRes->OnChange = ui::Bind(this, &TO22793Dlg::pResChange);
  rbMainView->OnClick = ui::Bind(this, &TO22793Dlg::viewRadioClick);
  leftRadio->OnClick = ui::Bind(this, &TO22793Dlg::leftRadioClick);
  BindCutBox(pCutCheck);
  BindSideDirectionBox(pCheckChangeDirection);
  pCheckSimplified->OnClick = ui::Bind(this, &TO22793Dlg::pSimpleClick);
  BindFlagBoxes();
}

void TO22793Dlg::FillDyList() {
  const auto quiet = updating.Hold();
  std::vector<float> bores;
  for (const auto& row : element_->RowsOf(0)) bores.push_back(float{row.Dy});
  FillDistinct(*pPass, bores, element_->Rec().Dy);
}

void TO22793Dlg::FillDxSList() {
  const auto quiet = updating.Hold();
  pS->Items().Clear();
  for (const auto& row : element_->RowsOf(element_->Rec().Dy)) {
    const std::string size = ReadFixed(row.DxS, sizeof row.DxS);
    if (pS->Items().IndexOf(size) < 0) pS->Items().Add(size);
  }
  const int index = pS->Items().IndexOf(element_->PipeSize());
  if (index >= 0) {
    pS->SetItemIndex(index);
  } else if (pS->Items().Count() > 0) {
    pS->SetItemIndex(0);
    // The first size is stored as well as shown, so the element doesn't keep a size that the list
    // lacks.
    element_->SetPipeSize(pS->Items()[0]);
  }
}

void TO22793Dlg::FillExecList() {
  const auto quiet = updating.Hold();
  pIsp->Items().Clear();
  DistinctItems distinct(pIsp->Items());
  for (const auto& row : element_->RowsOf(element_->Rec().Dy)) {
    const std::string text = std::to_string(row.isp);
    distinct.Add(text);
  }
  const int index = pIsp->Items().IndexOf(std::to_string(element_->Rec().isp));
  if (index >= 0) {
    pIsp->SetItemIndex(index);
  } else if (pIsp->Items().Count() > 0) {
    pIsp->SetItemIndex(0);
    element_->Rec().isp = static_cast<std::int16_t>(StrToDouble(pIsp->Items()[0]));
    // isp has just changed, so the row is read again to match it.
    element_->ReadRowByDxS();
  }
}

void TO22793Dlg::FillGradeList() {
  const auto quiet = updating.Hold();
  pRes->Items().Clear();
  for (const std::string& grade : element_->GradesOf(element_->Rec().isp)) pRes->Items().Add(grade);
  const int index = pRes->Items().IndexOf(element_->Grade());
  // Only the selection is set here; the handlers call pResChange next, and that stores the grade.
  // An empty list selects -1.
  pRes->SetItemIndex(index >= 0 ? index : (pRes->Items().Count() > 0 ? 0 : -1));
}

void TO22793Dlg::ShowParams() {
  const O22793Params& r = element_->Rec();
  SetGridValues({DoubleToStr(r.L), DoubleToStr(r.L1), DoubleToStr(r.r), DoubleToStr(r.m)});
  UpdatePreview();
}

// Follows the execution after ReadRowByDxS without refilling the list. If isp isn't listed, the
// first item is selected and its number stored; with an empty list there is no text to convert, so
// isp stays.
void TO22793Dlg::SelectExec() {
  const auto quiet = updating.Hold();
  const int index = pIsp->Items().IndexOf(std::to_string(element_->Rec().isp));
  pIsp->SetItemIndex(index >= 0 ? index : 0);
  if (pIsp->Items().Count() > 0) element_->Rec().isp = static_cast<std::int16_t>(StrToDouble(pIsp->Text()));
}

void TO22793Dlg::OnChange_Dy(ui::TObject*) {
  if (updating) return;
  element_->Rec().Dy = ComboValue(*pPass);
  element_->ReadRowByDy();
  FillDxSList();
  FillExecList();
  FillGradeList();
  pResChange(nullptr);
}

void TO22793Dlg::OnChange_S(ui::TObject*) {
  if (updating) return;
  element_->SetPipeSize(pS->Text());
  element_->ReadRowByDxS();
  SelectExec();
  FillGradeList();
  pResChange(nullptr);
}

void TO22793Dlg::pIspChange(ui::TObject*) {
  if (updating) return;
  element_->Rec().isp = static_cast<std::int16_t>(std::trunc(StrToDouble(pIsp->Text())));
  element_->ReadRowByExec();
  {
    // The row for the new execution may have another size; the hold keeps OnChange_S from
    // rereading the row when the box follows it.
    const auto quiet = updating.Hold();
    const int index = pS->Items().IndexOf(element_->PipeSize());
    pS->SetItemIndex(index >= 0 ? index : 0);
  }
  FillGradeList();
  pResChange(nullptr);
  // Matters when the index was -1: the first size is then shown and has to be in the element too.
  if (pS->Items().Count() > 0) element_->SetPipeSize(pS->Text());
}

void TO22793Dlg::OnChange_Angle(ui::TObject*) {
  if (updating) return;
  element_->Rec().angle = static_cast<std::int32_t>(std::trunc(StrToDouble(pAng->Text())));
  element_->TakeAngleLength();
  ShowParams();
}

void TO22793Dlg::pResChange(ui::TObject*) {
  // Other handlers call this with nullptr as their refresh step. A hold stops it only when there
  // are no grades; outside a hold an empty list skips SetGrade but still refreshes pressure and
  // grid.
  if (updating && pRes->Items().Count() == 0) return;
  if (pRes->Items().Count() > 0) element_->SetGrade(pRes->Text());
  element_->ReadPressure();
  ShowParams();
}

void TO22793Dlg::viewRadioClick(ui::TObject*) {
  if (updating || !rbMainView->Checked()) return;
  // The cut box keeps its tick while the side view is shown, so coming back with it ticked
  // restores view 1, otherwise view 0.
  element_->SetView(pCutCheck->Checked() ? 1 : 0);
  EnableHatch(pCutCheck->Checked());
  pCutCheck->SetEnabled(true);
  UpdatePreview();
}

void TO22793Dlg::leftRadioClick(ui::TObject*) {
  if (updating || !leftRadio->Checked()) return;
  element_->SetView(pCheckChangeDirection->Checked() ? 6 : 4);
  EnableHatch(false);
  pCutCheck->SetEnabled(false);
  UpdatePreview();
}

void TO22793Dlg::pSimpleClick(ui::TObject*) {
  if (updating) return;
  element_->Rec().simplified = pCheckSimplified->Checked() ? 1 : 0;
  UpdatePreview();
}

void TO22793Dlg::HatchChanged(float angle, float step) {
  O22793Params& r = element_->Rec();
  // NaN stands for a value to leave alone, so angle and step can be changed one at a time.
  if (!std::isnan(angle)) r.hatchAngle = angle;
  if (!std::isnan(step)) r.hatchStep = step;
}

bool RunO22793Dialog(CO22793& copy) {
  TO22793Dlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
