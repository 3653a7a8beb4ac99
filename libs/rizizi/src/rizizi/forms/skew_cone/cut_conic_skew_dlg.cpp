/*
 * Edits a working copy of the development directly: a valid entry is stored in the copy as soon as
 * it changes. The constructor places the controls, binds the handlers and shows the copy's values
 * with the updating flag held, so its own changes are not taken for input. Afterwards a size
 * handler recomputes the rest when its edit has the focus, and the count and step edits work in
 * pairs where the focused one derives the other. CheckParams judges the copy, not the text in the
 * edits.
 */
#include "rizizi/forms/skew_cone/cut_conic_skew_dlg.h"

#include "rizizi/forms/form_controls.h"
#include "rizizi/forms/form_parts.h"
#include "rizizi/base/number_helpers.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

TCutConSkewDlg::TCutConSkewDlg(ui::TComponent* owner, CCutConicSkew* copy) : TConeForm(owner, copy) {
  // Held until the constructor returns. The change handlers test this flag first; without it,
  // showing one value could write back to the copy and recompute while other edits are still
  // unfilled.
  const auto quiet = updating.Hold();
  SetName("CutConSkewDlg");
  SetCaption("Патрубок конический тип 2");
  ui::TTabSheet* g = pTabSheet1;
  PlaceSizeRows(*this, g,
                {{&pEdit_d, "pEdit_d", "Диаметр D, мм", 0.0001, 100000, &Label_d, "Label_d"},
                 {&pEdit_A, "pEdit_A", "Угол A, гр", 0, 180, &Label_A, "Label_A"},
                 {&pEdit_H1, "pEdit_H1", "Высота H1, мм", 0.0001, 100000, &Label_H1, "Label_H1"},
                 {&pEdit_C, "pEdit_C", "Угол С, гр", 0, 90, &Label_C, "Label_C"},
                 {&pEdit_H2, "pEdit_H2", "Высота H2, мм", 0.0001, 100000, &Label_H2, "Label_H2"},
                 {&pEdit_ang_draw_start, "pEdit_ang_draw_start", "Угол стыка В, гр", 0, 360, nullptr, "Label1"}},
                8);
  RadioGroupPar = NewRadioGroup(this, g, "RadioGroupPar", "Способ построения",
                                {"по D, A, H1, H2", "по D, A, H1, C", "по D, A, H2, C"}, 8, 152, 185, 64);
  PlaceAccuracy(218, 40, 10, "Шаг, мм");
  PlaceDimsPage("CheckDim_On_Points");

  for (valvia::TValidEdit* e : {pEdit_d, pEdit_A, pEdit_H1, pEdit_C, pEdit_H2, pEdit_S}) {
    e->OnChange = ui::Bind(this, &TCutConSkewDlg::SizeChange);
  }
  for (valvia::TValidEdit* e : {pEdit_d, pEdit_A, pEdit_H1, pEdit_C, pEdit_H2, pEdit_ang_draw_start}) {
    e->OnEnter = ui::Bind(this, &TCutConSkewDlg::EditEnter);
  }
  // A click into the accuracy edits counts as entering D, as it always did.
  for (valvia::TValidEdit* e : {pEdit_Qn, pEdit_Qs}) e->OnClick = ui::Bind(this, &TCutConSkewDlg::EditEnter);
  pEdit_ang_draw_start->OnChange = ui::Bind(this, &TCutConSkewDlg::pEdit_ang_draw_startChange);
  RadioGroupPar->OnClick = ui::Bind(this, &TCutConSkewDlg::RadioGroupParClick);
  CurveDimsCheck->OnClick = ui::Bind(this, &TCutConSkewDlg::CheckDim_On_PointsClick);
  RadioGr_draw_dim_angle_step->OnClick = ui::Bind(this, &TCutConSkewDlg::RadioGr_draw_dim_angle_stepClick);
  pEdit_Sn->OnChange = ui::Bind(this, &TCutConSkewDlg::pEdit_SnChange);
  pEdit_Ss->OnChange = ui::Bind(this, &TCutConSkewDlg::pEdit_SsChange);
  pEdit_Sn_Bot->OnChange = ui::Bind(this, &TCutConSkewDlg::pEdit_Sn_BotChange);
  pEdit_Ss_Bot->OnChange = ui::Bind(this, &TCutConSkewDlg::pEdit_Ss_BotChange);
  pEdit_Qn->OnChange = ui::Bind(this, &TCutConSkewDlg::pEdit_QnChange);
  pEdit_Qs->OnChange = ui::Bind(this, &TCutConSkewDlg::pEdit_QsChange);
  Radio_Type_Draw_Dim->OnClick = ui::Bind(this, &TCutConSkewDlg::Radio_Type_Draw_DimClick);
  OnActivate = ui::Bind(this, &TCutConSkewDlg::Activate);

  CCutConicSkew& c = C();
  // Has to come before any value is shown, since it may replace the copy's thickness, density, k
  // and mode.
  TakeDefaultMaterial(c);
  pPageControl->SetActivePage(pTabSheet1);
  ShowMaterial(c.block.material);
  ShowSizes();
  ShowFloat(*this, pEdit_ang_draw_start, c.p.B);
  // A stored method beyond the three items is shown as the first one.
  RadioGroupPar->SetItemIndex(c.p.method <= 2 ? c.p.method : 0);
  ShowNumber(*this, pEdit_Qn, c.p.N);
  ShowFloat(*this, pEdit_Qs, c.p.buildStep);
  RadioGr_draw_dim_angle_step->SetItemIndex(c.p.alongX ? 1 : 0);
  CurveDimsCheck->SetChecked(c.p.curveDims != 0);
  ShowNumber(*this, pEdit_Sn, c.p.topCount);
  ShowNumber(*this, pEdit_Sn_Bot, c.p.bottomCount);
  Radio_Type_Draw_Dim->SetItemIndex(c.p.below ? 0 : 1);
  ShowWallSwitches(*this, c.p.wallShown, c.p.section);
  EnableByMethod();
  EnableDims(c.p.curveDims != 0, c.p.alongX != 0, false);
  pPreviewBox->Repaint();
  Recompute();
  ShowPicture();
}

void TCutConSkewDlg::ShowSizes(ui::TControl* typing) {
  const CCutConicSkew& c = *draft_;
  // The copy keeps half of angle A while the edit shows the whole: alpha 15 appears as 30, and
  // SizeChange halves it again on the way back.
  const std::pair<ui::TControl*, float> shown[] = {{pEdit_S, float{c.p.S}},  {pEdit_d, float{c.p.D}},
                                                   {pEdit_A, 2 * c.p.alpha}, {pEdit_H1, float{c.p.H1}},
                                                   {pEdit_C, float{c.p.C}},  {pEdit_H2, float{c.p.H2}}};
  for (const auto& [edit, value] : shown) {
    // The edit being typed in is left alone, as rewriting it would disturb the user's
    // half-finished text. With null, all six are rewritten.
    if (edit != typing) ShowFloat(*this, edit, value);
  }
}

void TCutConSkewDlg::ShowSteps() {
  ShowFloat(*this, pEdit_Ss, draft_->p.topStep);
  ShowFloat(*this, pEdit_Ss_Bot, draft_->p.bottomStep);
}

// Locks the one size that the chosen method does not take as input: method 0 works from H1 and H2
// and locks C, method 1 from H1 and C and locks H2, method 2 from H2 and C and locks H1. D and A
// stay open in all three.
void TCutConSkewDlg::EnableByMethod() {
  const int m = draft_->p.method;
  EnableEditControls(m != 0, Label_C, pEdit_C);
  EnableEditControls(m != 1, Label_H2, pEdit_H2);
  EnableEditControls(m != 2, Label_H1, pEdit_H1);
}

void TCutConSkewDlg::ShowPicture() {
  constexpr SkewSketches kSketches{ids::kPicSkewConeNoDims, ids::kPicSkewConeAxisAbove, ids::kPicSkewConeAxisBelow,
                                   ids::kPicSkewConeXAbove, ids::kPicSkewConeXBelow};
  const CCutConicSkew& c = *draft_;
  ShowSketch(kSketches, c.p.curveDims != 0, c.p.alongX != 0, c.p.below != 0);
}

void TCutConSkewDlg::Activate(ui::TObject* sender) {
  FormActivate(sender);
  ShowPicture();
}

void TCutConSkewDlg::EditEnter(ui::TObject* sender) {
  // A page switch can move the focus by itself. Such an entry must not replace the edit the user
  // really entered last.
  if (internalSwitch_) return;
  const valvia::TValidEdit* edits[] = {pEdit_d, pEdit_A, pEdit_H1, pEdit_C, pEdit_H2, pEdit_ang_draw_start};
  for (int i = 0; i < 6; ++i) {
    if (sender == edits[i]) lastEntered_ = i + 1;
  }
  if (sender == pEdit_Qn || sender == pEdit_Qs) lastEntered_ = 1;
}

void TCutConSkewDlg::FocusLastEntered() {
  valvia::TValidEdit* edits[] = {pEdit_d, pEdit_A, pEdit_H1, pEdit_C, pEdit_H2, pEdit_ang_draw_start};
  // The stored number is one above the array index, so 0 can mean that no edit has been entered
  // yet; 6 is the joint angle at index 5.
  if (lastEntered_ < 1 || lastEntered_ > 6) return;
  valvia::TValidEdit* e = edits[lastEntered_ - 1];
  // The remembered edit may since have been locked by EnableByMethod; the focus then stays where
  // it is.
  if (e->CanFocus()) e->SetFocus();
}

void TCutConSkewDlg::ShowPage(ui::TTabSheet* page) {
  // Sets the flag that EditEnter tests, not the updating flag that ShowPageQuietly holds, so the
  // change handlers stay active here.
  internalSwitch_ = true;
  pPageControl->SetActivePage(page);
  internalSwitch_ = false;
}

void TCutConSkewDlg::RadioGroupParClick(ui::TObject*) {
  TakeMethod(RadioGroupPar, internalSwitch_, FirstThreeMethods, SameItem);
}

void TCutConSkewDlg::SizeChange(ui::TObject* sender) {
  auto* edit = dynamic_cast<valvia::TValidEdit*>(sender);
  // While the text is not a valid number for the edit, the copy keeps its last valid value.
  if (updating || !edit || !edit->IsValid(false)) return;
  CCutConicSkew& c = C();
  const auto v = static_cast<float>(edit->Value());
  if (edit == pEdit_d) c.p.D = v;
  if (edit == pEdit_A) c.p.alpha = v / 2;
  if (edit == pEdit_H1) c.p.H1 = v;
  if (edit == pEdit_C) c.p.C = v;
  if (edit == pEdit_H2) c.p.H2 = v;
  if (edit == pEdit_S) c.SetThickness(v);
  // Only typing starts a recomputation. A value set by code arrives without the focus and is just
  // stored, which keeps the edits from triggering each other in turn. The edit is passed on so
  // that its own text can be spared.
  if (edit->Focused()) Recompute(edit);
}

void TCutConSkewDlg::pEdit_ang_draw_startChange(ui::TObject*) {
  if (updating || !pEdit_ang_draw_start->IsValid(false)) return;
  C().p.B = static_cast<float>(pEdit_ang_draw_start->Value());
  C().RecalcSteps();
  ShowSteps();
}

void TCutConSkewDlg::CheckDim_On_PointsClick(ui::TObject*) {
  if (updating) return;
  C().p.curveDims = CurveDimsCheck->Checked() ? 1 : 0;
  EnableDims(C().p.curveDims != 0, C().p.alongX != 0, false);
  ShowPicture();
}

void TCutConSkewDlg::RadioGr_draw_dim_angle_stepClick(ui::TObject*) {
  if (updating) return;
  // Stored before the calls below, because ShowPicture reads it and the length that the upper step
  // divides depends on it, as in pEdit_SnChange.
  C().p.alongX = RadioGr_draw_dim_angle_step->ItemIndex() == 1 ? 1 : 0;
  ShowPicture();
  C().RecalcSteps();
  ShowSteps();
  EnableEditControl(C().p.curveDims && C().p.alongX, pEdit_Ss);
}

void TCutConSkewDlg::pEdit_SnChange(ui::TObject*) {
  if (updating || !pEdit_Sn->IsValid(false)) return;
  CCutConicSkew& c = C();
  c.p.topCount = static_cast<std::int32_t>(pEdit_Sn->Value());
  // A count of 0 is stored but stops before the division, leaving the old step in place;
  // CheckParams later refuses counts below 2.
  if (!pEdit_Sn->Focused() || c.p.topCount == 0) return;
  // Along X the seam chord is divided, otherwise the length of the cut edge: a length of 300 with
  // a count of 12 gives a step of 25.
  c.p.topStep = static_cast<float>((c.p.alongX ? c.SeamChord() : c.CutEdgeLength()) / c.p.topCount);
  ShowSteps();
}

void TCutConSkewDlg::pEdit_SsChange(ui::TObject*) {
  if (updating || !pEdit_Ss->IsValid(false)) return;
  const double step = pEdit_Ss->Value();
  // Steps of 0.1 or less are ignored while typing, which bounds the count derived below. The
  // negated form also turns away a NaN.
  if (!(step > 0.1)) return;
  CCutConicSkew& c = C();
  c.p.topStep = static_cast<float>(step);
  if (!pEdit_Ss->Focused()) return;
  // The cast drops the fraction: a chord of 310 with a step of 25 is 12.4 and gives 12. The typed
  // step is kept as it is, so count times step may fall short of the chord.
  c.p.topCount = static_cast<std::int32_t>(c.SeamChord() / step);
  ShowNumber(*this, pEdit_Sn, c.p.topCount);
}

void TCutConSkewDlg::pEdit_Sn_BotChange(ui::TObject*) {
  if (updating || !pEdit_Sn_Bot->IsValid(false)) return;
  CCutConicSkew& c = C();
  c.p.bottomCount = static_cast<std::int32_t>(pEdit_Sn_Bot->Value());
  if (!pEdit_Sn_Bot->Focused() || c.p.bottomCount == 0) return;
  // The lower row divides the half chord of the base: 200 with a count of 8 gives 25.
  c.p.bottomStep = static_cast<float>(c.BaseHalfChord() / c.p.bottomCount);
  ShowSteps();
}

void TCutConSkewDlg::pEdit_Ss_BotChange(ui::TObject*) {
  if (updating || !pEdit_Ss_Bot->IsValid(false)) return;
  const double step = pEdit_Ss_Bot->Value();
  if (!(step > 0.1)) return;
  CCutConicSkew& c = C();
  c.p.bottomStep = static_cast<float>(step);
  if (!pEdit_Ss_Bot->Focused()) return;
  c.p.bottomCount = static_cast<std::int32_t>(c.BaseHalfChord() / step);
  ShowNumber(*this, pEdit_Sn_Bot, c.p.bottomCount);
}

void TCutConSkewDlg::pEdit_QnChange(ui::TObject*) {
  if (updating || !pEdit_Qn->IsValid(false)) return;
  CCutConicSkew& c = C();
  c.p.N = static_cast<std::int32_t>(pEdit_Qn->Value());
  if (!pEdit_Qn->Focused()) return;
  // The build step spans twice the seam chord: a chord of 300 with N of 24 gives 600 / 24 = 25. An
  // N of 0 is divided as 1, so the step becomes the full 600.
  c.p.buildStep = static_cast<float>(2 * c.SeamChord() / (c.p.N == 0 ? 1 : c.p.N));
  ShowFloat(*this, pEdit_Qs, c.p.buildStep);
}

void TCutConSkewDlg::pEdit_QsChange(ui::TObject*) {
  if (updating || !pEdit_Qs->IsValid(false)) return;
  CCutConicSkew& c = C();
  c.p.buildStep = static_cast<float>(pEdit_Qs->Value());
  if (!pEdit_Qs->Focused()) return;
  // The reverse of pEdit_QnChange, with the fraction dropped: 600 at a step of 25 gives 24, at a
  // step of 35 it gives 17. A step of 0 counts as 1.
  c.p.N = static_cast<std::int32_t>(2 * c.SeamChord() / (c.p.buildStep == 0 ? 1 : c.p.buildStep));
  ShowNumber(*this, pEdit_Qn, c.p.N);
}

void TCutConSkewDlg::Radio_Type_Draw_DimClick(ui::TObject*) {
  if (updating) return;
  // Item 0 stands for below, the same mapping the constructor uses to show the flag.
  C().p.below = Radio_Type_Draw_Dim->ItemIndex() == 0 ? 1 : 0;
  ShowPicture();
}

void TCutConSkewDlg::pMaterialChange(ui::TObject* sender) {
  // The base handler runs even while updating is set; only the recomputation is held back.
  TBaseDlg::pMaterialChange(sender);
  if (updating) return;
  Recompute();
}

bool TCutConSkewDlg::CheckParams() {
  const CCutConicSkew& c = *draft_;
  // Stays 0 while every size passes. The tests form a chain, so the message names just the first
  // size that fails, and their negated form refuses a NaN as well.
  int name = 0;
  if (!(c.p.D >= 0))
    name = ids::kConeSizeD;
  else if (!(c.p.alpha > 0))
    name = ids::kConeSizeA;
  else if (!(c.p.H1 > 0))
    name = ids::kConeSizeH1;
  else if (!(c.p.H2 > 0))
    name = ids::kConeSizeH2;
  else if (!(c.p.C > 0))
    name = ids::kConeSizeC;
  if (name) {
    ShowPage(pTabSheet1);
    FocusLastEntered();
    WarnNotPositive(name);
    return false;
  }
  if (c.p.topCount < 2 || c.p.bottomCount < 2) {
    ShowPage(pTabSheet3);
    WarnById(ids::kTooFewDimensionSteps);
    return false;
  }
  // Reached only once the single sizes and both counts have passed, so the fit is tested on values
  // that make sense by themselves.
  if (!SkewCutFits(c.Cone(), c.p.S, c.K(), c.p.outerDiameter != 0)) {
    FocusLastEntered();
    ShowPage(pTabSheet1);
    WarnById(ids::kCannotBuild);
    return false;
  }
  return true;
}

void TCutConSkewDlg::pButtonHelpClick(ui::TObject*) { ShowHelpTopic(100, 110, 120); }

bool ShowCutConSkewDlg(CCutConicSkew& copy) { return ShowFormOn<TCutConSkewDlg>(copy); }

}  // namespace rizizi
