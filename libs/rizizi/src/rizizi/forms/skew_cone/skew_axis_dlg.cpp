/*
 * Edits a working copy of the development in place, with the dimension steps kept in line with its
 * measured lengths. The constructor fills the controls while loading_ is set, then measures the
 * pattern once and opens the handlers. From then on a valid entry is stored, and RecalcDimSteps
 * divides the measured lengths by the counts to renew both steps. Offset and angle C derive each
 * other, as do counts and steps; in each pair only the edit with the focus drives, so a value
 * shown by code does not bounce back.
 */
#include "rizizi/forms/skew_cone/skew_axis_dlg.h"

#include <cmath>

#include "rizizi/forms/form_controls.h"
#include "rizizi/forms/form_parts.h"
#include "hostapi/geometry.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

TCutConSkewAxisDlg::TCutConSkewAxisDlg(ui::TComponent* owner, CCutConSkewAxis* copy)
    : TDraftForm(owner, copy) {
  // The size and count handlers of this form test loading_, not updating. It must stay set until
  // the last value is shown, or a partly filled form would write into the copy.
  loading_ = true;
  SetName("CutConSkewAxisDlg");
  SetCaption("Патрубок конический тип 3");
  ui::TTabSheet* g = pTabSheet1;
  PlaceSizeRows(*this, g,
                {{&pEdit_dm, "pEdit_dm", "Диаметр d, мм", 0.0001, 100000, nullptr, "Label_dm"},
                 {&pEdit_D, "pEdit_D", "Диаметр D, мм", 0.0001, 100000, nullptr, "Label_D"},
                 {&pEdit_H, "pEdit_H", "Высота H, мм", 0.0001, 100000, nullptr, "Label_H"},
                 {&pEdit_Delta, "pEdit_Delta", "Смещение X, мм", 0, 100000, nullptr, "Label_Delta"},
                 {&pEdit_C, "pEdit_C", "Угол C, гр", 0, 90, nullptr, "Label_C"},
                 {&pEdit_ang_draw_start, "pEdit_ang_draw_start", "Угол стыка В, гр", 0, 360, nullptr, "pLabel_B"}},
                8);
  PlaceAccuracy(156, 64, 20, "Шаг, гр");
  // The angular step is derived from the count and is never typed in.
  pEdit_Qs->SetReadOnly(true);
  PlaceDimsPage("CheckDraw_Dim");

  for (valvia::TValidEdit* e : {pEdit_D, pEdit_dm, pEdit_S})
    e->OnChange = ui::Bind(this, &TCutConSkewAxisDlg::SizeChange);
  pEdit_H->OnChange = ui::Bind(this, &TCutConSkewAxisDlg::pEdit_HChange);
  pEdit_Delta->OnChange = ui::Bind(this, &TCutConSkewAxisDlg::pEdit_DeltaChange);
  pEdit_C->OnChange = ui::Bind(this, &TCutConSkewAxisDlg::pEdit_CChange);
  pEdit_ang_draw_start->OnChange = ui::Bind(this, &TCutConSkewAxisDlg::pEdit_ang_draw_startChange);
  pEdit_Qn->OnChange = ui::Bind(this, &TCutConSkewAxisDlg::pEdit_QnChange);
  pEdit_Sn->OnChange = ui::Bind(this, &TCutConSkewAxisDlg::pEdit_SnChange);
  pEdit_Ss->OnChange = ui::Bind(this, &TCutConSkewAxisDlg::pEdit_SsChange);
  pEdit_Sn_Bot->OnChange = ui::Bind(this, &TCutConSkewAxisDlg::pEdit_Sn_BotChange);
  pEdit_Ss_Bot->OnChange = ui::Bind(this, &TCutConSkewAxisDlg::pEdit_Ss_BotChange);
  RadioGr_draw_dim_angle_step->OnClick = ui::Bind(this, &TCutConSkewAxisDlg::RadioGr_draw_dim_angle_stepClick);
  Radio_Type_Draw_Dim->OnClick = ui::Bind(this, &TCutConSkewAxisDlg::Radio_Type_Draw_DimClick);
  CurveDimsCheck->OnClick = ui::Bind(this, &TCutConSkewAxisDlg::CheckDraw_DimClick);
  OnActivate = ui::Bind(this, &TCutConSkewAxisDlg::Activate);

  CCutConSkewAxis& c = C();
  // Comes before the values are shown, as it may replace the thickness that pEdit_S displays.
  TakeDefaultMaterial(c);
  pPageControl->SetActivePage(pTabSheet1);
  ShowMaterial(c.block.material);
  const std::pair<valvia::TValidEdit*, float> shown[] = {{pEdit_S, float{c.p.S}},
                                                         {pEdit_D, float{c.p.D}},
                                                         {pEdit_dm, float{c.p.d}},
                                                         {pEdit_H, float{c.p.H}},
                                                         {pEdit_Delta, float{c.p.X}},
                                                         {pEdit_C, float{c.p.C}},
                                                         {pEdit_ang_draw_start, float{c.p.B}}};
  for (const auto& [edit, value] : shown) ShowFloat(*this, edit, value);
  ShowNumber(*this, pEdit_Qn, c.p.N);
  // A full turn divided by the count: N of 24 shows 15. An N of 0 is divided as 1 and shows 360.
  ShowNumber(*this, pEdit_Qs, 360.0 / (c.p.N == 0 ? 1 : c.p.N));
  EnableEditControl(false, pEdit_Qs);
  CurveDimsCheck->SetChecked(c.p.curveDims != 0);
  UpdateDimControls();
  RadioGr_draw_dim_angle_step->SetItemIndex(c.p.alongX ? 1 : 0);
  ShowNumber(*this, pEdit_Sn, c.p.topCount);
  ShowFloat(*this, pEdit_Ss, c.p.topStep);
  ShowNumber(*this, pEdit_Sn_Bot, c.p.bottomCount);
  ShowFloat(*this, pEdit_Ss_Bot, c.p.bottomStep);
  Radio_Type_Draw_Dim->SetItemIndex(c.p.below ? 0 : 1);
  ShowWallSwitches(*this, c.p.wallShown, c.p.section);
  pPreviewBox->Repaint();
  // Replaces the stored steps shown just above with ones measured from the present sizes. It
  // writes to the step edits, so it runs before loading_ is cleared.
  RecalcDimSteps();
  loading_ = false;
}

// Kinds 0 and 1 give the upper and lower lengths along X, kinds 2 and 3 the upper and lower
// lengths for the other way of dimensioning.
double TCutConSkewAxisDlg::MeasureDevelopment(int kind) const { return draft_->Measure(kind); }

// Keeps the counts and renews the steps, in the copy as well as in the edits: a measured 600 with
// a count of 12 gives 50. A count of 0 is divided as 1, so the step becomes the whole length.
void TCutConSkewAxisDlg::RecalcDimSteps() {
  CCutConSkewAxis& c = C();
  const bool x = c.p.alongX != 0;
  c.p.topStep = static_cast<float>(MeasureDevelopment(x ? 0 : 2) / (c.p.topCount == 0 ? 1 : c.p.topCount));
  c.p.bottomStep = static_cast<float>(MeasureDevelopment(x ? 1 : 3) / (c.p.bottomCount == 0 ? 1 : c.p.bottomCount));
  ShowFloat(*this, pEdit_Ss, c.p.topStep);
  ShowFloat(*this, pEdit_Ss_Bot, c.p.bottomStep);
}

// Shows the same quotients as RecalcDimSteps without storing them, and also decides whether the
// steps can be typed: only along X and with the curve dimensions on.
void TCutConSkewAxisDlg::UpdateStepEdits() {
  const CCutConSkewAxis& c = *draft_;
  const bool x = c.p.alongX != 0;
  ShowNumber(*this, pEdit_Ss, MeasureDevelopment(x ? 0 : 2) / (c.p.topCount == 0 ? 1 : c.p.topCount));
  ShowNumber(*this, pEdit_Ss_Bot, MeasureDevelopment(x ? 1 : 3) / (c.p.bottomCount == 0 ? 1 : c.p.bottomCount));
  const bool editable = x && c.p.curveDims;
  EnableEditControl(editable, pEdit_Ss);
  EnableEditControl(editable, pEdit_Ss_Bot);
}

void TCutConSkewAxisDlg::UpdateDimControls() { EnableDims(draft_->p.curveDims != 0, draft_->p.alongX != 0, true); }

void TCutConSkewAxisDlg::ShowSettingsSketch() {
  constexpr SkewSketches kSketches{ids::kPicSkewAxisNoDims, ids::kPicSkewAxisAxisAbove, ids::kPicSkewAxisAxisBelow,
                                   ids::kPicSkewAxisXAbove, ids::kPicSkewAxisXBelow};
  const CCutConSkewAxis& c = *draft_;
  ShowSketch(kSketches, c.p.curveDims != 0, c.p.alongX != 0, c.p.below != 0);
}

void TCutConSkewAxisDlg::Activate(ui::TObject* sender) {
  FormActivate(sender);
  ShowSettingsSketch();
}

void TCutConSkewAxisDlg::SizeChange(ui::TObject* sender) {
  auto* edit = dynamic_cast<valvia::TValidEdit*>(sender);
  // An entry out of range leaves the copy's last good value in force.
  if (loading_ || !edit || !InRange(edit)) return;
  CCutConSkewAxis& c = C();
  const auto v = static_cast<float>(edit->Value());
  if (edit == pEdit_D) c.p.D = v;
  if (edit == pEdit_dm) c.p.d = v;
  if (edit == pEdit_S) {
    c.p.S = v;
    // The thickness is held twice, in the parameters and in the material, and both have to change
    // together.
    c.block.material.thickness = v;
  }
  if (edit->Focused()) RecalcDimSteps();
}

// LookupMaterial calls this after filling the edits. The thickness is read from its edit here, so
// the copy has it even if the change handler did not store it.
void TCutConSkewAxisDlg::MaterialChosen() {
  if (InRange(pEdit_S)) {
    C().p.S = static_cast<float>(pEdit_S->Value());
    C().block.material.thickness = C().p.S;
  }
  RecalcDimSteps();
}

void TCutConSkewAxisDlg::pEdit_HChange(ui::TObject*) {
  if (loading_ || !InRange(pEdit_H)) return;
  C().p.H = static_cast<float>(pEdit_H->Value());
  RecalcDimSteps();
}

void TCutConSkewAxisDlg::pEdit_DeltaChange(ui::TObject*) {
  if (loading_ || !InRange(pEdit_Delta)) return;
  CCutConSkewAxis& c = C();
  c.p.X = static_cast<float>(pEdit_Delta->Value());
  // When pEdit_CChange shows a new offset, this edit has no focus: the value is stored, and the
  // angle being typed is not recalculated from it.
  if (!pEdit_Delta->Focused()) return;
  // The angle follows from height and offset: H 100 and X 100 give 45 degrees. An offset under
  // 0.0001 is taken as none and gives 90, which also avoids dividing by zero.
  c.p.C = static_cast<float>(std::fabs(c.p.X) >= 0.0001 ? dt::AtanD(c.p.H / c.p.X) : 90.0);
  ShowFloat(*this, pEdit_C, c.p.C);
  RecalcDimSteps();
}

void TCutConSkewAxisDlg::pEdit_CChange(ui::TObject*) {
  if (loading_ || !InRange(pEdit_C)) return;
  CCutConSkewAxis& c = C();
  c.p.C = static_cast<float>(pEdit_C->Value());
  // An angle of 0 is stored but leaves the offset alone, since no finite offset matches it.
  if (!pEdit_C->Focused() || c.p.C == 0) return;
  const double t = dt::TanD(c.p.C);
  // The inverse of the step in pEdit_DeltaChange: H 100 at 45 degrees gives X 100. A zero tangent
  // is replaced by 1 to keep the division defined.
  c.p.X = static_cast<float>(c.p.H / (t == 0 ? 1 : t));
  ShowFloat(*this, pEdit_Delta, c.p.X);
  RecalcDimSteps();
}

void TCutConSkewAxisDlg::pEdit_ang_draw_startChange(ui::TObject*) {
  if (loading_ || !InRange(pEdit_ang_draw_start)) return;
  C().p.B = static_cast<float>(pEdit_ang_draw_start->Value());
  RecalcDimSteps();
}

void TCutConSkewAxisDlg::pEdit_QnChange(ui::TObject*) {
  if (loading_ || !InRange(pEdit_Qn)) return;
  CCutConSkewAxis& c = C();
  c.p.N = static_cast<std::int32_t>(pEdit_Qn->Value());
  // The angular step changes only when the count is typed, while the dimension steps below are
  // renewed for a count set by code too.
  if (pEdit_Qn->Focused()) {
    c.p.stepAngle = static_cast<float>(360.0 / (c.p.N == 0 ? 1 : c.p.N));
    ShowFloat(*this, pEdit_Qs, c.p.stepAngle);
  }
  RecalcDimSteps();
}

void TCutConSkewAxisDlg::pEdit_SnChange(ui::TObject*) {
  if (loading_ || !InRange(pEdit_Sn)) return;
  CCutConSkewAxis& c = C();
  c.p.topCount = static_cast<std::int32_t>(pEdit_Sn->Value());
  // A count of 0 is kept in the copy but never divides; the former step stays until another count
  // is typed.
  if (!pEdit_Sn->Focused() || c.p.topCount == 0) return;
  c.p.topStep = static_cast<float>(MeasureDevelopment(c.p.alongX ? 0 : 2) / c.p.topCount);
  ShowFloat(*this, pEdit_Ss, c.p.topStep);
}

void TCutConSkewAxisDlg::pEdit_SsChange(ui::TObject*) {
  if (loading_ || !InRange(pEdit_Ss)) return;
  const double step = pEdit_Ss->Value();
  // The edit's own increment is the limit, and a step must be above it. Smaller values, as met
  // halfway through typing, would give needlessly huge counts.
  if (!(step > pEdit_Ss->Increment())) return;
  CCutConSkewAxis& c = C();
  c.p.topStep = static_cast<float>(step);
  if (!pEdit_Ss->Focused()) return;
  // Kind 0 is the length along X, the mode in which UpdateStepEdits leaves this edit open. The
  // fraction is dropped: 610 at a step of 50 gives 12.
  c.p.topCount = static_cast<std::int32_t>(MeasureDevelopment(0) / step);
  ShowNumber(*this, pEdit_Sn, c.p.topCount);
}

void TCutConSkewAxisDlg::pEdit_Sn_BotChange(ui::TObject*) {
  if (loading_ || !InRange(pEdit_Sn_Bot)) return;
  CCutConSkewAxis& c = C();
  c.p.bottomCount = static_cast<std::int32_t>(pEdit_Sn_Bot->Value());
  if (!pEdit_Sn_Bot->Focused() || c.p.bottomCount == 0) return;
  // Mirrors the upper row with the lower lengths, kind 1 along X and kind 3 otherwise.
  c.p.bottomStep = static_cast<float>(MeasureDevelopment(c.p.alongX ? 1 : 3) / c.p.bottomCount);
  ShowFloat(*this, pEdit_Ss_Bot, c.p.bottomStep);
}

void TCutConSkewAxisDlg::pEdit_Ss_BotChange(ui::TObject*) {
  if (loading_ || !InRange(pEdit_Ss_Bot)) return;
  const double step = pEdit_Ss_Bot->Value();
  if (!(step > pEdit_Ss_Bot->Increment())) return;
  CCutConSkewAxis& c = C();
  c.p.bottomStep = static_cast<float>(step);
  if (!pEdit_Ss_Bot->Focused()) return;
  // As for the upper step, the count is cut to a whole number and the typed step is not adjusted
  // to it.
  c.p.bottomCount = static_cast<std::int32_t>(MeasureDevelopment(1) / step);
  ShowNumber(*this, pEdit_Sn_Bot, c.p.bottomCount);
}

void TCutConSkewAxisDlg::RadioGr_draw_dim_angle_stepClick(ui::TObject*) {
  if (loading_) return;
  CCutConSkewAxis& c = C();
  c.p.alongX = RadioGr_draw_dim_angle_step->ItemIndex() != 0 ? 1 : 0;
  ShowSettingsSketch();
  // Needed besides the recalculation that follows, because only this call locks or frees the two
  // step edits for the new mode.
  UpdateStepEdits();
  // The steps shown are the steps drawn.
  RecalcDimSteps();
}

void TCutConSkewAxisDlg::Radio_Type_Draw_DimClick(ui::TObject*) {
  // Needs no loading_ test: the constructor selects the item from this same flag, so a click
  // raised by that would store an equivalent value.
  C().p.below = Radio_Type_Draw_Dim->ItemIndex() == 0 ? 1 : 0;
  ShowSettingsSketch();
}

void TCutConSkewAxisDlg::CheckDraw_DimClick(ui::TObject*) {
  C().p.curveDims = CurveDimsCheck->Checked() ? 1 : 0;
  UpdateDimControls();
  ShowSettingsSketch();
}

void TCutConSkewAxisDlg::pEdit_kxChange(ui::TObject* sender) {
  // A k out of range is dropped before the base handler sees it.
  if (!InRange(pEdit_kx)) return;
  TBaseDlg::pEdit_kxChange(sender);
  if (!loading_) RecalcDimSteps();
}

void TCutConSkewAxisDlg::pRadioButton_k05Click(ui::TObject* sender) {
  // The base handler goes first, so that the steps are measured with whatever it has changed.
  TBaseDlg::pRadioButton_k05Click(sender);
  if (!loading_) RecalcDimSteps();
}

void TCutConSkewAxisDlg::pMaterialChange(ui::TObject* sender) {
  TBaseDlg::pMaterialChange(sender);
  RecalcDimSteps();
}

bool TCutConSkewAxisDlg::CheckParams() {
  const CCutConSkewAxis& c = *draft_;
  // Beyond the form's own limits: a pattern whose triangulation does not close is refused too.
  if (c.p.d / 2 < c.p.S || c.p.d >= c.p.D || !c.Pattern().built) {
    pPageControl->SetActivePage(pTabSheet1);
    WarnById(ids::kCannotBuild);
    return false;
  }
  // Both rows need at least two steps; otherwise the page with the counts is brought up along with
  // the warning.
  if (c.p.topCount > 1 && c.p.bottomCount > 1) return true;
  pPageControl->SetActivePage(pTabSheet3);
  WarnById(ids::kTooFewDimensionSteps);
  return false;
}

void TCutConSkewAxisDlg::pButtonHelpClick(ui::TObject*) { ShowHelpTopic(130, 140, 150); }

bool ShowCutConSkewAxisDlg(CCutConSkewAxis& copy) { return ShowFormOn<TCutConSkewAxisDlg>(copy); }

}  // namespace rizizi
