/*
 * Edits a working copy of a transition piece between a rectangular and a round section. Valid
 * input goes into the copy as it is typed, but the development is not recalculated then: Apply, OK
 * and the format button each call BuildDevelopment before handing over to the base form. OK also
 * runs CheckParams, and its result in closeAllowed_ decides whether the form may close.
 */
#include "rizizi/forms/transition/pas_cir_dlg.h"

#include <cmath>

#include "rizizi/forms/form_controls.h"
#include "rizizi/forms/form_parts.h"
#include "rizizi/base/lib_strings.h"
#include "rizizi/base/lib_texts.h"
#include "platform/numtext.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

// Binds the handlers and then fills the edits from the copy. Updating is held throughout, so this
// fill is not written back by ValueChange or pEdit_SChange.
TPassCirRec::TPassCirRec(ui::TComponent* owner, CPassCirRect* copy) : TBaseDlg(owner, copy), piece_(copy) {
  const auto quiet = updating.Hold();
  SetName("PassCirRec");
  SetCaption("Патрубок переходный");
  HiddenLinesCheckBox->SetVisible(false);
  CutCheckBox->SetVisible(false);
  ui::TTabSheet* g = pTabSheet1;
  PlaceSizeRows(*this, g,
                {{&pEdit_A, "pEdit_A", "Размер А, мм", 0.0001, 100000},
                 {&pEdit_B, "pEdit_B", "Размер B, мм", 0.0001, 100000},
                 {&pEdit_D, "pEdit_D", "Размер D, мм", 0.0001, 100000},
                 {&pEdit_H, "pEdit_H", "Размер H, мм", 0.0001, 100000},
                 {&pEdit_C, "pEdit_C", "Угол С, гр", -90, 90},
                 {&pEdit_X, "pEdit_X", "Смещение X, мм", -100000, 100000},
                 {&pEdit_Y, "pEdit_Y", "Смещение Y, мм", -100000, 100000}},
                8);
  pGroupBox_Q = NewGroupBox(this, g, "pGroupBox_Q", "Точность построения", 8, 180, 190, 44);
  NewLabel(this, pGroupBox_Q, "pLabel_Exactness", "Количество шагов 4 х ", 8, 18);
  pEditl_Exactness = NewValidEdit(this, pGroupBox_Q, "pEditl_Exactness", 110, 14, 3, 250, 1, true);

  ui::TTabSheet* o = pTabSheet3;
  CheckDraw_Dim = NewCheckBox(this, o, "CheckDraw_Dim", "Образмеривать кривые", 8, 44);
  pGroupBox_S = NewGroupBox(this, o, "pGroupBox_S", "Количество размеров в сегменте", 8, 64, 185, 64);
  pLabel_Sn = NewLabel(this, pGroupBox_S, "pLabel_Sn", "Количество шагов", 8, 18);
  pEdit_Sn = NewValidEdit(this, pGroupBox_S, "pEdit_Sn", 100, 14, 2, 1000, 1, true);
  pLabel_Ss = NewLabel(this, pGroupBox_S, "pLabel_Ss", "Шаг, мм", 8, 42);
  pEdit_Ss = NewValidEdit(this, pGroupBox_S, "pEdit_Ss", 100, 38, 0.001, 10000, 0.1);

  for (valvia::TValidEdit* e : {pEdit_A, pEdit_B, pEdit_D, pEdit_H, pEdit_C, pEdit_X, pEdit_Y, pEditl_Exactness,
                                pEdit_Sn}) {
    e->OnChange = ui::Bind(this, &TPassCirRec::ValueChange);
  }
  pEdit_S->OnChange = ui::Bind(this, &TPassCirRec::pEdit_SChange);
  CheckDraw_Dim->OnClick = ui::Bind(this, &TPassCirRec::CheckDraw_DimClick);
  pButtonApply->OnClick = ui::Bind(this, &TPassCirRec::OnClickApply);
  pButtonOk->OnClick = ui::Bind(this, &TPassCirRec::pButtonOkClick);
  pButtonCancel->OnClick = ui::Bind(this, &TPassCirRec::OnClickCancel);
  pButFormat->OnClick = ui::Bind(this, &TPassCirRec::pButFormatClick);
  OnCloseQuery = ui::Bind(this, &TPassCirRec::FormCloseQuery);
  OnActivate = ui::Bind(this, &TPassCirRec::FormActivate);

  CPassCirRect& c = *piece_;
  // Comes before the fields are filled, so that they show the copy after the default material has
  // been applied.
  TakeDefaultMaterial(c);
  ShowMaterial(c.block.material);
  pEdit_S->SetText(NumberText(c.p.S));
  pEdit_A->SetText(NumberText(c.p.A));
  pEdit_B->SetText(NumberText(c.p.B));
  pEdit_D->SetText(NumberText(c.p.D));
  pEdit_H->SetText(NumberText(c.p.H));
  pEdit_C->SetText(NumberText(c.p.C));
  pEdit_X->SetText(NumberText(c.p.X));
  pEdit_Y->SetText(NumberText(c.p.Y));
  pEditl_Exactness->SetText(NumberText(c.p.N));
  pEdit_Sn->SetText(NumberText(c.p.Sn));
  // Both boxes are hidden on this form but still set from the copy, so their state agrees with it.
  HiddenLinesCheckBox->SetChecked(c.p.wallShown != 0);
  CutCheckBox->SetChecked(c.p.section != 0);
  CheckDraw_Dim->SetChecked(c.p.curveDims != 0);
  ShowDimControls();
  pPageControl->SetActivePage(pTabSheet1);
}

// Follows the check box and not the record, so it works both during construction and after a
// click.
void TPassCirRec::ShowDimControls() {
  const bool on = CheckDraw_Dim->Checked();
  pGroupBox_S->SetVisible(on);
  for (ui::TControl* c : {static_cast<ui::TControl*>(pLabel_Sn), static_cast<ui::TControl*>(pEdit_Sn),
                          static_cast<ui::TControl*>(pLabel_Ss), static_cast<ui::TControl*>(pEdit_Ss)}) {
    c->SetEnabled(on);
  }
}

void TPassCirRec::LoadPicture() {
  SettingImage->Picture().LoadFromResourceID(
      0, CheckDraw_Dim->Checked() ? ids::kPicTransitionDims : ids::kPicTransitionNoDims);
}

// Runs while the user types, so the text is left alone and an incomplete or invalid number keeps
// the last valid value in the copy. Step counts are cut to whole numbers: 12.7 is stored as 12.
void TPassCirRec::ValueChange(ui::TObject* sender) {
  auto* edit = dynamic_cast<valvia::TValidEdit*>(sender);
  if (updating || !edit || !edit->IsValid(false)) return;
  PasCirParams& p = piece_->p;
  const double v = edit->Value();
  if (edit == pEdit_A) p.A = static_cast<float>(v);
  if (edit == pEdit_B) p.B = static_cast<float>(v);
  if (edit == pEdit_D) p.D = static_cast<float>(v);
  if (edit == pEdit_H) p.H = static_cast<float>(v);
  if (edit == pEdit_C) p.C = static_cast<float>(v);
  if (edit == pEdit_X) p.X = static_cast<float>(v);
  if (edit == pEdit_Y) p.Y = static_cast<float>(v);
  if (edit == pEditl_Exactness) p.N = static_cast<std::int32_t>(std::trunc(v));
  if (edit == pEdit_Sn) p.Sn = static_cast<std::int32_t>(std::trunc(v));
}

void TPassCirRec::pEdit_SChange(ui::TObject*) {
  if (updating || !pEdit_S->IsValid(false)) return;
  piece_->p.S = static_cast<float>(pEdit_S->Value());
  // The thickness is kept twice, in the parameters and in the material record; both must change
  // together.
  piece_->block.material.thickness = piece_->p.S;
}

void TPassCirRec::CheckDraw_DimClick(ui::TObject*) {
  if (updating) return;
  piece_->p.curveDims = CheckDraw_Dim->Checked() ? 1 : 0;
  ShowDimControls();
  LoadPicture();
}

// The wall must be thinner than half of D, A and B: with D = 200, A = 150 and B = 100, S has to be
// below 50, and exactly 50 is refused. Buildable is asked last, once the wall fits. A refusal
// names the page on which the wrong value is found.
bool TPassCirRec::CheckParams() {
  const PasCirParams& p = piece_->p;
  // The opening standing on edge (C = +-90) cannot be laid out: it is refused like a wall that does
  // not fit.
  if (p.S < p.D / 2 && p.S < p.A / 2 && p.S < p.B / 2 && piece_->Buildable()) {
    // The edit's own minimum of 2 covers typed values; this test also covers an Sn that came with
    // the copy and was not touched.
    return p.Sn > 1 ? true : RefuseOnPage(*this, pTabSheet3, ids::kTooFewDimensionSteps);
  }
  return RefuseOnPage(*this, pTabSheet1, ids::kCannotBuild);
}

void TPassCirRec::OnClickApply(ui::TObject*) {
  // The handlers store numbers only, so the development is rebuilt here, or the base handler would
  // work with the one for the earlier sizes.
  piece_->BuildDevelopment();
  TBaseDlg::OnClickApply(this);
}

void TPassCirRec::pButtonOkClick(ui::TObject*) {
  piece_->BuildDevelopment();
  // The check follows the rebuild, so it judges the piece with its current development. On refusal
  // the base handler is skipped and the modal result cleared, which leaves the form open with its
  // values.
  closeAllowed_ = CheckParams();
  if (!closeAllowed_) {
    SetModalResult(ui::mrNone);
    return;
  }
  TBaseDlg::pButtonOkClick(this);
}

void TPassCirRec::OnClickCancel(ui::TObject*) {
  // Lifts the block left by a refused OK; otherwise FormCloseQuery would go on refusing to close.
  closeAllowed_ = true;
  TBaseDlg::OnClickCancel(this);
}

void TPassCirRec::pButFormatClick(ui::TObject*) {
  // Rebuilt for the same reason as on Apply: sizes may have been edited since the last build.
  piece_->BuildDevelopment();
  TBaseDlg::pButFormatClick(this);
}

void TPassCirRec::FormCloseQuery(ui::TObject*, bool& canClose) { canClose = closeAllowed_; }

void TPassCirRec::FormActivate(ui::TObject* sender) {
  TBaseDlg::FormActivate(sender);
  // The constructor does not load the picture; it is set on activation and again when the check
  // box is clicked.
  LoadPicture();
}

void TPassCirRec::pButtonHelpClick(ui::TObject*) { ShowHelpTopic(190, 200, 210); }

bool ShowPasCirDlg(CPassCirRect& copy) { return ShowFormOn<TPassCirRec>(copy); }

}  // namespace rizizi
