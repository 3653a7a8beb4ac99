#include "rizizi/forms/cylinder_type2/cut_cyl_type2_dlg.h"

#include <cmath>

#include "rizizi/forms/form_controls.h"
#include "rizizi/forms/form_parts.h"
#include "hostapi/dialogs.h"
#include "hostapi/geometry.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

TCutCylDlgTypeTwo::TCutCylDlgTypeTwo(ui::TComponent* owner, CCutCylType2* copy) : TDraftForm(owner, copy) {
  // Filling the form: the method buttons show the stored method (see pRadioButton_h_A_BClick).
  const auto loading = loading_.Hold();
  SetName("CutCylDlgTypeTwo");
  SetCaption("Патрубок цилиндрический тип 2");
  ui::TTabSheet* g = pTabSheet1;
  PlaceSizeRows(*this, g,
                {{&pEdit_D, "pEdit_D", "Диаметр D, мм", 0.0001, 100000, &pLabel_D},
                 {&pEdit_A, "pEdit_A", "Угол A1, гр", 0, 90, &pLabel_A},
                 {&pEdit_B, "pEdit_B", "Угол А2, гр", 0, 90, &pLabel_B},
                 {&pEdit_h, "pEdit_h", "Высота h, мм", -100000, 100000, &pLabel_h},
                 {&pEdit_HH, "pEdit_HH", "Высота H, мм", 0.0001, 100000, &pLabel_HH}},
                8);
  NewLabel(this, g, "pLabel_GG2", "Угол поворота нижней", 8, 124);
  NewLabel(this, g, "pLabel_GG", "секущей плоскости, гр", 8, 136);
  pEdit_GG = NewValidEdit(this, g, "pEdit_GG", 110, 128, 0, 360, 0.1);
  NewLabel(this, g, "pLabel_C", "Угол стыка B, гр", 8, 156);
  pEdit_C = NewValidEdit(this, g, "pEdit_C", 110, 152, 0, 360, 0.1);
  pGroupBox_Q = NewGroupBox(this, g, "pGroupBox_Q", "Точность построения", 8, 176, 185, 30);
  NewLabel(this, pGroupBox_Q, "pLabel_Qn", "Количество шагов", 8, 12);
  pEdit_Qn = NewValidEdit(this, pGroupBox_Q, "pEdit_Qn", 110, 8, 10, 1000, 1, true);
  pGroupBox_Hh2A = NewGroupBox(this, g, "pGroupBox_Hh2A", "Способ построения", 8, 208, 185, 56);
  pRadioButton_h_A_B = NewRadioButton(this, pGroupBox_Hh2A, "pRadioButton_h_A_B", "по высоте h и углам A1, A2", 8, 14);
  pRadioButton_HH_A_B =
      NewRadioButton(this, pGroupBox_Hh2A, "pRadioButton_HH_A_B", "по высоте H и углам A1, A2", 8, 28);
  pRadioButton_H_h_A = NewRadioButton(this, pGroupBox_Hh2A, "pRadioButton_H_h_A", "по высотам Н, h и углу A1", 8, 42);

  ui::TTabSheet* o = pTabSheet3;
  CheckDim_On_Points = NewCheckBox(this, o, "CheckDim_On_Points", "Образмеривать кривые", 8, 92);
  pGroupBox_S = NewGroupBox(this, o, "pGroupBox_S", "Количество размеров", 8, 112, 185, 60);
  pLabel_Sn = NewLabel(this, pGroupBox_S, "pLabel_Sn", "Количество шагов", 8, 16);
  pEdit_Sn = NewValidEdit(this, pGroupBox_S, "pEdit_Sn", 110, 12, 2, 1000, 1, true);
  pLabel_Ss = NewLabel(this, pGroupBox_S, "pLabel_Ss", "Шаг, мм", 8, 40);
  pEdit_Ss = NewValidEdit(this, pGroupBox_S, "pEdit_Ss", 110, 36, 0.001, 10000, 0.1);
  pGroupBox_S_dimen = NewGroupBox(this, o, "pGroupBox_S_dimen", "Размеры", 8, 176, 185, 56);
  pRadioButton_draw_dim1 =
      NewRadioButton(this, pGroupBox_S_dimen, "pRadioButton_draw_dim1", "между линиями контура", 8, 16);
  pRadioButton_draw_dim2 =
      NewRadioButton(this, pGroupBox_S_dimen, "pRadioButton_draw_dim2", "от вспомогательной линии", 8, 34);
  pPreviewPanel3 = ui::NewControl<ui::TPanel>(this, o, "pPreviewPanel3", nullptr, {200, 8, 177, 225});
  pPreviewPanel3->SetVisible(false);  // the settings picture shows in its place

  for (valvia::TValidEdit* e : {pEdit_D, pEdit_A, pEdit_B, pEdit_h, pEdit_HH, pEdit_GG, pEdit_S}) {
    e->OnChange = ui::Bind(this, &TCutCylDlgTypeTwo::SizeChange);
  }
  pEdit_C->OnChange = ui::Bind(this, &TCutCylDlgTypeTwo::pEdit_CChange);
  pEdit_Qn->OnChange = ui::Bind(this, &TCutCylDlgTypeTwo::pEdit_QnChange);
  for (ui::TRadioButton* r : {pRadioButton_h_A_B, pRadioButton_HH_A_B, pRadioButton_H_h_A}) {
    r->OnClick = ui::Bind(this, &TCutCylDlgTypeTwo::pRadioButton_h_A_BClick);
  }
  CheckDim_On_Points->OnClick = ui::Bind(this, &TCutCylDlgTypeTwo::CheckDim_On_PointsClick);
  pEdit_Sn->OnChange = ui::Bind(this, &TCutCylDlgTypeTwo::pEdit_SnChange);
  pEdit_Ss->OnChange = ui::Bind(this, &TCutCylDlgTypeTwo::pEdit_SsChange);
  pRadioButton_draw_dim1->OnClick = ui::Bind(this, &TCutCylDlgTypeTwo::pRadioButton_draw_dim1Click);
  pRadioButton_draw_dim2->OnClick = ui::Bind(this, &TCutCylDlgTypeTwo::pRadioButton_draw_dim2Click);
  OnActivate = ui::Bind(this, &TCutCylDlgTypeTwo::Activate);

  CCutCylType2& c = C();
  const int method = c.p.method;
  (method == 0 ? pRadioButton_h_A_B : method == 1 ? pRadioButton_HH_A_B : pRadioButton_H_h_A)->SetChecked(true);
  TakeDefaultMaterial(c);
  pPageControl->SetActivePage(pTabSheet1);
  const std::pair<valvia::TValidEdit*, float> shown[] = {
      {pEdit_S, float{c.p.S}}, {pEdit_D, float{c.p.D}},  {pEdit_A, float{c.p.A1}},  {pEdit_B, float{c.p.A2}},
      {pEdit_h, float{c.p.h}}, {pEdit_HH, float{c.p.H}}, {pEdit_GG, float{c.p.GG}}, {pEdit_C, float{c.p.C}}};
  for (const auto& [edit, value] : shown) ShowFloat(*this, edit, value);
  ShowMaterial(c.block.material);
  CheckDim_On_Points->SetChecked(c.p.curveDims != 0);
  UpdateDimControls(c.p.curveDims != 0);
  (c.p.between == 1 ? pRadioButton_draw_dim1 : pRadioButton_draw_dim2)->SetChecked(true);
  ShowNumber(*this, pEdit_Qn, c.p.Qn);
  ShowNumber(*this, pEdit_Sn, c.p.Sn);
  ShowFloat(*this, pEdit_Ss, c.p.Ss);
  StoreDimMode();
  ApplyMethod();
  RecalcDependent();
  RecalcDimStep();
  ShowWallSwitches(*this, c.p.wallShown, c.p.section);
  pPreviewBox->Repaint();
}

void TCutCylDlgTypeTwo::ApplyMethod() {
  CCutCylType2& c = C();
  c.p.method = pRadioButton_h_A_B->Checked() ? 0 : pRadioButton_HH_A_B->Checked() ? 1 : 2;
  const int m = c.p.method;
  EnableEditControls(m != 2, pLabel_B, pEdit_B);
  EnableEditControls(m != 1, pLabel_h, pEdit_h);
  EnableEditControls(m != 0, pLabel_HH, pEdit_HH);
}

void TCutCylDlgTypeTwo::RecalcDependent() {
  CCutCylType2& c = C();
  CutCylinder2 pipe = c.Pipe();
  ApplyCylinderMethod(c.p.method, pipe);
  c.p.H = static_cast<float>(pipe.H);
  c.p.h = static_cast<float>(pipe.h);
  c.p.A2 = static_cast<float>(pipe.A2);
  switch (c.p.method) {
    case 0:
      ShowFloat(*this, pEdit_HH, c.p.H);
      break;
    case 1:
      ShowFloat(*this, pEdit_h, c.p.h);
      break;
    default:
      ShowFloat(*this, pEdit_B, c.p.A2);
      break;
  }
  // Curves that are not mirror images can only be dimensioned from the auxiliary line.
  if ((c.p.A1 != c.p.A2 || c.p.GG != 0) && c.p.A1 != 0) {
    {
      const auto quiet = updating.Hold();
      pRadioButton_draw_dim2->SetChecked(true);
      pRadioButton_draw_dim1->SetChecked(false);
    }
    c.p.between = 0;
    pRadioButton_draw_dim1->SetEnabled(false);
    pRadioButton_draw_dim2->SetEnabled(false);
  } else {
    pRadioButton_draw_dim1->SetEnabled(CheckDim_On_Points->Checked());
    pRadioButton_draw_dim2->SetEnabled(CheckDim_On_Points->Checked());
  }
}

void TCutCylDlgTypeTwo::RecalcDimStep() {
  CCutCylType2& c = C();
  c.p.Ss = static_cast<float>(DimensionPerimeter() / (c.p.Sn == 0 ? 1 : c.p.Sn));
  ShowFloat(*this, pEdit_Ss, c.p.Ss);
}

void TCutCylDlgTypeTwo::StoreDimMode() { C().p.between = pRadioButton_draw_dim1->Checked() ? 1 : 0; }

void TCutCylDlgTypeTwo::UpdateDimControls(bool e) {
  const bool locked = C().p.A1 != C().p.A2 || C().p.GG != 0;
  pRadioButton_draw_dim1->SetEnabled(e && !locked);
  pRadioButton_draw_dim2->SetEnabled(e && !locked);
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{pLabel_Sn, pEdit_Sn, pLabel_Ss, pEdit_Ss}) {
    EnableEditControl(e, c);
  }
}

void TCutCylDlgTypeTwo::ShowSettingsSketch() {
  const CCutCylType2& c = *draft_;
  SettingImage->Picture().LoadFromResourceID(0, !c.p.curveDims ? ids::kPicCutCyl2NoDims
                                                : c.p.between  ? ids::kPicCutCyl2DimsBetween
                                                               : ids::kPicCutCyl2DimsFromLine);
}

void TCutCylDlgTypeTwo::Activate(ui::TObject* sender) {
  FormActivate(sender);
  ShowSettingsSketch();
}

void TCutCylDlgTypeTwo::pRadioButton_h_A_BClick(ui::TObject*) {
  if (loading_) {
    // Filling the form checks the stored method's button; the stored method stays.
    const int m = C().p.method;
    const auto quiet = updating.Hold();
    (m == 0 ? pRadioButton_h_A_B : m == 1 ? pRadioButton_HH_A_B : pRadioButton_H_h_A)->SetChecked(true);
    return;
  }
  if (updating) return;
  ApplyMethod();
}

void TCutCylDlgTypeTwo::SizeChange(ui::TObject* sender) {
  auto* edit = dynamic_cast<valvia::TValidEdit*>(sender);
  if (loading_ || updating || !edit || !edit->IsValid(false)) return;
  CCutCylType2& c = C();
  const auto v = static_cast<float>(edit->Value());
  if (edit == pEdit_D) c.p.D = v;
  if (edit == pEdit_A) c.p.A1 = v;
  if (edit == pEdit_B) c.p.A2 = v;
  if (edit == pEdit_h) c.p.h = v;
  if (edit == pEdit_HH) c.p.H = v;
  if (edit == pEdit_GG) c.p.GG = v;
  if (edit == pEdit_S) {
    c.p.S = v;
    c.block.material.thickness = v;
  }
  if (!edit->Focused()) return;
  RecalcDependent();
  RecalcDimStep();
}

void TCutCylDlgTypeTwo::MaterialChosen() {
  if (pEdit_S->IsValid(false)) {
    C().p.S = static_cast<float>(pEdit_S->Value());
    C().block.material.thickness = C().p.S;
  }
  RecalcDependent();
  RecalcDimStep();
}

void TCutCylDlgTypeTwo::pEdit_CChange(ui::TObject*) {
  if (loading_ || updating || !pEdit_C->IsValid(false)) return;
  C().p.C = static_cast<float>(pEdit_C->Value());
}

void TCutCylDlgTypeTwo::pEdit_QnChange(ui::TObject*) {
  if (loading_ || updating || !pEdit_Qn->IsValid(false)) return;
  C().p.Qn = static_cast<std::int32_t>(pEdit_Qn->Value());
}

void TCutCylDlgTypeTwo::CheckDim_On_PointsClick(ui::TObject*) {
  if (updating) return;
  C().p.curveDims = CheckDim_On_Points->Checked() ? 1 : 0;
  UpdateDimControls(C().p.curveDims != 0);
  ShowSettingsSketch();
}

void TCutCylDlgTypeTwo::pEdit_SnChange(ui::TObject*) {
  if (loading_ || updating || !pEdit_Sn->IsValid(false)) return;
  CCutCylType2& c = C();
  c.p.Sn = static_cast<std::int32_t>(pEdit_Sn->Value());
  if (!pEdit_Sn->Focused() || c.p.Sn == 0) return;
  RecalcDimStep();
}

void TCutCylDlgTypeTwo::pEdit_SsChange(ui::TObject*) {
  if (loading_ || updating || !pEdit_Ss->IsValid(false)) return;
  const double step = pEdit_Ss->Value();
  if (!(step > pEdit_Ss->Increment())) return;
  CCutCylType2& c = C();
  c.p.Ss = static_cast<float>(step);
  if (!pEdit_Ss->Focused()) return;
  c.p.Sn = static_cast<std::int32_t>(DimensionPerimeter() / step);
  ShowNumber(*this, pEdit_Sn, c.p.Sn);
}

void TCutCylDlgTypeTwo::pRadioButton_draw_dim1Click(ui::TObject*) {
  if (updating) return;
  StoreDimMode();
  ShowSettingsSketch();
}

void TCutCylDlgTypeTwo::pRadioButton_draw_dim2Click(ui::TObject*) {
  if (updating) return;
  StoreDimMode();
  // The host's slides 4121-4123 of the old preview panel are not carried; the sketch shows the mode.
  ShowSettingsSketch();
}

void TCutCylDlgTypeTwo::pMaterialChange(ui::TObject* sender) {
  TBaseDlg::pMaterialChange(sender);
  if (loading_ || updating) return;
  RecalcDependent();
  RecalcDimStep();
}

void TCutCylDlgTypeTwo::pEdit_kxChange(ui::TObject* sender) {
  if (loading_ || !pEdit_kx->IsValid(false)) return;
  TBaseDlg::pEdit_kxChange(sender);
  RecalcDependent();
  RecalcDimStep();
}

void TCutCylDlgTypeTwo::pRadioButton_k05Click(ui::TObject* sender) {
  TBaseDlg::pRadioButton_k05Click(sender);
  if (loading_ || updating) return;
  RecalcDimStep();
}

bool TCutCylDlgTypeTwo::CheckParams() {
  const CCutCylType2& c = *draft_;
  if (c.p.A1 < 0 || c.p.A2 < 0 || !(c.p.H > 0)) {
    pPageControl->SetActivePage(pTabSheet1);
    WarnNotPositive(c.p.A1 < 0 ? ids::kSizeA : c.p.A2 < 0 ? ids::kSizeA2 : ids::kSizeH);
    return false;
  }
  if (c.p.Sn <= 1) {
    pPageControl->SetActivePage(pTabSheet3);
    WarnById(ids::kTooFewDimensionSteps);
    return false;
  }
  if (CutsMeet(c.Pipe(), c.Length(), c.p.Qn)) {
    WarnById(ids::kCannotBuild);
    return false;
  }
  if (c.p.D / 2 >= c.p.S && c.p.H - std::fabs(c.p.h) >= 0) return true;
  pPageControl->SetActivePage(pTabSheet1);
  WarnById(ids::kCannotBuild);
  return false;
}

void TCutCylDlgTypeTwo::pButtonHelpClick(ui::TObject*) { ShowHelpTopic(280, 290, 300); }

bool ShowCutCylDlgTypeTwo(CCutCylType2& copy) { return ShowFormOn<TCutCylDlgTypeTwo>(copy); }

}  // namespace rizizi
