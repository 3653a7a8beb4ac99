#include "valvia/forms/pipe_otvod01_dlg.h"

#include <cmath>
#include <vector>

#include "valvia/base/number_text.h"
#include "valvia/fittings/fitting_table.h"
#include "valvia/forms/combo_helpers.h"
#include "valvia/forms/fitting_dlg.h"
#include "valvia/pipebend/pipe_bend_ids.h"
#include "valvia/pipebend/pipe_otvod01.h"
#include "platform/numtext.h"
#include "ui/application.h"

namespace valvia {
namespace {

std::vector<float> BendColumn(CPipeOtvod_01& e, const std::string& condition, float BendRow01::*field) {
  std::vector<float> out;
  for (const BendRow01& row : e.BendRows(condition)) out.push_back(row.*field);
  return out;
}

}  // namespace

TPipeOtvod_01Dlg::TPipeOtvod_01Dlg(ui::TComponent* owner, CPipeOtvod_01* element)
    : TPipeBendDlg(owner, element, "pipeOtvod_01Dlg", "pLabelPart1"), pipe_(element) {
  pComboBoxDy = AddPageCombo(pipePage, "pComboBoxDy", "pLabelDy", "Проход условный Dу, мм", 1, pLabelDy);
  diamCombo = AddPageCombo(pipePage, "diamCombo", "diamLabel", "Наружный диаметр D, мм", 2, diamLabel);
  thickCombo = AddPageCombo(pipePage, "thickCombo", "thickLabel", "Толщина стенки S, мм", 3, thickLabel);
  otvodNCombo = AddPageCombo(otvodPage, "otvodNCombo", "pLabelPressure", "Исполнение", 2, pLabelPressure);
  otvodNCombo->SetSorted(true);
  otvodDCombo = AddPageCombo(otvodPage, "otvodDCombo", "pLabelD", "Наружный диамер D, мм", 3, pLabelD);
  gostCombo->SetStyle(ui::csDropDown);
  pComboBoxDy->SetStyle(ui::csDropDown);
  TranslateControls(this);
  OnShow = ui::Bind(this, &TPipeOtvod_01Dlg::SetupWindow);
  for (ui::TComboBox* c : {otvodGostCombo, otvodDiamCombo, otvodNCombo, otvodDCombo})
    c->OnChange = ui::Bind(this, &TPipeOtvod_01Dlg::BendListChange);
  otvodThicknessCombo->OnChange = ui::Bind(this, &TPipeOtvod_01Dlg::BendThicknessChange);
  pOtvodAngleCombo->OnChange = ui::Bind(this, &TPipeOtvod_01Dlg::AngleChange);
  for (ui::TComboBox* c : {gostCombo, pComboBoxDy, diamCombo, thickCombo})
    c->OnChange = ui::Bind(this, &TPipeOtvod_01Dlg::PipeListChange);
}

void TPipeOtvod_01Dlg::SetupWindow(ui::TObject*) {
  const auto quiet = updating.Hold();
  CPipeOtvod_01& e = *pipe_;
  gostCombo->Items().Clear();
  for (const char* s : kPipeBendStandards) gostCombo->Items().Add(s);
  SelectComboByText(*gostCombo, e.Standard());
  otvodGostCombo->Items().Clear();
  otvodGostCombo->Items().Add(kBendStandard17375);
  otvodGostCombo->Items().Add(kBendStandard30753);
  SelectComboByText(*otvodGostCombo, e.BendStandard());
  FillPipeLists(1);
  FillBendLists(1);
  FillCommon();
  BendControlsFollow();
  FinishOpening(pLabelDy, pComboBoxDy);
}

void TPipeOtvod_01Dlg::FillPipeLists(int from) {
  CPipeOtvod_01& e = *pipe_;
  PipeBendPipePart& p = e.Pipe();
  const int t = e.StandardTable();
  const auto rows = [&](const std::string& condition, int column) {
    return Column(ReadRealRows(e.PipeDb(t), e.PipeRelation(t), condition, 4), column);
  };
  if (from <= 1) FillDistinct(*pComboBoxDy, rows("", 0), p.dy);
  if (from <= 2) FillDistinct(*diamCombo, rows(platform::Sprintf("Dy = %g", double{p.dy}), 1), p.d);
  if (from <= 3)
    FillDistinct(*thickCombo, rows(platform::Sprintf("Dy = %g & Dn = %g", double{p.dy}, double{p.d}), 2), p.s);
}

void TPipeOtvod_01Dlg::FillBendLists(int from) {
  CPipeOtvod_01& e = *pipe_;
  PipeOtvod01Record& r = e.Rec();
  if (from <= 1) FillDistinct(*otvodDiamCombo, BendColumn(e, "", &BendRow01::dy), r.bendDy);
  if (from <= 2)
    FillDistinct(*otvodNCombo, BendColumn(e, platform::Sprintf("Dy = %g", double{r.bendDy}), &BendRow01::n), r.n);
  if (from <= 3)
    FillAscending(*otvodDCombo,
                  BendColumn(e, platform::Sprintf("Dy = %g && n = %g", double{r.bendDy}, double{r.n}), &BendRow01::dn),
                  r.bendDn);
  if (from <= 4)
    FillAscending(*otvodThicknessCombo,
                  BendColumn(e,
                             platform::Sprintf("Dy = %g && n = %g && Dn = %g", double{r.bendDy}, double{r.n},
                                               double{r.bendDn}),
                             &BendRow01::s),
                  r.bendS);
  pOtvodAngleCombo->Items().Clear();
  const bool thirty = e.Is30753();
  if (!thirty || r.n != 1) pOtvodAngleCombo->Items().Add("45");
  if (r.n != 1) pOtvodAngleCombo->Items().Add("60");
  pOtvodAngleCombo->Items().Add("90");
  pOtvodAngleCombo->Items().Add("180");
  float angle = static_cast<float>(r.angle);
  SelectComboFloat(*pOtvodAngleCombo, angle);
  r.angle = static_cast<int>(std::trunc(angle));
}

void TPipeOtvod_01Dlg::AfterBendChange() {
  pipe_->Rec().agreement = pipe_->FitPipeToBend() ? 1 : 0;
  FillPipeLists(1);
}

void TPipeOtvod_01Dlg::AfterPipeChange() {
  pipe_->Rec().agreement = pipe_->FitBendToPipe() ? 1 : 0;
  FillBendLists(1);
  pipe_->ReloadBend();
}

void TPipeOtvod_01Dlg::BendListChange(ui::TObject* sender) {
  if (updating) return;
  PipeOtvod01Record& r = pipe_->Rec();
  int next = 0;
  if (sender == otvodGostCombo) {
    const std::string text = otvodGostCombo->Text();
    if (text == pipe_->BendStandard()) return;
    pipe_->SetBendStandard(text);
    next = 1;
  } else {
    auto* combo = static_cast<ui::TComboBox*>(sender);
    float& field = combo == otvodDiamCombo ? r.bendDy : combo == otvodNCombo ? r.n : r.bendDn;
    const float value = ComboValue(*combo);
    if (value == field) return;
    field = value;
    next = combo == otvodDiamCombo ? 2 : combo == otvodNCombo ? 3 : 4;
  }
  const auto quiet = updating.Hold();
  FillBendLists(next);
  pipe_->ReloadBend();
  AfterBendChange();
  UpdatePreview();
}

void TPipeOtvod_01Dlg::BendThicknessChange(ui::TObject*) {
  if (updating) return;
  const float value = ComboValue(*otvodThicknessCombo);
  if (value == pipe_->Rec().bendS) return;
  const auto quiet = updating.Hold();
  pipe_->Rec().bendS = value;
  AfterBendChange();
  UpdatePreview();
}

void TPipeOtvod_01Dlg::AngleChange(ui::TObject*) {
  if (updating) return;
  const int angle = static_cast<int>(std::trunc(ComboValue(*pOtvodAngleCombo)));
  if (angle == pipe_->Rec().angle) return;
  pipe_->Rec().angle = angle;
  pipe_->ReloadBend();
  UpdatePreview();
}

void TPipeOtvod_01Dlg::PipeListChange(ui::TObject* sender) {
  if (updating) return;
  PipeBendPipePart& p = pipe_->Pipe();
  int next = 0;
  if (sender == gostCombo) {
    const std::string text = gostCombo->Text();
    if (text == pipe_->Standard()) return;
    pipe_->SetStandard(text);
    next = 1;
  } else {
    auto* combo = static_cast<ui::TComboBox*>(sender);
    float& field = combo == pComboBoxDy ? p.dy : combo == diamCombo ? p.d : p.s;
    const float value = ComboValue(*combo);
    if (value == field) return;
    field = value;
    next = combo == pComboBoxDy ? 2 : combo == diamCombo ? 3 : 4;
  }
  const auto quiet = updating.Hold();
  FillPipeLists(next);
  pipe_->ReloadPipe();
  AfterPipeChange();
  UpdatePreview();
}

void TPipeOtvod_01Dlg::PipeControlsFollow() {
  const PipeBendPipePart& p = pipe_->Pipe();
  const bool piece = p.piece1 || p.piece2;
  const int mode = pipe_->GetMode();
  EnableLabelled(piece, gostLabel, gostCombo);
  EnableLabelled(piece, linLabel, linEdit);
  EnableLabelled(piece, thickLabel, thickCombo);
  EnableLabelled(piece && mode != kModePipeDock && mode != kModePipePoints, diamLabel, diamCombo);
  if (!piece) pPages->SetActivePage(otvodPage);
}

void TPipeOtvod_01Dlg::BendControlsFollow() {
  const PipeBendPipePart& p = pipe_->Pipe();
  const bool bend = p.bend != 0;
  const int mode = pipe_->GetMode();
  const bool points = mode == kModePipePoints;
  pCheckBoxPart1->SetEnabled(bend && !points);
  pCheckBoxPart2->SetEnabled(bend && !points);
  pCheckBoxTrend->SetEnabled(bend);
  pEditLength2->SetEnabled(bend && p.piece2 && !points);
  if (!bend) pLabelPart1->SetEnabled(!points);
  for (auto [label, combo] : {std::pair{otvodGostLabel, otvodGostCombo}, std::pair{pLabelPressure, otvodNCombo},
                              std::pair{pLabelD, otvodDCombo}, std::pair{angleLabel, pOtvodAngleCombo},
                              std::pair{otvodThicknessLabel, otvodThicknessCombo}})
    EnableLabelled(bend, label, combo);
  EnableLabelled(bend && mode != kModePipeDock && !points, otvodDiamLabel, otvodDiamCombo);
  if (bend && points) EnableLabelled(false, angleLabel, pOtvodAngleCombo);
  if (!bend) pPages->SetActivePage(pipePage);
}

bool TPipeOtvod_01Dlg::Agrees() const { return pipe_->Rec().agreement != 0; }

int TPipeOtvod_01Dlg::DisagreementQuestion() const { return ids::kPipeOtvod01NoMatch; }

bool RunPipeOtvod01Dialog(CPipeOtvod_01& copy) {
  TPipeOtvod_01Dlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
