/*
 * Edits the parameters of a compound elbow in place and draws its three parts, each in a document
 * of its own. Edit handlers copy valid input straight into the elbow, at the index P() gives for
 * settings kept per part, while the Show and Update methods carry values back into the controls.
 * Code that fills controls holds `updating`, and the edit handlers return while it is held.
 * Choosing a detail in the list reloads the per-part controls, and OK takes details 1 to 3 through
 * that same path, applying each in turn.
 */
#include "rizizi/forms/elbow/lead_cons_dlg.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "rizizi/forms/form_controls.h"
#include "rizizi/forms/form_parts.h"
#include "hostapi/dialogs.h"
#include "rizizi/base/lib_strings.h"
#include "rizizi/base/lib_texts.h"
#include "rizizi/base/number_helpers.h"
#include "rizizi/base/part_view_cleanup.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

TLeadingConsistDlg::TLeadingConsistDlg(ui::TComponent* owner, CLeadCons* copy)
    : TBaseDlg(owner, copy), elbow_(copy), documents_(*copy, 3, PartDocuments::NewSheet::kLikeCommand) {
  // Held to the end of the constructor, so the SetText and SetChecked calls below do not run the
  // handlers bound further down and write half-loaded values back into the elbow.
  const auto quiet = updating.Hold();
  SetName("LeadingConsistDlg");
  SetCaption("Отвод составной");
  // Room below the pages for the list of details.
  SetClientHeight(345);
  for (ui::TButton* b : {pButtonOk, pButtonApply, pButtonCancel, pButtonHelp}) b->SetTop(312);

  ui::TTabSheet* g = pTabSheet1;
  PlaceSizeRows(*this, g,
                {{&pEdit_D, "pEdit_D", "Диаметр D, мм", 0.0001, 100000},
                 {&pEdit_R, "pEdit_R", "Радиус R, мм", 0.0001, 100000},
                 {&pEdit_A, "pEdit_A", "Угол A, гр", 0.001, 180},
                 {&pEdit_L1, "pEdit_L1", "Размер L1, мм", 0, 100000},
                 {&pEdit_L2, "pEdit_L2", "Размер L2, мм", 0, 100000},
                 {&pEdit_CountSec, "pEdit_CountSec", "Кол-во секторов, поз.3...", 1, 20, nullptr, nullptr, 1, true},
                 {&pEdit_B, "pEdit_B", "Угол стыка B, гр", 0, 360}},
                8);
  pGroupBox_Q = ui::NewControl<ui::TGroupBox>(this, g, "pGroupBox_Q", "Точность построения", {8, 180, 190, 56});
  // ArrangeForm later puts controls whose tops differ by less than 10 into one row, so a label at
  // 16 joins the edit at 12, while the pair at 36 and 40 starts the next row. Keep such offsets
  // when adding controls.
  NewLabel(this, pGroupBox_Q, "pLabel_Qn", "Количество шагов", 8, 16);
  pEdit_Qn = NewValidEdit(this, pGroupBox_Q, "pEdit_Qn", 104, 12, 10, 1000, 1, true);
  NewLabel(this, pGroupBox_Q, "pLabel_Qs", "Шаг, гр", 8, 40)->SetVisible(false);
  pEdit_Qs = NewValidEdit(this, pGroupBox_Q, "pEdit_Qs", 104, 36, 0, 360, 0.1);
  pEdit_Qs->SetVisible(false);
  pEdit_Qs->SetEnabled(false);

  ui::TTabSheet* o = pTabSheet3;
  CheckDraw_Dim = ui::NewControl<ui::TCheckBox>(this, o, "CheckDraw_Dim", "Образмеривать кривые", {8, 92, 185, 17});
  pGroupBox_S = ui::NewControl<ui::TGroupBox>(this, o, "pGroupBox_S", "Количество размеров", {8, 112, 185, 60});
  pLabel_Sn = NewLabel(this, pGroupBox_S, "pLabel_Sn", "Количество шагов", 8, 16);
  pEdit_Sn = NewValidEdit(this, pGroupBox_S, "pEdit_Sn", 100, 12, 2, 1000, 1, true);
  pLabel_Ss = NewLabel(this, pGroupBox_S, "pLabel_Ss", "Шаг, мм", 8, 40);
  pEdit_Ss = NewValidEdit(this, pGroupBox_S, "pEdit_Ss", 100, 36, 0.001, 10000, 0.1);
  pGroupBox_Dims = ui::NewControl<ui::TGroupBox>(this, o, "pGroupBox_Dims", "Размеры", {8, 176, 185, 56});
  pRadioButton_draw_dim1 = ui::NewControl<ui::TRadioButton>(this, pGroupBox_Dims, "pRadioButton_draw_dim1",
                                                            "между линиями контура", {8, 16, 170, 17});
  pRadioButton_draw_dim2 = ui::NewControl<ui::TRadioButton>(this, pGroupBox_Dims, "pRadioButton_draw_dim2",
                                                            "от вспомогательной линии", {8, 34, 170, 17});
  pLabel_TypeDetail = NewLabel(this, this, "pLabel_TypeDetail", "Текущая деталь", 8, 286);
  pTypeDetail = ui::NewControl<ui::TComboBox>(this, this, "pTypeDetail", nullptr, {110, 282, 200, 21});
  pTypeDetail->SetStyle(ui::csDropDownList);
  pMaterialAllDet->SetVisible(true);

  pTypeDetail->OnChange = ui::Bind(this, &TLeadingConsistDlg::pTypeDetailChange);
  for (valvia::TValidEdit* e : {pEdit_D, pEdit_R, pEdit_A, pEdit_L1, pEdit_L2}) {
    e->OnChange = ui::Bind(this, &TLeadingConsistDlg::GeometryChange);
  }
  pEdit_CountSec->OnChange = ui::Bind(this, &TLeadingConsistDlg::pEdit_CountSecChange);
  pEdit_B->OnChange = ui::Bind(this, &TLeadingConsistDlg::pEdit_BChange);
  pEdit_Qn->OnChange = ui::Bind(this, &TLeadingConsistDlg::pEdit_QnChange);
  pEdit_S->OnChange = ui::Bind(this, &TLeadingConsistDlg::pEdit_SChange);
  pEdit_Sn->OnChange = ui::Bind(this, &TLeadingConsistDlg::pEdit_SnChange);
  pEdit_Ss->OnChange = ui::Bind(this, &TLeadingConsistDlg::pEdit_SsChange);
  pMaterialAllDet->OnClick = ui::Bind(this, &TLeadingConsistDlg::pMaterialAllDetClick);
  CheckDraw_Dim->OnClick = ui::Bind(this, &TLeadingConsistDlg::CheckDraw_DimClick);
  pRadioButton_draw_dim1->OnClick = ui::Bind(this, &TLeadingConsistDlg::pRadioButton_draw_dim1Click);
  // Both radio buttons share one handler, which reads the state of the first.
  pRadioButton_draw_dim2->OnClick = ui::Bind(this, &TLeadingConsistDlg::pRadioButton_draw_dim1Click);
  pButtonApply->OnClick = ui::Bind(this, &TLeadingConsistDlg::OnClickApply);
  pButtonOk->OnClick = ui::Bind(this, &TLeadingConsistDlg::pButtonOkClick);
  pButtonCancel->OnClick = ui::Bind(this, &TLeadingConsistDlg::OnClickCancel);
  OnCloseQuery = ui::Bind(this, &TLeadingConsistDlg::FormCloseQuery);
  OnActivate = ui::Bind(this, &TLeadingConsistDlg::FormActivate);

  // The documents of parts 1 and 2 are created when a part is first drawn, not here: a form that is
  // cancelled leaves no empty sheet behind.
  CLeadCons& e = E();
  FillDetailList();
  // The form opens on the whole elbow whatever detail was stored; ShowDetail below reads this
  // field.
  e.p.detail = 0;
  // With a default material in use, its thickness, density, k and mode replace the stored values
  // of all three parts before the controls are filled.
  if (e.block.defaultInUse) {
    const MaterialPart& def = e.block.defaults;
    for (int i = 0; i < 3; ++i) {
      e.p.S[i] = def.thickness;
      e.p.density[i] = def.density;
      e.p.k[i] = def.k;
      e.p.mode[i] = def.mode;
    }
  }
  pEdit_S->SetText(NumberText(e.p.S[0]));
  pEdit_D->SetText(NumberText(e.p.D));
  pEdit_R->SetText(NumberText(e.p.R));
  pEdit_A->SetText(NumberText(e.p.A));
  pEdit_L1->SetText(NumberText(e.p.L1));
  pEdit_L2->SetText(NumberText(e.p.L2));
  pEdit_CountSec->SetText(NumberText(e.p.n));
  pMaterialAllDet->SetChecked(e.p.sameMaterial != 0);
  pPageControl->SetActivePage(pTabSheet1);
  ShowDetail();
  UpdateDimStep();
}

// The item order is the meaning of e.p.detail: 0 whole elbow, 1 and 2 the half sectors, 3 the
// sector. ShowDetail, UpdateSketch and the loop in pButtonOkClick depend on these numbers.
void TLeadingConsistDlg::FillDetailList() {
  pTypeDetail->Clear();
  for (int id : {ids::kElbowWhole, ids::kElbowHalfSector1, ids::kElbowHalfSector2})
    pTypeDetail->Items().Add(LoadLibString(id));
  pTypeDetail->Items().Add(platform::Sprintf(LoadLibString(ids::kElbowSector).c_str(), 3));
  pTypeDetail->SetItemIndex(0);
}

// Besides filling the two check boxes this enforces a rule on the data: a part without its wall
// shown has no section. Hiding the wall sets section to 0, and showing it again does not bring the
// section back.
void TLeadingConsistDlg::ShowWallSwitches() {
  const CLeadCons& e = *elbow_;
  const int p = P();
  const auto quiet = updating.Hold();
  HiddenLinesCheckBox->SetChecked(e.p.wallShown[p] != 0);
  if (!e.p.wallShown[p]) E().p.section[p] = 0;
  CutCheckBox->SetEnabled(e.p.wallShown[p] != 0);
  CutCheckBox->SetChecked(e.p.section[p] != 0);
}

// Loads the controls from the elbow for the current detail and decides which pages and edits are
// available. The hold keeps the handlers from storing the values being shown.
void TLeadingConsistDlg::ShowDetail() {
  CLeadCons& e = E();
  const int d = e.p.detail, p = P();
  const auto quiet = updating.Hold();
  // With one material for all parts the material page belongs to the whole elbow alone; with
  // separate materials every detail has it. The page of dimensions is the reverse case: it is
  // hidden for the whole elbow.
  pTabSheet2->SetTabVisible(d == 0 || !e.p.sameMaterial);
  pTabSheet3->SetTabVisible(d != 0);
  UpdateMaterialTab();
  pMaterialAllDet->SetVisible(d == 0);
  pEdit_B->SetText(NumberText(e.p.B[p]));
  pEdit_Qn->SetText(NumberText(e.p.Qn[p]));
  EnableEditControl(d != 0, pEdit_B);
  // Each size is editable for the whole elbow and for the one detail it concerns: L1 for half
  // sector 1, L2 for half sector 2, the sector count for the sector.
  EnableEditControl(d == 0 || d == 1, pEdit_L1);
  EnableEditControl(d == 0 || d == 2, pEdit_L2);
  EnableEditControl(d == 0 || d == 3, pEdit_CountSec);
  pEdit_S->SetText(NumberText(e.p.S[p]));
  pRadioButton_k05->SetChecked(e.p.mode[p] == kModeMiddleLine);
  pRadioButton_k1020->SetChecked(e.p.mode[p] == kModeAutoK);
  pRadioButton_kx->SetChecked(e.p.mode[p] == kModeUserK);
  pEdit_g->SetText(NumberText(e.p.density[p]));
  pEdit_kx->SetText(NumberText(e.p.k[p]));
  EnableEditControl(e.p.mode[p] == kModeUserK, pEdit_kx);
  CheckDraw_Dim->SetChecked(e.p.curveDims[p] != 0);
  pEdit_Sn->SetText(NumberText(e.p.Sn[p]));
  pEdit_Ss->SetText(NumberText(e.p.Ss[p]));
  UpdateDimControls();
  pGroupBox_Dims->SetVisible(p != 2);
  pRadioButton_draw_dim1->SetChecked(e.p.dimBase[p] == 1);
  pRadioButton_draw_dim2->SetChecked(e.p.dimBase[p] != 1);
}

// Derives the step length from the step count, dividing the circumference at the neutral diameter.
// With a neutral diameter of 100 and 12 steps the step is 3.1416 * 100 / 12, about 26.18.
// pEdit_SsChange goes the opposite way.
void TLeadingConsistDlg::UpdateDimStep() {
  CLeadCons& e = E();
  const int p = P();
  // A count of 0 is taken as 1 to avoid dividing by zero; the stored count itself stays 0.
  const int sn = e.p.Sn[p] == 0 ? 1 : e.p.Sn[p];
  e.p.Ss[p] = static_cast<float>(std::numbers::pi * e.NeutralDiameter(p) / sn);
  ShowNumber(*this, pEdit_Ss, e.p.Ss[p]);
}

void TLeadingConsistDlg::UpdateDimControls() {
  const bool c = elbow_->p.curveDims[P()] != 0;
  pGroupBox_S->SetEnabled(c);
  for (ui::TControl* control : {static_cast<ui::TControl*>(pRadioButton_draw_dim1),
                                static_cast<ui::TControl*>(pRadioButton_draw_dim2),
                                static_cast<ui::TControl*>(pLabel_Sn), static_cast<ui::TControl*>(pLabel_Ss)}) {
    control->SetEnabled(c);
  }
  EnableEditControls(c, pEdit_Sn, pEdit_Ss);
}

// The flag is false in one case only: the whole elbow is selected while the parts have separate
// materials, so there is no single material to edit.
void TLeadingConsistDlg::UpdateMaterialTab() {
  const CLeadCons& e = *elbow_;
  MaterialControlsEnable(*this, e.p.detail != 0 || e.p.sameMaterial);
}

// The whole elbow has no sketch of its own here, so the picture stays as it was when detail 0 is
// chosen.
void TLeadingConsistDlg::UpdateSketch() {
  const CLeadCons& e = *elbow_;
  const int d = e.p.detail, p = P();
  if (d == 0) return;
  const int off = d == 3 ? ids::kPicElbowSectorNoDims : ids::kPicElbowHalfSectorNoDims;
  // Relies on three consecutive resource ids per kind of part: no dimensions, then dimBase 0, then
  // any other dimBase. A half sector with curve dimensions and dimBase 1 takes off + 2.
  const int id = !e.p.curveDims[p] ? off : e.p.dimBase[p] == 0 ? off + 1 : off + 2;
  SettingImage->Picture().LoadFromResourceID(0, id);
}

// With `create` false, a part that has no document yet leaves the active document alone. This is
// how browsing the list avoids making sheets.
bool TLeadingConsistDlg::SwitchDocument(bool create) {
  const int slot = P();
  if (!create && !documents_.Document(slot)) return false;
  return documents_.Activate(slot);
}

void TLeadingConsistDlg::pTypeDetailChange(ui::TObject*) {
  if (updating) return;
  CLeadCons& e = E();
  // Stored first, because everything called below reads the current detail from the elbow. An
  // empty selection (-1) counts as the whole elbow.
  e.p.detail = pTypeDetail->ItemIndex() < 0 ? 0 : pTypeDetail->ItemIndex();
  ShowDetail();
  SwitchDocument(false);
  // Comes after ShowDetail, which fills in the stored step; this replaces it with one computed for
  // the newly chosen part.
  UpdateDimStep();
  ShowWallSwitches();
  {
    const auto quiet = updating.Hold();
    pMaterial->SetText(e.Name(P()));
  }
  UpdateSketch();
  Repaint();
}

// One handler serves the five size edits and tells them apart by the sender. Invalid text is
// ignored, so the elbow keeps its last valid value while the user is still typing.
void TLeadingConsistDlg::GeometryChange(ui::TObject* sender) {
  auto* edit = dynamic_cast<valvia::TValidEdit*>(sender);
  if (updating || !edit || !edit->IsValid(false)) return;
  CLeadCons& e = E();
  const auto v = static_cast<float>(edit->Value());
  if (edit == pEdit_D) e.p.D = v;
  if (edit == pEdit_R) e.p.R = v;
  if (edit == pEdit_A) e.p.A = v;
  if (edit == pEdit_L1) e.p.L1 = v;
  if (edit == pEdit_L2) e.p.L2 = v;
  // The step is recomputed only for the edit that has the focus, that is, when the user changes
  // it.
  if (edit->Focused()) UpdateDimStep();
}

void TLeadingConsistDlg::pEdit_CountSecChange(ui::TObject*) {
  if (updating || !pEdit_CountSec->IsValid(false)) return;
  E().p.n = static_cast<std::int32_t>(std::trunc(pEdit_CountSec->Value()));
  // Reloads the other controls under a hold, so this handler does not enter itself again when the
  // count is written back.
  ShowDetail();
  if (pEdit_CountSec->Focused()) UpdateDimStep();
}

void TLeadingConsistDlg::pEdit_BChange(ui::TObject*) {
  if (updating || !pEdit_B->IsValid(false)) return;
  E().p.B[P()] = static_cast<float>(pEdit_B->Value());
  if (pEdit_B->Focused()) UpdateDimStep();
}

void TLeadingConsistDlg::pEdit_QnChange(ui::TObject*) {
  if (updating || !pEdit_Qn->IsValid(false)) return;
  E().p.Qn[P()] = static_cast<std::int32_t>(std::trunc(pEdit_Qn->Value()));
  if (pEdit_Qn->Focused()) UpdateDimStep();
}

void TLeadingConsistDlg::pEdit_SChange(ui::TObject*) {
  if (updating || !pEdit_S->IsValid(false)) return;
  E().p.S[P()] = static_cast<float>(pEdit_S->Value());
  if (pEdit_S->Focused()) UpdateDimStep();
}

void TLeadingConsistDlg::pEdit_SnChange(ui::TObject*) {
  if (updating || !pEdit_Sn->IsValid(false)) return;
  E().p.Sn[P()] = static_cast<std::int32_t>(std::trunc(pEdit_Sn->Value()));
  if (pEdit_Sn->Focused()) UpdateDimStep();
}

// Typing a step length derives the step count, the reverse of UpdateDimStep. With a neutral
// diameter of 100 and a step of 25, 314.16 / 25 = 12.57 is cut to 12 steps.
void TLeadingConsistDlg::pEdit_SsChange(ui::TObject*) {
  if (updating || !pEdit_Ss->IsValid(false)) return;
  const double v = pEdit_Ss->Value();
  // Values up to the edit's increment are ignored even though they may pass validation; the
  // negated comparison also turns away NaN.
  if (!(v > pEdit_Ss->Increment())) return;
  CLeadCons& e = E();
  const int p = P();
  e.p.Ss[p] = static_cast<float>(v);
  if (!pEdit_Ss->Focused()) return;
  const double step = e.p.Ss[p] == 0 ? 1 : e.p.Ss[p];
  e.p.Sn[p] = static_cast<std::int32_t>(std::trunc(std::numbers::pi * e.NeutralDiameter(p) / step));
  // Only the count is shown again. The typed step stays as entered, 25 and not 26.18, until
  // UpdateDimStep next runs.
  ShowNumber(*this, pEdit_Sn, e.p.Sn[p]);
}

// Reads the whole group instead of the sender, so it gives the right mode whichever button was
// clicked; with neither of the other two checked it is the middle line.
void TLeadingConsistDlg::pRadioButton_k05Click(ui::TObject*) {
  if (updating) return;
  E().p.mode[P()] = pRadioButton_k1020->Checked() ? kModeAutoK : pRadioButton_kx->Checked() ? kModeUserK
                                                                                            : kModeMiddleLine;
  EnableEditControl(pRadioButton_kx->Checked(), pEdit_kx);
  UpdateDimStep();
}

void TLeadingConsistDlg::pEdit_kxChange(ui::TObject*) {
  if (updating || !pEdit_kx->IsValid(false)) return;
  E().p.k[P()] = static_cast<float>(pEdit_kx->Value());
  if (pEdit_kx->Focused()) UpdateDimStep();
}

void TLeadingConsistDlg::pEdit_gChange(ui::TObject*) {
  if (updating || !pEdit_g->IsValid(false)) return;
  E().p.density[P()] = static_cast<float>(pEdit_g->Value());
}

void TLeadingConsistDlg::pPreviewBoxClick(ui::TObject* sender) {
  if (updating) return;
  TBaseDlg::pPreviewBoxClick(sender);
  // Density is kept per part, so the value of the material left in the block by the base handler
  // is copied to the current part.
  E().p.density[P()] = E().block.material.density;
}

// Asks for a designation typed by hand; cancelling the dialog changes nothing. The text goes both
// to the block's material and to the part's name, and the reference is emptied.
void TLeadingConsistDlg::N11Click(ui::TObject*) {
  if (updating) return;
  CLeadCons& e = E();
  std::string text = e.Name(P());
  if (!dt::TextInputDialog(pLabel_mat->Caption(), text)) return;
  SetDesignation(e.block.material, text);
  e.SetName(P(), text);
  SetReference(e.block.material, {});
  // Both flags must drop, otherwise PreviewText would put the default designation back over the
  // typed name.
  defaultDesignation_ = false;
  e.defaultDesignation = 0;
  Repaint();
}

void TLeadingConsistDlg::pMaterialChange(ui::TObject*) {
  if (updating) return;
  CLeadCons& e = E();
  e.SetName(P(), pMaterial->Text());
  SetDesignation(e.block.material, pMaterial->Text());
  UpdateDimStep();
}

// Not a plain getter: while the default designation applies, it also stores that text as the
// current part's name.
std::string TLeadingConsistDlg::PreviewText() {
  CLeadCons& e = E();
  if (defaultDesignation_ && e.block.defaultInUse) {
    const std::string text = Designation(e.block.defaults);
    e.SetName(P(), text);
    return text;
  }
  return e.Name(P());
}

void TLeadingConsistDlg::pMaterialAllDetClick(ui::TObject*) {
  if (updating) return;
  CLeadCons& e = E();
  e.p.sameMaterial = pMaterialAllDet->Checked() ? 1 : 0;
  // Index 0 is the source for the other two. The copy runs on unticking as well, so separate
  // materials start out equal to the first and overwrite what the parts held before.
  for (int i = 1; i < 3; ++i) {
    e.p.S[i] = e.p.S[0];
    e.p.mode[i] = e.p.mode[0];
    std::memcpy(e.p.name[i], e.p.name[0], sizeof e.p.name[i]);
    e.p.density[i] = e.p.density[0];
    e.p.k[i] = e.p.k[0];
  }
  UpdateMaterialTab();
}

void TLeadingConsistDlg::CheckDraw_DimClick(ui::TObject*) {
  if (updating) return;
  E().p.curveDims[P()] = CheckDraw_Dim->Checked() ? 1 : 0;
  UpdateDimControls();
  UpdateSketch();
}

void TLeadingConsistDlg::pRadioButton_draw_dim1Click(ui::TObject*) {
  if (updating) return;
  E().p.dimBase[P()] = pRadioButton_draw_dim1->Checked() ? 1 : 0;
  UpdateSketch();
}

void TLeadingConsistDlg::HiddenLinesCheckBoxClick(ui::TObject*) {
  if (updating) return;
  CLeadCons& e = E();
  const int p = P();
  e.p.wallShown[p] = HiddenLinesCheckBox->Checked() ? 1 : 0;
  ShowWallSwitches();
}

void TLeadingConsistDlg::CutCheckBoxClick(ui::TObject*) {
  if (updating) return;
  E().p.section[P()] = CutCheckBox->Checked() ? 1 : 0;
}

void TLeadingConsistDlg::pButtonHelpClick(ui::TObject*) { ShowHelpTopic(220, 230, 240); }

// Checks all three parts, not just the one on show, and on refusal names the page to go to. For
// example D = 100, S = 3, R = 150, A = 90, n = 3 passes, while R = 50 is refused because R must
// exceed D / 2.
bool TLeadingConsistDlg::CheckParams() {
  const CLeadCons& e = *elbow_;
  for (int i = 0; i < 3; ++i) {
    // With one material for all, the first thickness stands for every part.
    const double S = e.p.sameMaterial ? e.p.S[0] : e.p.S[i];
    const bool geometry = e.p.A > 0 && e.p.A <= 180 && e.p.D > 2 * S && e.p.R > e.p.D / 2 && e.p.n > 0 && e.p.n < 50;
    if (!geometry) return RefuseOnPage(*this, pTabSheet1, ids::kCannotBuild);
    if (e.p.Sn[i] < 2) return RefuseOnPage(*this, pTabSheet3, ids::kTooFewDimensionSteps);
  }
  return true;
}

void TLeadingConsistDlg::OnClickApply(ui::TObject*) {
  if (!CheckParams()) return;
  // No document, no drawing: a part never goes into whatever document happens to be active.
  if (!SwitchDocument(true)) return;
  // Runs after the switch, so the part's own document is the active one, and before the base
  // handler.
  ClearDevelopmentViewsOfOwnSheet(documents_.Created(P()));
  TBaseDlg::OnClickApply(this);
}

// Applies details 1, 2 and 3 in turn and stops at the first one whose document cannot be had;
// parts applied before that remain. Note that d is a detail number, not a part index.
void TLeadingConsistDlg::pButtonOkClick(ui::TObject*) {
  closeAllowed_ = CheckParams();
  if (closeAllowed_ && !updating) {
    for (int d = 1; d <= 3 && closeAllowed_; ++d) {
      pTypeDetail->SetItemIndex(d);
      // Called directly so that the elbow's detail, the controls and the dimension step all match
      // the part before it is applied.
      pTypeDetailChange(pTypeDetail);
      closeAllowed_ = SwitchDocument(true);
      if (closeAllowed_) OnClickApply(this);
    }
  }
  if (!closeAllowed_) {
    // Cancels the modal result so the form stays open for correction.
    SetModalResult(ui::mrNone);
    return;
  }
  TBaseDlg::pButtonOkClick(this);
}

void TLeadingConsistDlg::OnClickCancel(ui::TObject*) {
  closeAllowed_ = true;
  documents_.Discard();
}

// Closing is allowed from the start and after Cancel; a refused OK blocks it until a later OK
// succeeds or Cancel is pressed.
void TLeadingConsistDlg::FormCloseQuery(ui::TObject*, bool& canClose) { canClose = closeAllowed_; }

void TLeadingConsistDlg::FormActivate(ui::TObject* sender) {
  TBaseDlg::FormActivate(sender);
  UpdateSketch();
}

// The form writes into `copy` as the user types, so after a false result it may hold changed
// values and the caller should not take them over. ArrangeForm must run before the form is shown,
// since it replaces the constructor's provisional positions.
bool ShowLeadConsDlg(CLeadCons& copy) {
  TLeadingConsistDlg form(&ui::Application(), &copy);
  ArrangeForm(form);
  const bool ok = form.ShowModal() == ui::mrOk;
  if (!ok) form.CloseUnusedDocuments();
  return ok;
}

}  // namespace rizizi
