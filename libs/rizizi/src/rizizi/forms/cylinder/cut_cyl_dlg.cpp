#include "rizizi/forms/cylinder/cut_cyl_dlg.h"

#include <cmath>
#include <numbers>

#include "rizizi/forms/form_controls.h"
#include "rizizi/forms/form_parts.h"
#include "hostapi/geometry.h"
#include "rizizi/base/lib_strings.h"
#include "platform/numtext.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

TCutCylDlg::TCutCylDlg(ui::TComponent* owner, CCutCyl* copy) : TDraftForm(owner, copy) {
  const auto quiet = updating.Hold();
  SetName("CutCylDlg");
  SetCaption("Патрубок цилиндрический тип 1");
  ui::TTabSheet* g = pTabSheet1;
  PlaceSizeRows(*this, g,
                {{&pEdit_D, "pEdit_D", "Диаметр D, мм", 0.0001, 100000, nullptr, nullptr, 1},
                 {&pEdit_A, "pEdit_A", "Угол A, гр", 0, 89.999, nullptr, nullptr, 1},
                 {&pEdit_H, "pEdit_H", "Высота H, мм", 0.0001, 100000, nullptr, nullptr, 1},
                 {&pEdit_h2, "pEdit_h2", "Высота h, мм", 0.0001, 100000, nullptr, nullptr, 1},
                 {&pEdit_ang_draw_start, "pEdit_ang_draw_start", "Угол стыка В, гр", 0, 360, nullptr, "pLabel_ang", 1}},
                8);
  GroupBoxMethod = NewGroupBox(this, g, "GroupBoxMethod", "Способ построения", 8, 130, 185, 73);
  pRadioButton_Hh2 = NewRadioButton(this, GroupBoxMethod, "pRadioButton_Hh2", "по высотам Н и h", 8, 16);
  pRadioButton_HA = NewRadioButton(this, GroupBoxMethod, "pRadioButton_HA", "по высоте Н и углу A", 8, 34);
  pRadioButton_h2A = NewRadioButton(this, GroupBoxMethod, "pRadioButton_h2A", "по высоте h и углу A", 8, 52);
  GroupBoxAccuracy = NewGroupBox(this, g, "GroupBoxAccuracy", "Точность построения", 8, 206, 185, 30);
  NewLabel(this, GroupBoxAccuracy, "pLabel_Qn", "Количество шагов", 8, 12);
  pEdit_Qn = NewValidEdit(this, GroupBoxAccuracy, "pEdit_Qn", 110, 8, 10, 1000, 1, true);
  NewLabel(this, GroupBoxAccuracy, "pLabel_Qs", "Шаг, мм", 8, 36)->SetVisible(false);
  pEdit_Qs = NewValidEdit(this, GroupBoxAccuracy, "pEdit_Qs", 110, 32, 1, 1000, 1);
  pEdit_Qs->SetVisible(false);

  ui::TTabSheet* o = pTabSheet3;
  CheckDim_On_Points = NewCheckBox(this, o, "CheckDim_On_Points", "Образмеривать кривые", 8, 92);
  GroupBoxDimCount = NewGroupBox(this, o, "GroupBoxDimCount", "Количество размеров", 8, 112, 185, 60);
  NewLabel(this, GroupBoxDimCount, "pLabel_Sn", "Количество шагов", 8, 16);
  pEdit_Sn = NewValidEdit(this, GroupBoxDimCount, "pEdit_Sn", 110, 12, 2, 1000, 1, true);
  NewLabel(this, GroupBoxDimCount, "pLabel_Ss", "Шаг, мм", 8, 40);
  pEdit_Ss = NewValidEdit(this, GroupBoxDimCount, "pEdit_Ss", 110, 36, 0.001, 10000, 1);
  GroupBoxDims = NewGroupBox(this, o, "GroupBoxDims", "Размеры", 8, 176, 185, 56);
  pRadioButton_draw_dim1 = NewRadioButton(this, GroupBoxDims, "pRadioButton_draw_dim1", "между линиями контура", 8, 16);
  pRadioButton_draw_dim2 =
      NewRadioButton(this, GroupBoxDims, "pRadioButton_draw_dim2", "от вспомогательной линии", 8, 34);

  for (valvia::TValidEdit* e : {pEdit_D, pEdit_A, pEdit_H, pEdit_h2, pEdit_S}) {
    e->OnChange = ui::Bind(this, &TCutCylDlg::SizeChange);
  }
  for (valvia::TValidEdit* e : {pEdit_D, pEdit_A, pEdit_H, pEdit_h2, pEdit_S, pEdit_ang_draw_start, pEdit_Qn, pEdit_Qs,
                                pEdit_Sn, pEdit_Ss}) {
    e->OnEnter = ui::Bind(this, &TCutCylDlg::EditEnter);
  }
  for (ui::TRadioButton* r : {pRadioButton_Hh2, pRadioButton_HA, pRadioButton_h2A}) {
    r->OnClick = ui::Bind(this, &TCutCylDlg::MethodClick);
  }
  pEdit_Qn->OnChange = ui::Bind(this, &TCutCylDlg::pEdit_QnChange);
  pEdit_Qs->OnChange = ui::Bind(this, &TCutCylDlg::pEdit_QsChange);
  pEdit_Sn->OnChange = ui::Bind(this, &TCutCylDlg::pEdit_SnChange);
  pEdit_Ss->OnChange = ui::Bind(this, &TCutCylDlg::pEdit_SsChange);
  pEdit_ang_draw_start->OnChange = ui::Bind(this, &TCutCylDlg::pEdit_ang_draw_startChange);
  CheckDim_On_Points->OnClick = ui::Bind(this, &TCutCylDlg::CheckDim_On_PointsClick);
  pRadioButton_draw_dim1->OnClick = ui::Bind(this, &TCutCylDlg::DimPlacementClick);
  pRadioButton_draw_dim2->OnClick = ui::Bind(this, &TCutCylDlg::DimPlacementClick);

  // The configured default material, when the copy starts from it.
  if (TakeDefaultMaterial(C())) C().UpdateInner();
  pPageControl->SetActivePage(pTabSheet1);
  FillControls();
}

void TCutCylDlg::FillControls() {
  const CCutCyl& c = *draft_;
  const auto quiet = updating.Hold();
  ShowMaterial(c.block.material);
  pEdit_S->SetText(NumberText(c.p.S));
  pEdit_D->SetText(NumberText(c.p.D));
  pEdit_A->SetText(NumberText(c.p.A));
  pEdit_H->SetText(NumberText(c.p.H));
  pEdit_h2->SetText(NumberText(c.p.h));
  pEdit_ang_draw_start->SetText(NumberText(c.p.B));
  pEdit_Qn->SetText(NumberText(c.p.Qn));
  pEdit_Qs->SetText(NumberText(c.p.Qs));
  pEdit_Sn->SetText(NumberText(c.p.Sn));
  pEdit_Ss->SetText(NumberText(c.p.Ss));
  pRadioButton_Hh2->SetChecked(c.p.method == 0);
  pRadioButton_HA->SetChecked(c.p.method == 1);
  pRadioButton_h2A->SetChecked(c.p.method == 2);
  ShowWallSwitches(*this, c.p.wallShown, c.p.section);
  CheckDim_On_Points->SetChecked(c.p.curveDims != 0);
  pRadioButton_draw_dim1->SetChecked(c.p.dimPlacement == 1);
  pRadioButton_draw_dim2->SetChecked(c.p.dimPlacement != 1);
  EnableByMethod();
  EnableCurveDims();
  UpdateSettingPicture();
}

void TCutCylDlg::EnableByMethod() {
  const int m = draft_->p.method;
  EnableEditControl(m == 0 || m == 1, pEdit_H);
  EnableEditControl(m == 0 || m == 2, pEdit_h2);
  EnableEditControl(m != 0, pEdit_A);
}

void TCutCylDlg::EnableCurveDims() {
  const bool on = CheckDim_On_Points->Checked();
  EnableEditControls(on, pEdit_Sn, pEdit_Ss);
  pRadioButton_draw_dim1->SetEnabled(on);
  pRadioButton_draw_dim2->SetEnabled(on);
}

void TCutCylDlg::UpdateSettingPicture() {
  const int id = !draft_->p.curveDims          ? ids::kPicCutCylNoDims
                 : draft_->p.dimPlacement == 1 ? ids::kPicCutCylDimsBetween
                                             : ids::kPicCutCylDimsFromLine;
  SettingImage->Picture().LoadFromResourceID(0, id);
}

void TCutCylDlg::RecomputeDimStep() {
  CCutCyl& c = C();
  if (c.p.Sn > 0) c.p.Ss = static_cast<float>(c.Length() / c.p.Sn);
  ShowNumber(*this, pEdit_Ss, c.p.Ss);
}

void TCutCylDlg::EditEnter(ui::TObject* sender) { lastEntered_ = dynamic_cast<valvia::TValidEdit*>(sender); }

void TCutCylDlg::MethodClick(ui::TObject*) {
  if (updating) return;
  CCutCyl& c = C();
  c.p.method = pRadioButton_HA->Checked() ? 1 : pRadioButton_h2A->Checked() ? 2 : 0;
  EnableByMethod();
  c.UpdateDependent();
  ShowNumber(*this, pEdit_A, c.p.A);
  ShowNumber(*this, pEdit_H, c.p.H);
  ShowNumber(*this, pEdit_h2, c.p.h);
}

void TCutCylDlg::SizeChange(ui::TObject* sender) {
  auto* edit = dynamic_cast<valvia::TValidEdit*>(sender);
  if (updating || !edit || !edit->Focused() || !edit->IsValid(false)) return;
  CCutCyl& c = C();
  const auto v = static_cast<float>(edit->Value());
  if (edit == pEdit_D) c.p.D = v;
  if (edit == pEdit_A) c.p.A = v;
  if (edit == pEdit_H) c.p.H = v;
  if (edit == pEdit_h2) c.p.h = v;
  if (edit == pEdit_S) {
    c.p.S = v;
    c.block.material.thickness = v;
  }
  c.UpdateInner();
  c.UpdateDependent();
  if (edit != pEdit_A) ShowNumber(*this, pEdit_A, c.p.A);
  if (edit != pEdit_H) ShowNumber(*this, pEdit_H, c.p.H);
  if (edit != pEdit_h2) ShowNumber(*this, pEdit_h2, c.p.h);
  RecomputeDimStep();
}

void TCutCylDlg::MaterialChosen() {
  // A thickness from the materials server reaches the pipe even though its edit has no focus.
  CCutCyl& c = C();
  if (pEdit_S->IsValid(false)) {
    c.p.S = static_cast<float>(pEdit_S->Value());
    c.block.material.thickness = c.p.S;
  }
  c.UpdateInner();
  RecomputeDimStep();
}

void TCutCylDlg::pEdit_QnChange(ui::TObject*) {
  if (updating || !pEdit_Qn->Focused() || !pEdit_Qn->IsValid(false)) return;
  CCutCyl& c = C();
  c.p.Qn = static_cast<std::int32_t>(pEdit_Qn->Value());
  if (c.p.Qn > 0) c.p.Qs = static_cast<float>(std::numbers::pi * c.p.D / c.p.Qn);
  ShowNumber(*this, pEdit_Qs, c.p.Qs);
}

void TCutCylDlg::pEdit_QsChange(ui::TObject*) {
  if (updating || !pEdit_Qs->Focused() || !pEdit_Qs->IsValid(false)) return;
  CCutCyl& c = C();
  c.p.Qs = static_cast<float>(pEdit_Qs->Value());
  if (c.p.Qs > 0) c.p.Qn = platform::RoundToInt(std::numbers::pi * c.p.D / c.p.Qs);
  ShowNumber(*this, pEdit_Qn, c.p.Qn);
}

void TCutCylDlg::pEdit_SnChange(ui::TObject*) {
  if (updating || !pEdit_Sn->Focused() || !pEdit_Sn->IsValid(false)) return;
  CCutCyl& c = C();
  c.p.Sn = static_cast<std::int32_t>(pEdit_Sn->Value());
  RecomputeDimStep();
}

void TCutCylDlg::pEdit_SsChange(ui::TObject*) {
  if (updating || !pEdit_Ss->Focused() || !pEdit_Ss->IsValid(false)) return;
  CCutCyl& c = C();
  const double ss = pEdit_Ss->Value();
  if (!(ss > 0.1)) return;
  c.p.Ss = static_cast<float>(ss);
  c.p.Sn = platform::RoundToInt(c.Length() / ss);
  ShowNumber(*this, pEdit_Sn, c.p.Sn);
}

void TCutCylDlg::pEdit_ang_draw_startChange(ui::TObject*) {
  if (updating || !pEdit_ang_draw_start->IsValid(false)) return;
  C().p.B = static_cast<float>(pEdit_ang_draw_start->Value());
}

void TCutCylDlg::pRadioButton_k05Click(ui::TObject* sender) {
  TBaseDlg::pRadioButton_k05Click(sender);
  if (!updating) RecomputeDimStep();
}

void TCutCylDlg::pEdit_kxChange(ui::TObject* sender) {
  TBaseDlg::pEdit_kxChange(sender);
  if (!updating && pEdit_kx->IsValid(false)) RecomputeDimStep();
}

void TCutCylDlg::CheckDim_On_PointsClick(ui::TObject*) {
  if (updating) return;
  C().p.curveDims = CheckDim_On_Points->Checked() ? 1 : 0;
  EnableCurveDims();
  UpdateSettingPicture();
}

void TCutCylDlg::DimPlacementClick(ui::TObject*) {
  if (updating) return;
  C().p.dimPlacement = pRadioButton_draw_dim1->Checked() ? 1 : 0;
  UpdateSettingPicture();
}

bool TCutCylDlg::CheckParams() {
  const CCutCyl& c = *draft_;
  int name = 0;
  if (c.p.A < 0)
    name = ids::kSizeA;
  else if (!(c.p.H > 0))
    name = ids::kSizeH;
  else if (!(c.p.h > 0))
    name = ids::kSizeSmallH;
  if (name) {
    if (lastEntered_ && lastEntered_->CanFocus()) lastEntered_->SetFocus();
    WarnNotPositive(name);
    return false;
  }
  if (c.p.D / 2 < c.p.S) {
    pPageControl->SetActivePage(pTabSheet1);
    WarnById(ids::kCannotBuild);
    return false;
  }
  if (c.p.Sn <= 1) {
    pPageControl->SetActivePage(pTabSheet3);
    WarnById(ids::kTooFewDimensionSteps);
    return false;
  }
  return true;
}

void TCutCylDlg::pButtonHelpClick(ui::TObject*) { ShowHelpTopic(40, 50, 60); }

bool ShowCutCylDlg(CCutCyl& copy) { return ShowFormOn<TCutCylDlg>(copy); }

}  // namespace rizizi
