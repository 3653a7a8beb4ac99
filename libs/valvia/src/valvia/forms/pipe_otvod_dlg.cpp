#include "valvia/forms/pipe_otvod_dlg.h"

#include <cstring>
#include <vector>

#include "valvia/base/lib_strings.h"
#include "valvia/base/number_text.h"
#include "valvia/fittings/fitting_table.h"
#include "valvia/forms/combo_helpers.h"
#include "valvia/forms/fitting_dlg.h"
#include "valvia/pipebend/pipe_bend_ids.h"
#include "valvia/pipebend/pipe_otvod.h"
#include "platform/numtext.h"
#include "ui/application.h"

namespace valvia {
namespace {

// Selects the item written as the value, else the first item.
void SelectTextOrFirst(ui::TComboBox& combo, double value) {
  const int index = combo.Items().IndexOf(DoubleToStr(value));
  combo.SetItemIndex(index >= 0 ? index : (combo.Items().Count() > 0 ? 0 : -1));
}

}  // namespace

TpipeOtvodDlg::TpipeOtvodDlg(ui::TComponent* owner, CPipeOtvod* element)
    : TPipeBendDlg(owner, element, "pipeOtvodDlg", "pLabelLin1"), pipe_(element) {
  diamCombo = AddPageCombo(pipePage, "diamCombo", "diamLabel", "Проход условный Dу, мм", 1, diamLabel);
  thinkCombo = AddPageCombo(pipePage, "thinkCombo", "thinkLabel", "Толщина стенки S, мм", 2, thinkLabel);
  otvodThicknessCombo->SetTop(8 + 26 * 2);
  otvodThicknessLabel->SetTop(12 + 26 * 2);
  pOtvodAngleCombo->SetTop(8 + 26 * 3);
  angleLabel->SetTop(12 + 26 * 3);
  pOtvodCheck->SetTop(8 + 26 * 4);
  TranslateControls(this);
  OnShow = ui::Bind(this, &TpipeOtvodDlg::SetupWindow);
  gostCombo->OnChange = ui::Bind(this, &TpipeOtvodDlg::GostChange);
  diamCombo->OnChange = ui::Bind(this, &TpipeOtvodDlg::SizeChange);
  thinkCombo->OnChange = ui::Bind(this, &TpipeOtvodDlg::ThicknessChange);
  otvodDiamCombo->OnChange = ui::Bind(this, &TpipeOtvodDlg::BendDyChange);
  otvodThicknessCombo->OnChange = ui::Bind(this, &TpipeOtvodDlg::BendThicknessChange);
  pOtvodAngleCombo->OnChange = ui::Bind(this, &TpipeOtvodDlg::AngleChange);
}

bool TpipeOtvodDlg::Is3262() const { return pipe_->StandardTable() == CPipeBend::kTable3262; }

void TpipeOtvodDlg::SetupWindow(ui::TObject*) {
  const auto quiet = updating.Hold();
  CPipeOtvod& e = *pipe_;
  gostCombo->Items().Clear();
  for (const char* s : kPipeBendStandards) gostCombo->Items().Add(s);
  SelectComboByText(*gostCombo, e.Standard());
  otvodGostCombo->Items().Clear();
  otvodGostCombo->Items().Add("17375-83");
  otvodGostCombo->SetItemIndex(0);
  pOtvodAngleCombo->Items().Clear();
  for (const char* a : {"45", "60", "90"}) pOtvodAngleCombo->Items().Add(a);
  SelectTextOrFirst(*pOtvodAngleCombo, e.Rec().bend.angle);
  diamLabel->SetCaption(LoadLibStr(Is3262() ? ids::kPipeOtvodDyLabel : ids::kPipeOtvodDLabel));
  FillPipeSizes();
  FillPipeThickness();
  FillBendLists();
  if (!e.Pipe().bend) {
    e.Pipe().piece1 = 1;
    e.Pipe().piece2 = 0;
  }
  FillCommon();
  BendControlsFollow();
  FinishOpening(diamLabel, diamCombo);
}

void TpipeOtvodDlg::FillPipeSizes() {
  CPipeOtvod& e = *pipe_;
  const int t = e.StandardTable();
  const bool byDy = t == CPipeBend::kTable3262;
  diamCombo->Items().Clear();
  float before = 0;
  for (const auto& row : ReadRealRows(e.PipeDb(t), e.PipeRelation(t), "", 4)) {
    const float v = row[byDy ? 0 : 1];
    if (v != before) diamCombo->Items().Add(DoubleToStr(v));
    before = v;
  }
  SelectTextOrFirst(*diamCombo, byDy ? e.Pipe().dy : e.Pipe().d);
}

void TpipeOtvodDlg::FillPipeThickness() {
  CPipeOtvod& e = *pipe_;
  const int t = e.StandardTable();
  const bool byDy = t == CPipeBend::kTable3262;
  const std::string condition = byDy ? platform::Sprintf("Dy = %g", double{e.Pipe().dy})
                                     : platform::Sprintf("Dn = %g", double{e.Pipe().d});
  thinkCombo->Items().Clear();
  for (const auto& row : ReadRealRows(e.PipeDb(t), e.PipeRelation(t), condition, 4))
    thinkCombo->Items().Add(DoubleToStr(row[2]));
  SelectTextOrFirst(*thinkCombo, e.Pipe().s);
}

void TpipeOtvodDlg::FillBendLists() {
  CPipeOtvod& e = *pipe_;
  OtvodParams& b = e.Rec().bend;
  // The bend record lies unaligned in the block: its fields go through copies.
  float dy = b.pass;
  FillDistinct(*otvodDiamCombo, Column(ReadRealRows(e.BendDb(), e.BendRelation(), "", 12), 0), dy);
  b.pass = dy;
  FillBendThickness();
}

void TpipeOtvodDlg::FillBendThickness() {
  CPipeOtvod& e = *pipe_;
  OtvodParams& b = e.Rec().bend;
  float s = b.s;
  FillDistinct(*otvodThicknessCombo,
               Column(ReadRealRows(e.BendDb(), e.BendRelation(), platform::Sprintf("Dy = %g", double{b.pass}), 12), 5),
               s);
  b.s = s;
}

bool TpipeOtvodDlg::FitPipe(float dy, float d, float s) {
  return Is3262() ? pipe_->FitPipeByDy(dy, s) : pipe_->FitPipeByDn(d, s);
}

bool TpipeOtvodDlg::FitPipe() {
  const PipeBendPipePart& p = pipe_->Pipe();
  return FitPipe(p.dy, p.d, p.s);
}

void TpipeOtvodDlg::PipeControlsFollow() {
  const PipeBendPipePart& p = pipe_->Pipe();
  const bool piece = p.piece1 || p.piece2;
  const int mode = pipe_->GetMode();
  EnableLabelled(piece, gostLabel, gostCombo);
  EnableLabelled(piece, linLabel, linEdit);
  EnableLabelled(piece, thinkLabel, thinkCombo);
  EnableLabelled(piece && mode != kModePipeDock && mode != kModePipePoints, diamLabel, diamCombo);
}

void TpipeOtvodDlg::BendControlsFollow() {
  const PipeBendPipePart& p = pipe_->Pipe();
  const bool bend = p.bend != 0;
  const bool points = pipe_->GetMode() == kModePipePoints;
  pCheckBoxPart1->SetEnabled(bend && !points);
  pCheckBoxPart2->SetEnabled(bend && !points);
  pEditLength2->SetEnabled(bend && p.piece2 && !points);
  for (auto [label, combo] : {std::pair{otvodGostLabel, otvodGostCombo}, std::pair{otvodDiamLabel, otvodDiamCombo},
                              std::pair{otvodThicknessLabel, otvodThicknessCombo}, std::pair{angleLabel, pOtvodAngleCombo}})
    EnableLabelled(bend, label, combo);
  if (bend && (pipe_->GetMode() == kModePipeDock || points)) EnableLabelled(false, otvodDiamLabel, otvodDiamCombo);
  if (bend && points) EnableLabelled(false, angleLabel, pOtvodAngleCombo);
}

bool TpipeOtvodDlg::Agrees() const { return pipe_->Rec().agreement != 0; }

int TpipeOtvodDlg::DisagreementQuestion() const { return ids::kPipeOtvodNoMatch; }

void TpipeOtvodDlg::GostChange(ui::TObject*) {
  if (updating) return;
  const std::string text = gostCombo->Text();
  if (text == pipe_->Standard()) return;
  const ui::TWaitCursor wait;
  const auto quiet = updating.Hold();
  pipe_->SetStandard(text);
  FitPipe();
  diamLabel->SetCaption(LoadLibStr(Is3262() ? ids::kPipeOtvodDyLabel : ids::kPipeOtvodDLabel));
  FillPipeSizes();
  FillPipeThickness();
  const PipeBendPipePart& p = pipe_->Pipe();
  pipe_->Rec().agreement = pipe_->FitBendToPipe(p.dy, p.d, p.s, Is3262()) ? 1 : 0;
  FillBendLists();
  const int mode = pipe_->GetMode();
  if (mode == kModePipeDock || mode == kModePipePoints) {
    EnableLabelled(true, diamLabel, diamCombo);
    if (p.bend) EnableLabelled(true, otvodDiamLabel, otvodDiamCombo);
  }
  UpdatePreview();
}

void TpipeOtvodDlg::SizeChange(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  PipeBendPipePart& p = pipe_->Pipe();
  (Is3262() ? p.dy : p.d) = ComboValue(*diamCombo);
  FitPipe();
  FillPipeThickness();
  pipe_->Rec().agreement = pipe_->FitBendToPipe(p.dy, p.d, p.s, Is3262()) ? 1 : 0;
  FillBendLists();
  UpdatePreview();
}

void TpipeOtvodDlg::ThicknessChange(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  PipeBendPipePart& p = pipe_->Pipe();
  p.s = ComboValue(*thinkCombo);
  FitPipe();
  (Is3262() ? p.dy : p.d) = ComboValue(*diamCombo);
  pipe_->FitBendToPipe(p.dy, p.d, p.s, Is3262());
  FillBendThickness();
  UpdatePreview();
}

void TpipeOtvodDlg::BendDyChange(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  OtvodParams& b = pipe_->Rec().bend;
  b.pass = ComboValue(*otvodDiamCombo);
  pipe_->FitBendToPipe(b.pass, b.di, b.s, true);
  pipe_->Rec().agreement = FitPipe(b.pass, b.di, b.s) ? 1 : 0;
  FillBendLists();
  FillPipeSizes();
  FillPipeThickness();
  UpdatePreview();
}

void TpipeOtvodDlg::BendThicknessChange(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  OtvodParams& b = pipe_->Rec().bend;
  b.s = ComboValue(*otvodThicknessCombo);
  pipe_->FitBendToPipe(b.pass, b.di, b.s, true);
  FitPipe(b.pass, b.di, b.s);
  FillPipeThickness();
  UpdatePreview();
}

void TpipeOtvodDlg::AngleChange(ui::TObject*) {
  if (updating) return;
  OtvodParams& b = pipe_->Rec().bend;
  b.angle = static_cast<int>(ComboValue(*pOtvodAngleCombo));
  // The row's three masses are the bend's at 90, 60 and 45 degrees: the bill weighs the chosen one.
  pipe_->SetBendMass(b.angle, b.m1, b.m2, b.m3);
  UpdatePreview();
}

bool RunPipeOtvodDialog(CPipeOtvod& copy) {
  TpipeOtvodDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
