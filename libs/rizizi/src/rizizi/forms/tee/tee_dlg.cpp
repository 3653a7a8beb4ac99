/*
 * Runs the tee's parameter form, which edits one CTee record as a whole, as its pipe or as its
 * branch. The record's `detail` field selects the view, and ShowDetail reloads the shared controls
 * from the fields of that part. Handlers store valid input at once, then refresh the dimension
 * step, the enabled controls and the sketches. Code that fills controls holds `updating`, which
 * makes the handlers return early. Branch material passes through a scratch record, so the base
 * form's material handlers can serve both parts. Apply checks the sizes, activates the part's
 * document and draws; OK also prepares the other part.
 */
#include "rizizi/forms/tee/tee_dlg.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "rizizi/forms/form_controls.h"
#include "rizizi/forms/form_parts.h"
#include "hostapi/dialogs.h"
#include "rizizi/base/lib_strings.h"
#include "rizizi/base/lib_texts.h"
#include "rizizi/forms/material_lookup.h"
#include "rizizi/base/number_helpers.h"
#include "rizizi/base/part_view_cleanup.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "rizizi/base/stockref_client.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

// Two document slots are kept: slot 1 belongs to the branch, and slot 0 serves both the whole tee
// and the pipe.
TDlgTee::TDlgTee(ui::TComponent* owner, CTee* copy)
    : TBaseDlg(owner, copy), tee_(copy), documents_(*copy, 2, PartDocuments::NewSheet::kLikeCommand) {
  // Held to the end of the constructor, so filling the edits below cannot run handlers that would
  // write half-loaded values back into the record.
  const auto quiet = updating.Hold();
  SetName("DlgTee");
  SetCaption("Тройник тип 1");
  SetClientHeight(415);
  pPageControl->SetHeight(338);
  for (ui::TButton* b : {pButtonOk, pButtonApply, pButtonCancel, pButtonHelp}) b->SetTop(382);
  HiddenLinesCheckBox->SetVisible(false);
  CutCheckBox->SetVisible(false);

  ui::TTabSheet* g = pTabSheet1;
  PlaceSizeRows(*this, g,
                {{&pEdit_dm, "pEdit_dm", "Диаметр d, мм", 0.0001, 100000},
                 {&pEdit_D, "pEdit_D", "Диаметр D, мм", 0.0001, 100000},
                 {&pEdit_L1, "pEdit_L1", "Длина трубы L1, мм", 0.0001, 100000},
                 {&pEdit_L2, "pEdit_L2", "Размер L2, мм", 0.0001, 100000},
                 {&pEdit_Z1, "pEdit_Z1", "Размер Z1, мм", 0.0001, 100000},
                 {&pEdit_Z2, "pEdit_Z2", "Заглубление Z2, мм", 0, 100000},
                 {&pEdit_X, "pEdit_X", "Зазор X, мм", 0, 100000},
                 {&pEdit_Y, "pEdit_Y", "Смещение патрубка Y, мм", -10000, 10000},
                 {&pEdit_A, "pEdit_A", "Наклон патрубка A, гр", 0.001, 90},
                 {&pEdit_B, "pEdit_B", "Угол стыка B, гр", 0, 360}},
                6, 23, 130);
  // Takes the same rectangle as the accuracy group below; ShowDetail shows this one for the whole
  // tee and the other for a single part. The two groups at top 128 on the dimensions page share
  // their place in the same way.
  pContiguityJet = ui::NewControl<ui::TRadioGroup>(this, g, "pContiguityJet", "Примыкание патрубка", {8, 240, 185, 60});
  pContiguityJet->Items().Add("Исполнение 1");
  pContiguityJet->Items().Add("Исполнение 2");
  pGroupBox_Q = ui::NewControl<ui::TGroupBox>(this, g, "pGroupBox_Q", "Точность построения", {8, 240, 185, 60});
  NewLabel(this, pGroupBox_Q, "pLabel_Qn", "Количество шагов", 8, 16);
  pEdit_Qn = NewValidEdit(this, pGroupBox_Q, "pEdit_Qn", 100, 12, 10, 1000, 1, true);
  ui::TLabel* labelQs = NewLabel(this, pGroupBox_Q, "pLabel_Qs", "Шаг, гр", 8, 40);
  pEdit_Qs = NewValidEdit(this, pGroupBox_Q, "pEdit_Qs", 100, 36, 1, 1000, 0.1);
  // The angle step is bound to nothing: it holds a value of its range and takes no focus, so that
  // leaving the step count never stops on it.
  pEdit_Qs->SetText("1");
  pEdit_Qs->SetEnabled(false);
  labelQs->SetEnabled(false);

  ui::TTabSheet* o = pTabSheet3;
  CheckDim_On_Points =
      ui::NewControl<ui::TCheckBox>(this, o, "CheckDim_On_Points", "Образмеривать кривые", {8, 44, 185, 17});
  pGroupBox_S = ui::NewControl<ui::TGroupBox>(this, o, "pGroupBox_S", "Количество размеров", {8, 64, 185, 60});
  pLabel_Sn = NewLabel(this, pGroupBox_S, "pLabel_Sn", "Количество шагов", 8, 16);
  pEdit_Sn = NewValidEdit(this, pGroupBox_S, "pEdit_Sn", 100, 12, 2, 1000, 1, true);
  pLabel_Ss = NewLabel(this, pGroupBox_S, "pLabel_Ss", "Шаг, мм", 8, 40);
  pEdit_Ss = NewValidEdit(this, pGroupBox_S, "pEdit_Ss", 100, 36, 0.001, 1000, 0.1);
  pGroupDimenJet = ui::NewControl<ui::TRadioGroup>(this, o, "pGroupDimenJet", "Размеры", {8, 128, 185, 60});
  pGroupDimenJet->Items().Add("между линиями контура");
  pGroupDimenJet->Items().Add("от вспомогательной линии");
  pGroupDimenPipe =
      ui::NewControl<ui::TGroupBox>(this, o, "pGroupDimenPipe", "Простановка размеров", {8, 128, 185, 76});
  pQuarter = ui::NewControl<ui::TRadioButton>(this, pGroupDimenPipe, "pQuarter", "на 1/4 кривой", {8, 16, 170, 17});
  pHalf = ui::NewControl<ui::TRadioButton>(this, pGroupDimenPipe, "pHalf", "на 1/2 кривой", {8, 34, 170, 17});
  pFullCurve =
      ui::NewControl<ui::TRadioButton>(this, pGroupDimenPipe, "pFullCurve", "на всей кривой", {8, 52, 170, 17});
  pRadioGr_draw_dim_curve_step =
      ui::NewControl<ui::TRadioGroup>(this, o, "pRadioGr_draw_dim_curve_step", nullptr, {8, 208, 185, 56});
  pRadioGr_draw_dim_curve_step->Items().Add("Размеры по кривой");
  pRadioGr_draw_dim_curve_step->Items().Add("Размеры по оси ОХ");
  NewLabel(this, this, "Label_TypeDetail", "Текущая деталь", 8, 354);
  pTypeDetail = ui::NewControl<ui::TComboBox>(this, this, "pTypeDetail", nullptr, {110, 350, 200, 21});
  pTypeDetail->SetStyle(ui::csDropDownList);
  // The order matters: the item index is stored as `detail`, so 0 is the whole tee, 1 the pipe and
  // 2 the branch.
  for (int id : {ids::kTeePartWhole, ids::kTeePartPipe, ids::kTeePartBranch})
    pTypeDetail->Items().Add(LoadLibString(id));

  pTypeDetail->OnChange = ui::Bind(this, &TDlgTee::pTypeDetailChange);
  pContiguityJet->OnClick = ui::Bind(this, &TDlgTee::pContiguityJetClick);
  // These edits each belong to one field of the record, so a single handler can serve them.
  // pEdit_B stays out because its value goes to B or B2 depending on the part shown.
  for (valvia::TValidEdit* e : {pEdit_dm, pEdit_D, pEdit_L1, pEdit_L2, pEdit_Z1, pEdit_Z2, pEdit_X, pEdit_Y, pEdit_A}) {
    e->OnChange = ui::Bind(this, &TDlgTee::GeometryChange);
  }
  pEdit_B->OnChange = ui::Bind(this, &TDlgTee::pEdit_BChange);
  pEdit_Qn->OnChange = ui::Bind(this, &TDlgTee::pEdit_QnChange);
  pEdit_S->OnChange = ui::Bind(this, &TDlgTee::pEdit_SChange);
  CheckDim_On_Points->OnClick = ui::Bind(this, &TDlgTee::CheckDim_On_PointsClick);
  pEdit_Sn->OnChange = ui::Bind(this, &TDlgTee::pEdit_SnChange);
  pEdit_Ss->OnChange = ui::Bind(this, &TDlgTee::pEdit_SsChange);
  pGroupDimenJet->OnClick = ui::Bind(this, &TDlgTee::pGroupDimenJetClick);
  for (ui::TRadioButton* r : {pQuarter, pHalf, pFullCurve}) r->OnClick = ui::Bind(this, &TDlgTee::pQuarterClick);
  pRadioGr_draw_dim_curve_step->OnClick = ui::Bind(this, &TDlgTee::pRadioGr_draw_dim_curve_stepClick);
  pMaterialAllDet->OnClick = ui::Bind(this, &TDlgTee::pMaterialAllDetClick);
  N2->OnClick = ui::Bind(this, &TDlgTee::N2Wrapped);
  pButtonApply->OnClick = ui::Bind(this, &TDlgTee::OnClickApply);
  pButtonOk->OnClick = ui::Bind(this, &TDlgTee::pButtonOkClick);
  pButtonCancel->OnClick = ui::Bind(this, &TDlgTee::OnClickCancel);
  OnCloseQuery = ui::Bind(this, &TDlgTee::FormCloseQuery);
  OnActivate = ui::Bind(this, &TDlgTee::FormActivate);

  CTee& t = T();
  pTypeDetail->SetItemIndex(0);
  // The form opens on the whole tee whatever part the record held before, in step with the combo
  // box above.
  t.p.detail = 0;
  pEdit_dm->SetText(NumberText(t.p.d));
  pEdit_D->SetText(NumberText(t.p.D));
  pEdit_L1->SetText(NumberText(t.p.L1));
  pEdit_L2->SetText(NumberText(t.p.L2));
  pEdit_Z1->SetText(NumberText(t.p.Z1));
  pEdit_Z2->SetText(NumberText(t.p.Z2));
  pEdit_X->SetText(NumberText(t.p.X));
  pEdit_Y->SetText(NumberText(t.p.Y));
  pEdit_A->SetText(NumberText(t.p.A));
  pMaterialAllDet->SetChecked(t.p.sameMaterial != 0);
  // While the default material is in use, its values replace those of the pipe and the branch,
  // thickness included. This has to come before ShowDetail, which reads them into the controls.
  if (t.block.defaultInUse) {
    const MaterialPart& def = t.block.defaults;
    t.p.S = t.p.Sb = def.thickness;
    t.block.material.thickness = def.thickness;
    t.block.material.density = t.p.branchDensity = def.density;
    t.block.material.k = t.p.branchK = def.k;
    t.block.material.mode = t.p.branchMode = def.mode;
  }
  pPageControl->SetActivePage(pTabSheet1);
  ShowDetail();
  ShowMaterialText();
}

// Share of the hole's extent over which the dimension steps are spread. A quarter gives 0.5, and
// so does a half when the branch is square to the pipe but offset; other cases give 1. With an
// extent of 300 and 10 steps, a quarter yields a step of 15 and the full curve 30.
double TDlgTee::PartFactor() const {
  const CTee& t = *tee_;
  if (t.p.holeDimPart == 0) return 0.5;
  if (t.p.holeDimPart == 1 && t.p.A == 90 && t.p.Y != 0) return 0.5;
  return 1;
}

// Loads the controls from the record for the current `detail`. Call it after changing that field,
// since the same edits stand for different fields in different views.
void TDlgTee::ShowDetail() {
  CTee& t = T();
  const int d = t.p.detail;
  const bool whole = d == 0, branch = d == 2;
  {
    // The hold covers just this block. Without it, setting pEdit_B or pEdit_S would look like
    // input and be stored again.
    const auto quiet = updating.Hold();
    for (valvia::TValidEdit* e : {pEdit_dm, pEdit_D, pEdit_L1, pEdit_L2, pEdit_Z1, pEdit_Y, pEdit_A}) {
      EnableEditControl(whole, e);
    }
    EnableEditControl(whole && t.p.variant == 0, pEdit_Z2);
    EnableEditControl(whole && t.p.variant == 0, pEdit_X);
    EnableEditControl(!whole, pEdit_B);
    pContiguityJet->SetVisible(whole);
    pGroupBox_Q->SetVisible(!whole);
    pMaterialAllDet->SetVisible(whole);
    // With a common material the page is offered only on the whole tee; with separate materials
    // each part has it too.
    pTabSheet2->SetTabVisible(whole || !t.p.sameMaterial);
    pTabSheet3->SetTabVisible(!whole);
    // The whole tee has no single seam angle, so it shows 0 in a disabled edit.
    pEdit_B->SetText(NumberText(d == 1 ? t.p.B : branch ? t.p.B2 : 0));
    pContiguityJet->SetItemIndex(t.p.variant);
    pEdit_Qn->SetText(NumberText(branch ? t.p.QnBranch : t.p.QnPipe));
    pEdit_S->SetText(NumberText(branch ? t.p.Sb : t.p.S));
    const int mode = branch ? t.p.branchMode : t.block.material.mode;
    pRadioButton_k05->SetChecked(mode == kModeMiddleLine);
    pRadioButton_k1020->SetChecked(mode == kModeAutoK);
    pRadioButton_kx->SetChecked(mode == kModeUserK);
    pEdit_g->SetText(NumberText(branch ? t.p.branchDensity : t.block.material.density));
    pEdit_kx->SetText(NumberText(branch ? t.p.branchK : t.block.material.k));
    UpdateMaterialTab();
    // Comes after UpdateMaterialTab so that the mode decides last: the coefficient can be typed
    // only when the user sets it.
    EnableEditControl(mode == kModeUserK, pEdit_kx);
    pRadioGr_draw_dim_curve_step->SetItemIndex(t.p.holeDimMode);
    pQuarter->SetChecked(t.p.holeDimPart == 0);
    pHalf->SetChecked(t.p.holeDimPart == 1);
    pFullCurve->SetChecked(t.p.holeDimPart == 2);
    pRadioGr_draw_dim_curve_step->SetVisible(!branch);
    pGroupDimenPipe->SetVisible(!branch);
    pGroupDimenJet->SetVisible(branch);
    CheckDim_On_Points->SetChecked(branch ? t.p.branchCurveDims != 0 : t.p.pipeCurveDims != 0);
    pEdit_Sn->SetText(NumberText(branch ? t.p.SnBranch : t.p.SnPipe));
    pGroupDimenJet->SetItemIndex(t.p.branchDimBase);
  }
  // Both calls need the record and the radio buttons to be settled, so they follow the loading
  // block.
  UpdateDimControls();
  UpdateDimStep();
}

// Derives the step from the count, the reverse of pEdit_SsChange. The branch divides its full
// neutral circumference: a radius of 50 with 12 steps gives 314.16 / 12, about 26.18. The pipe
// divides the hole's extent, measured along X or along the curve by mode, after PartFactor has
// scaled it.
void TDlgTee::UpdateDimStep() {
  CTee& t = T();
  if (BranchShown()) {
    // A zero count is treated as one step, which keeps the division defined.
    const int sn = t.p.SnBranch == 0 ? 1 : t.p.SnBranch;
    t.p.SsBranch = static_cast<float>(2 * std::numbers::pi * t.BranchNeutralRadius() / sn);
    ShowNumber(*this, pEdit_Ss, t.p.SsBranch);
    // The step is read back from the edit, so the record agrees with the number on screen. If the
    // edit finds it out of range, the computed value stays.
    if (pEdit_Ss->IsValid(false)) t.p.SsBranch = static_cast<float>(pEdit_Ss->Value());
    return;
  }
  const double measure = t.HoleExtent(t.p.holeDimMode == 1 ? 1 : 0);
  const int sn = t.p.SnPipe == 0 ? 1 : t.p.SnPipe;
  t.p.SsPipe = static_cast<float>(PartFactor() * measure / sn);
  ShowNumber(*this, pEdit_Ss, t.p.SsPipe);
  if (pEdit_Ss->IsValid(false)) t.p.SsPipe = static_cast<float>(pEdit_Ss->Value());
}

// Limits which part of the hole's curve may be dimensioned. A square, centred branch allows all
// three choices. Either a tilt or an offset alone rules out the quarter: A = 90 with Y = 20 leaves
// half and full. Both together, or a seam crossing the hole, leave only the full curve.
void TDlgTee::UpdateDimPartButtons() {
  CTee& t = T();
  const bool seam = t.SeamCrossesHole();
  const bool skew = t.p.A != 90, offset = t.p.Y != 0;
  const auto quiet = updating.Hold();
  if (!seam && !skew && !offset) {
    for (ui::TRadioButton* r : {pQuarter, pHalf, pFullCurve}) r->SetEnabled(true);
  } else if (!seam && skew != offset) {
    pQuarter->SetEnabled(false);
    pHalf->SetEnabled(true);
    pFullCurve->SetEnabled(true);
    // A choice that has just become unavailable moves to the full curve, in the button and in the
    // record alike, so the two never disagree here.
    if (pQuarter->Checked()) {
      pFullCurve->SetChecked(true);
      t.p.holeDimPart = 2;
    }
  } else {
    for (ui::TRadioButton* r : {pQuarter, pHalf, pFullCurve}) r->SetEnabled(false);
    pFullCurve->SetChecked(true);
    t.p.holeDimPart = 2;
  }
}

void TDlgTee::UpdateDimControls() {
  const CTee& t = *tee_;
  const bool branch = BranchShown();
  const bool c = branch ? t.p.branchCurveDims != 0 : t.p.pipeCurveDims != 0;
  for (ui::TControl* control :
       {static_cast<ui::TControl*>(pGroupBox_S), static_cast<ui::TControl*>(pGroupDimenJet),
        static_cast<ui::TControl*>(pGroupDimenPipe), static_cast<ui::TControl*>(pQuarter),
        static_cast<ui::TControl*>(pHalf), static_cast<ui::TControl*>(pFullCurve),
        static_cast<ui::TControl*>(pRadioGr_draw_dim_curve_step), static_cast<ui::TControl*>(pLabel_Sn)}) {
    control->SetEnabled(c);
  }
  EnableEditControl(c, pEdit_Sn);
  // The branch step can be typed whenever its dimensions are on; the pipe step also needs the
  // along-X mode, because the inverse calculation in pEdit_SsChange uses that extent.
  const bool step = branch ? c : t.p.pipeCurveDims != 0 && t.p.holeDimMode == 1;
  pLabel_Ss->SetEnabled(step);
  EnableEditControl(step, pEdit_Ss);
  // Must follow the loop above, which enables the three buttons together and would undo the
  // geometry's limits.
  if (t.p.pipeCurveDims) UpdateDimPartButtons();
}

void TDlgTee::ShowMaterialText() {
  CTee& t = T();
  const auto quiet = updating.Hold();
  if (BranchShown()) {
    if (branchDefault_ && t.block.defaultInUse) {
      // Copies as many bytes as the target holds, so the default's designation must be at least
      // that large.
      std::memcpy(t.p.branchName, t.block.defaults.designation, sizeof t.p.branchName);
    }
    pMaterial->SetText(t.BranchName());
  } else {
    pMaterial->SetText(Designation(t.block.material));
  }
}

void TDlgTee::UpdateMaterialTab() {
  const CTee& t = *tee_;
  // On the whole tee the material can be edited only while it is common to both parts; a part's
  // own view always enables it.
  MaterialControlsEnable(*this, t.p.detail != 0 || t.p.sameMaterial);
}

void TDlgTee::UpdateSketches() {
  const CTee& t = *tee_;
  const int d = t.p.detail;
  const int geometry = d == 0   ? (t.p.variant == 0 ? ids::kPicTeeVariant1 : ids::kPicTeeVariant2)
                       : d == 1 ? ids::kPicTeePipe
                                : ids::kPicTeeBranch;
  GeomImage->Picture().LoadFromResourceID(0, geometry);
  int design = 0;
  if (d == 2) {
    design = !t.p.branchCurveDims     ? ids::kPicTeeBranchNoDims
             : t.p.branchDimBase == 0 ? ids::kPicTeeBranchDimsBetween
                                      : ids::kPicTeeBranchDimsFromLine;
  } else if (!t.p.pipeCurveDims) {
    design = ids::kPicTeePipeNoDims;
  } else {
    // The buttons are taken as the truth here, so this refresh writes the record as well as the
    // picture.
    T().p.holeDimPart = pQuarter->Checked() ? 0 : pHalf->Checked() ? 1 : 2;
    const int part = T().p.holeDimPart;
    // The three pictures of each mode have consecutive ids running downwards: the base id for the
    // quarter, one less for the half, two less for the full curve.
    design = (t.p.holeDimMode == 0 ? ids::kPicTeeHoleDimsAtPoints : ids::kPicTeeHoleDimsAlongX) - part;
  }
  SettingImage->Picture().LoadFromResourceID(0, design);
}

// Brings the document of the shown part to the front. With `create` false a slot without a
// document gives false and nothing is activated. The step is recalculated first, so the record is
// current before any drawing follows.
bool TDlgTee::SwitchDocument(bool create) {
  UpdateDimStep();
  const int slot = BranchShown() ? 1 : 0;
  if (!create && !documents_.Document(slot)) return false;
  return documents_.Activate(slot);
}

void TDlgTee::pTypeDetailChange(ui::TObject*) {
  if (updating) return;
  // No selection gives a negative index, which counts as the whole tee. The field is set before
  // the calls below because they all depend on it.
  T().p.detail = pTypeDetail->ItemIndex() < 0 ? 0 : pTypeDetail->ItemIndex();
  ShowDetail();
  // The branch's sheet is made when the branch is first drawn, not when it is only looked at.
  SwitchDocument(false);
  Repaint();
  ShowMaterialText();
  UpdateSketches();
}

void TDlgTee::pContiguityJetClick(ui::TObject*) {
  if (updating) return;
  CTee& t = T();
  t.p.variant = pContiguityJet->ItemIndex() != 0 ? 1 : 0;
  // Z2 and X can be edited only in the first variant, the same rule ShowDetail applies on loading.
  EnableEditControl(t.p.variant == 0, pEdit_Z2);
  EnableEditControl(t.p.variant == 0, pEdit_X);
  UpdateSketches();
}

void TDlgTee::GeometryChange(ui::TObject* sender) {
  auto* edit = dynamic_cast<valvia::TValidEdit*>(sender);
  // Text that is not yet a valid number leaves the last good value in the record.
  if (updating || !edit || !edit->IsValid(false)) return;
  CTee& t = T();
  const auto v = static_cast<float>(edit->Value());
  // Finds the field by comparing the sender with each edit. The last branch takes A for anything
  // not matched, so an edit newly bound to this handler needs its own test here.
  float* field = edit == pEdit_dm ? &t.p.d : edit == pEdit_D ? &t.p.D : edit == pEdit_L1 ? &t.p.L1
               : edit == pEdit_L2 ? &t.p.L2 : edit == pEdit_Z1 ? &t.p.Z1 : edit == pEdit_Z2 ? &t.p.Z2
               : edit == pEdit_X ? &t.p.X : edit == pEdit_Y ? &t.p.Y : &t.p.A;
  std::memcpy(field, &v, sizeof v);
  // A value set by code is stored, but only typing goes on to recalculate the step and the allowed
  // parts.
  if (!edit->Focused()) return;
  UpdateDimStep();
  if (edit == pEdit_Y || edit == pEdit_A) UpdateDimPartButtons();
}

void TDlgTee::pEdit_BChange(ui::TObject*) {
  if (updating || !pEdit_B->IsValid(false)) return;
  CTee& t = T();
  const auto v = static_cast<float>(pEdit_B->Value());
  if (t.p.detail == 1) t.p.B = v;
  if (t.p.detail == 2) t.p.B2 = v;
  if (!pEdit_B->Focused()) return;
  UpdateDimStep();
  // Turning the seam can change whether it crosses the hole, and with that which parts of the
  // curve may be chosen.
  UpdateDimPartButtons();
}

void TDlgTee::pEdit_QnChange(ui::TObject*) {
  if (updating || !pEdit_Qn->IsValid(false)) return;
  CTee& t = T();
  // The edit yields a floating-point value; the count drops any fraction instead of rounding it.
  const auto v = static_cast<std::int32_t>(std::trunc(pEdit_Qn->Value()));
  if (t.p.detail == 1) t.p.QnPipe = v;
  if (t.p.detail == 2) t.p.QnBranch = v;
  if (pEdit_Qn->Focused()) UpdateDimStep();
}

void TDlgTee::pEdit_SChange(ui::TObject*) {
  if (updating || !pEdit_S->IsValid(false)) return;
  CTee& t = T();
  const auto v = static_cast<float>(pEdit_S->Value());
  if (BranchShown()) {
    t.p.Sb = v;
  } else {
    t.p.S = v;
    // The pipe's thickness lives in two places, its own field and the material block, and both
    // have to change together.
    t.block.material.thickness = v;
  }
  if (pEdit_S->Focused()) UpdateDimStep();
}

void TDlgTee::CheckDim_On_PointsClick(ui::TObject*) {
  if (updating) return;
  CTee& t = T();
  const std::uint8_t on = CheckDim_On_Points->Checked() ? 1 : 0;
  if (t.p.detail == 1) t.p.pipeCurveDims = on;
  if (t.p.detail == 2) t.p.branchCurveDims = on;
  UpdateDimControls();
  UpdateSketches();
}

void TDlgTee::pEdit_SnChange(ui::TObject*) {
  if (updating || !pEdit_Sn->IsValid(false)) return;
  CTee& t = T();
  const auto v = static_cast<std::int32_t>(std::trunc(pEdit_Sn->Value()));
  if (t.p.detail == 1) t.p.SnPipe = v;
  if (t.p.detail == 2) t.p.SnBranch = v;
  if (pEdit_Sn->Focused()) UpdateDimStep();
}

// Derives the count from a typed step. For a branch of neutral radius 50, a step of 30 gives
// 314.16 / 30 = 10.47, cut to 10; the typed step itself is left as it is.
void TDlgTee::pEdit_SsChange(ui::TObject*) {
  if (updating || !pEdit_Ss->IsValid(false)) return;
  const double v = pEdit_Ss->Value();
  // Steps no larger than the edit's increment are ignored, which keeps tiny values met while
  // typing from producing enormous counts.
  if (!(v > pEdit_Ss->Increment())) return;
  CTee& t = T();
  if (t.p.detail == 1) t.p.SsPipe = static_cast<float>(v);
  if (t.p.detail == 2) t.p.SsBranch = static_cast<float>(v);
  // This focus test, with the one in pEdit_SnChange, stops the two edits from recalculating each
  // other in a circle: only the one being typed in drives the other.
  if (!pEdit_Ss->Focused()) return;
  const double step = v == 0 ? 1 : v;
  if (BranchShown()) {
    t.p.SnBranch = static_cast<std::int32_t>(std::trunc(2 * std::numbers::pi * t.BranchNeutralRadius() / step));
    ShowNumber(*this, pEdit_Sn, t.p.SnBranch);
  } else {
    t.p.SnPipe = static_cast<std::int32_t>(std::trunc(PartFactor() * t.HoleExtent(1) / step));
    ShowNumber(*this, pEdit_Sn, t.p.SnPipe);
  }
}

void TDlgTee::pGroupDimenJetClick(ui::TObject*) {
  if (updating) return;
  T().p.branchDimBase = pGroupDimenJet->ItemIndex() != 0 ? 1 : 0;
  UpdateSketches();
}

void TDlgTee::pQuarterClick(ui::TObject*) {
  if (updating) return;
  T().p.holeDimPart = pQuarter->Checked() ? 0 : pHalf->Checked() ? 1 : 2;
  UpdateDimStep();
  UpdateSketches();
}

void TDlgTee::pRadioGr_draw_dim_curve_stepClick(ui::TObject*) {
  if (updating) return;
  CTee& t = T();
  t.p.holeDimMode = pRadioGr_draw_dim_curve_step->ItemIndex() != 0 ? 1 : 0;
  // Along the curve the step is only a result, so its edit is locked; along X it may also be
  // typed.
  pLabel_Ss->SetEnabled(t.p.holeDimMode == 1);
  EnableEditControl(t.p.holeDimMode == 1, pEdit_Ss);
  UpdateDimStep();
  UpdateSketches();
}

void TDlgTee::pMaterialAllDetClick(ui::TObject*) {
  if (updating) return;
  CTee& t = T();
  t.p.sameMaterial = pMaterialAllDet->Checked() ? 1 : 0;
  // The branch takes the pipe's thickness on either switch of the check, so a separate material
  // starts from equal walls.
  t.p.Sb = t.p.S;
  const MaterialPart& from = t.p.sameMaterial ? t.block.defaults : t.block.material;
  t.p.branchMode = from.mode;
  std::memcpy(t.p.branchName, from.designation, sizeof t.p.branchName);
  t.p.branchDensity = from.density;
  t.p.branchK = from.k;
  // From here on the branch keeps its own designation; otherwise ShowMaterialText and PreviewText
  // would copy the default's name over it.
  if (!t.p.sameMaterial) branchDefault_ = false;
  UpdateMaterialTab();
}

// --- material: the pipe's through the base form, the branch's through a scratch record ---

MaterialPart& TDlgTee::EditedMaterial() {
  if (!BranchShown()) return T().block.material;
  if (!scratchLive_) {
    branchScratch_ = T().BranchMaterial();
    branchScratch_.density = T().p.branchDensity;
  }
  return branchScratch_;
}

// Opens an edit of the branch material; for the other views it does nothing. Each base handler
// that may change the material is wrapped by this call and EndBranchEdit.
void TDlgTee::BeginBranchEdit() {
  if (!BranchShown()) return;
  branchScratch_ = T().BranchMaterial();
  branchScratch_.density = T().p.branchDensity;
  scratchLive_ = true;
}

// Copies mode, designation, density and coefficient back to the branch fields. Thickness is not
// copied, as pEdit_SChange stores it directly. If no edit was opened the call has no effect, so
// wrappers can make it for any view.
void TDlgTee::EndBranchEdit() {
  if (!scratchLive_) return;
  scratchLive_ = false;
  CTee& t = T();
  t.p.branchMode = branchScratch_.mode;
  std::memcpy(t.p.branchName, branchScratch_.designation, sizeof t.p.branchName);
  t.p.branchDensity = branchScratch_.density;
  t.p.branchK = branchScratch_.k;
}

void TDlgTee::MaterialEdited() {
  // Once edited, the branch material no longer follows the default's designation.
  if (BranchShown()) branchDefault_ = false;
  Repaint();
}

std::string TDlgTee::PreviewText() {
  CTee& t = T();
  if (!BranchShown()) return TBaseDlg::PreviewText();
  if (branchDefault_ && t.block.defaultInUse) {
    std::memcpy(t.p.branchName, t.block.defaults.designation, sizeof t.p.branchName);
  }
  return t.BranchName();
}

void TDlgTee::pEdit_gDblClick(ui::TObject* sender) {
  if (updating) return;
  BeginBranchEdit();
  TBaseDlg::pEdit_gDblClick(sender);
  EndBranchEdit();
  MaterialEdited();
}

void TDlgTee::pEdit_gChange(ui::TObject* sender) {
  if (updating) return;
  BeginBranchEdit();
  TBaseDlg::pEdit_gChange(sender);
  // No MaterialEdited here: typing a density leaves the link to the default's designation as it
  // was.
  EndBranchEdit();
}

void TDlgTee::pEdit_kxChange(ui::TObject* sender) {
  if (updating) return;
  BeginBranchEdit();
  TBaseDlg::pEdit_kxChange(sender);
  EndBranchEdit();
  if (pEdit_kx->Focused()) UpdateDimStep();
}

void TDlgTee::pRadioButton_k05Click(ui::TObject* sender) {
  if (updating) return;
  BeginBranchEdit();
  TBaseDlg::pRadioButton_k05Click(sender);
  EndBranchEdit();
  // The choice of mode can shift the neutral layer on which the branch step is measured, so the
  // step is worked out again after the fields are written back.
  UpdateDimStep();
}

void TDlgTee::pMaterialChange(ui::TObject* sender) {
  if (updating) return;
  BeginBranchEdit();
  TBaseDlg::pMaterialChange(sender);
  EndBranchEdit();
  MaterialEdited();
}

void TDlgTee::pPreviewBoxClick(ui::TObject* sender) {
  if (updating) return;
  BeginBranchEdit();
  TBaseDlg::pPreviewBoxClick(sender);
  EndBranchEdit();
  MaterialEdited();
}

void TDlgTee::N2Wrapped(ui::TObject* sender) {
  if (updating) return;
  BeginBranchEdit();
  N2Click(sender);
  EndBranchEdit();
  MaterialEdited();
}

void TDlgTee::N11Click(ui::TObject* sender) {
  if (updating) return;
  BeginBranchEdit();
  TBaseDlg::N11Click(sender);
  EndBranchEdit();
  MaterialEdited();
}

void TDlgTee::N1Click(ui::TObject* sender) {
  if (updating) return;
  BeginBranchEdit();
  TBaseDlg::N1Click(sender);
  EndBranchEdit();
  MaterialEdited();
}

// --- checks and buttons ---

bool TDlgTee::CheckParams() {
  const CTee& t = *tee_;
  const bool v1 = t.p.variant == 0;
  // Half the pipe's diameter and the radius of the opening, which the first variant widens by the
  // gap X. D = 200, d = 100 and X = 2 give 100 and 52.
  const double rh = t.p.D / 2, rx = v1 ? t.p.d / 2 + t.p.X : t.p.d / 2, Sb = t.SbEffective();
  const double A = t.p.A, L1 = t.p.L1, L2 = t.p.L2, X = t.p.X, S = t.p.S, Y = std::fabs(t.p.Y);
  const bool right = A == 90, acute = A > 0 && A < 90;
  int count = 0;
  count += rh >= rx;
  count += A > 0 && A <= 90;
  if (right && !v1) count += (L2 - rx > 0) + (L1 - L2 - rx > 0);
  if (right && v1) count += (L2 - rx - X > 0) + (L1 - L2 - rx - X > 0);
  if (right) count += 4.0 / 3.0 * rh > t.p.Z2;
  // A tilted opening is longer along the pipe, and both ends must stay within it. With A = 45,
  // radii 100 and 50, L1 = 400 and L2 = 200, the far end leaves 400 - 200 - 100 - 70.7 = 29.3, and
  // the near end 229.3.
  if (acute) {
    const double tanA = std::tan(A * std::numbers::pi / 180), sinA = std::sin(A * std::numbers::pi / 180);
    count += L1 - L2 - rh / tanA - rx / sinA > 0;
    count += rh / tanA + L2 - rx / sinA > 0;
  }
  count += rh - Y - rx >= 0;
  count += (t.p.Z1 - rh > 0) + (rh - S > 0) + (rx - Sb > 0);
  count += v1 ? rh - S >= Y + rx + X : rh - S >= Y + (rx - Sb);
  const bool accepted = (right && count >= 10) || (acute && count >= 9);
  if (!accepted) return RefuseOnPage(*this, pTabSheet1, ids::kCannotBuild);
  if (t.SeamCrossesHole()) return RefuseOnPage(*this, pTabSheet1, ids::kSeamCrossesHole);
  // Both counts are tested whichever part is shown, since OK goes on from one part to the other.
  if (!(t.p.SnBranch > 1 && t.p.SnPipe > 1)) {
    // The whole-tee view hides this page, so it is made visible before the refusal points to it.
    pTabSheet3->SetTabVisible(true);
    return RefuseOnPage(*this, pTabSheet3, ids::kTooFewDimensionSteps);
  }
  return true;
}

void TDlgTee::OnClickApply(ui::TObject*) {
  if (CheckParams()) Apply();
}

bool TDlgTee::Apply() {
  // No document, no drawing: a part never goes into whatever document happens to be active.
  if (!SwitchDocument(true)) return false;
  // Clearing comes before the base handler draws; afterwards it would meet the new views as well.
  ClearDevelopmentViewsOfOwnSheet(documents_.Created(documents_.Current()));
  TBaseDlg::OnClickApply(this);
  return true;
}

void TDlgTee::pButtonOkClick(ui::TObject*) {
  // Each stage runs only if the one before succeeded: check, draw, then prepare the other part.
  closeAllowed_ = CheckParams();
  if (closeAllowed_) closeAllowed_ = Apply();
  if (closeAllowed_) {
    // From the branch the other part is the pipe; from the pipe or the whole tee it is the branch.
    const int other = BranchShown() ? 1 : 2;
    pTypeDetail->SetItemIndex(other);
    T().p.detail = other;
    ShowDetail();
    // The command draws the other part when the form has closed: it needs its document now.
    closeAllowed_ = SwitchDocument(true);
  }
  if (!closeAllowed_) {
    // Cancels the button's modal result so the form stays open. If the last stage failed, it stays
    // on the other part, with the first one already applied.
    SetModalResult(ui::mrNone);
    return;
  }
  TBaseDlg::pButtonOkClick(this);
}

void TDlgTee::OnClickCancel(ui::TObject*) {
  // Allows closing without any check, so invalid sizes never trap the user in the form.
  closeAllowed_ = true;
  documents_.Discard();
}

// Closing depends on what OK or Cancel last decided, so a refused OK keeps the form open.
void TDlgTee::FormCloseQuery(ui::TObject*, bool& canClose) { canClose = closeAllowed_; }

void TDlgTee::FormActivate(ui::TObject* sender) {
  TBaseDlg::FormActivate(sender);
  UpdateSketches();
}

void TDlgTee::pButtonHelpClick(ui::TObject*) { ShowHelpTopic(160, 170, 180); }

// Shows the form modally and returns true only for OK. Handlers write into `copy` as the user
// types, so after false it may hold changed values and the caller should not take it over.
bool ShowTeeDlg(CTee& copy) {
  TDlgTee form(&ui::Application(), &copy);
  ArrangeForm(form);
  const bool ok = form.ShowModal() == ui::mrOk;
  if (!ok) form.CloseUnusedDocuments();
  return ok;
}

}  // namespace rizizi
