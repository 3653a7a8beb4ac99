/*
 * Edits the working copy of a type 1 cone and keeps its dependent values current while the user
 * types. A valid edit is stored, the building method then derives the remaining size, and the
 * chain steps are recalculated from the result before the other edits are refreshed. The updating
 * guard stops these refreshes from coming back as user input. Radio items and stored methods are
 * numbered differently, so both pass through MethodOfItem. CheckParams finally refuses sizes whose
 * top is too narrow for the wall.
 */
#include "cone/cut_conic_dlg.h"

#include <cmath>

#include "forms/form_controls.h"
#include "forms/form_parts.h"
#include "hostapi/geometry.h"
#include "base/lib_strings.h"
#include "base/resource_ids.h"

namespace rizizi {

// The guard covers the whole constructor, so filling the controls stores nothing back.
// TakeDefaultMaterial runs before FillControls, which shows the material.
TCutConDlg::TCutConDlg(ui::TComponent* owner, CCutConic* copy) : TFrustumForm(owner, copy) {
  const auto quiet = updating.Hold();
  SetName("CutConDlg");
  SetCaption("Патрубок конический тип 1");
  ui::TTabSheet* g = pTabSheet1;
  pLabel_DM = NewLabel(this, g, "pLabel_DM", "Диаметр d, мм", 8, 12);
  pEdit_DM = NewValidEdit(this, g, "pEdit_DM", 110, 8, 0.0001, 100000, 0.1);
  pLabel_D = NewLabel(this, g, "pLabel_D", "Диаметр D, мм", 8, 36);
  pEdit_D = NewValidEdit(this, g, "pEdit_D", 110, 32, 0.0001, 100000, 0.1);
  pLabel_H = NewLabel(this, g, "pLabel_H", "Высота H, мм", 8, 60);
  pEdit_H = NewValidEdit(this, g, "pEdit_H", 110, 56, 0.0001, 100000, 0.1);
  pLabel_A = NewLabel(this, g, "pLabel_A", "Угол A, гр", 8, 84);
  pEdit_A = NewValidEdit(this, g, "pEdit_A", 110, 80, 1, 180, 0.1);
  RadioGroupPar = NewRadioGroup(this, g, "RadioGroupPar", "Способ построения",
                                {"по H, D и d", "по H, D и A", "по H, d и A", "по D, d и A"}, 8, 104, 185, 80);
  SectorCheckBox = NewCheckBox(this, g, "SectorCheckBox", "Сектор конуса", 8, 188);
  SectorLabel = NewLabel(this, g, "SectorLabel", "Угол охвата сектора C, гр", 8, 212);
  pEdit_C = NewValidEdit(this, g, "pEdit_C", 110, 208, 1, 360, 0.1);
  // FillControls later replaces this text with the sector angle held in the copy.
  pEdit_C->SetText("120");
  Radio_Internal_External =
      NewRadioGroup(this, g, "Radio_Internal_External", "Диаметры", {"Внутренние", "Внешние"}, 8, 232, 185, 30);
  Radio_Internal_External->SetVisible(false);
  pEdit_S->SetMaxValue(10000);

  BuildCurveDims();

  for (valvia::TValidEdit* e : {pEdit_DM, pEdit_D, pEdit_H, pEdit_A, pEdit_C, pEdit_S}) {
    e->OnChange = ui::Bind(this, &TCutConDlg::SizeChange);
  }
  RadioGroupPar->OnClick = ui::Bind(this, &TCutConDlg::RadioGroupParClick);
  SectorCheckBox->OnClick = ui::Bind(this, &TCutConDlg::SectorCheckBoxClick);
  Radio_Internal_External->OnClick = ui::Bind(this, &TCutConDlg::Radio_Internal_ExternalClick);
  BindShared({pEdit_DM, pEdit_D, pEdit_H});

  TakeDefaultMaterial(C());
  pPageControl->SetActivePage(pTabSheet1);
  FillControls();
  pPreviewBox->Repaint();
  Recompute();
}

// The table swaps 2 and 3 and is its own inverse: item 2 (by H, d and A) gives method 3, and
// method 3 gives item 2 again. No selection (-1) or a value above 3 gives 0.
int TCutConDlg::MethodOfItem(int item) {
  static constexpr int map[4] = {0, 1, 3, 2};
  return item >= 0 && item < 4 ? map[item] : 0;
}

// Reads the copy only. The cut box needs both the wall and the section flag, so it stays clear
// while the wall is hidden.
void TCutConDlg::FillControls() {
  const CCutConic& c = *cone_;
  const auto quiet = updating.Hold();
  ShowMaterial(c.block.material);
  ShowSizes();
  ShowFloat(*this, pEdit_C, c.p.C);
  RadioGroupPar->SetItemIndex(MethodOfItem(c.p.method));
  Radio_Internal_External->SetItemIndex(c.p.external ? 1 : 0);
  SectorCheckBox->SetChecked(c.p.sector != 0);
  ShowCurveDims();
  HiddenLinesCheckBox->SetChecked(c.p.wallShown != 0);
  CutCheckBox->SetChecked(c.p.wallShown && c.p.section);
  EnableByMethod();
  EnableSector();
  EnableCurveDims();
  ShowPictures();
}

// Always shown whole: SizeChange keeps the typed edit itself.
void TCutConDlg::ShowSizes(ui::TControl*) {
  const CCutConic& c = *cone_;
  ShowFloat(*this, pEdit_S, c.p.S);
  ShowFloat(*this, pEdit_D, c.p.D);
  ShowFloat(*this, pEdit_DM, c.p.d);
  ShowFloat(*this, pEdit_H, c.p.H);
  ShowFloat(*this, pEdit_A, c.p.A);
}

// Disables the size that is computed from the other three: A for method 0, d for 1, H for 2, D for
// 3. These are method numbers, not radio items, so they must not be matched to the order of the
// captions.
void TCutConDlg::EnableByMethod() {
  const int m = cone_->p.method;
  EnableEditControls(m != 0, pLabel_A, pEdit_A);
  EnableEditControls(m != 1, pLabel_DM, pEdit_DM);
  EnableEditControls(m != 2, pLabel_H, pEdit_H);
  EnableEditControls(m != 3, pLabel_D, pEdit_D);
}

void TCutConDlg::ShowPictures() {
  const CCutConic& c = *cone_;
  GeomImage->Picture().LoadFromResourceID(0, c.p.sector ? ids::kPicCutConeSector : ids::kPicCutConeGeometry);
  SettingImage->Picture().LoadFromResourceID(0, !c.p.curveDims ? ids::kPicCutConeNoDims
                                                : c.p.below    ? ids::kPicCutConeDimsBelow
                                                               : ids::kPicCutConeDimsAbove);
}

void TCutConDlg::SizeChange(ui::TObject* sender) {
  auto* edit = dynamic_cast<valvia::TValidEdit*>(sender);
  // Text that is not valid leaves the last good value in the copy.
  if (updating || !edit || !edit->IsValid(false)) return;
  CCutConic& c = C();
  const auto v = static_cast<float>(edit->Value());
  if (edit == pEdit_DM) c.p.d = v;
  if (edit == pEdit_D) c.p.D = v;
  if (edit == pEdit_H) c.p.H = v;
  if (edit == pEdit_A) c.p.A = v;
  if (edit == pEdit_C) c.p.C = v;
  if (edit == pEdit_S) c.SetThickness(v);
  // An edit changed without the focus has its value stored, but does not set off the derived
  // sizes.
  if (!edit->Focused()) return;
  // The order matters: the method may replace D, d, H or A, and the steps are measured on the
  // pattern those sizes give.
  c.ApplyMethod();
  c.RecalcSteps();
  // The edit being typed in keeps its text.
  {
    const auto quiet = updating.Hold();
    // S is left out because ApplyMethod does not change it. float{} copies each packed field, so
    // no reference is bound to a misaligned member.
    for (auto [e, value] : {std::pair{pEdit_D, float{c.p.D}},
                            {pEdit_DM, float{c.p.d}},
                            {pEdit_H, float{c.p.H}},
                            {pEdit_A, float{c.p.A}}}) {
      if (e != edit) e->SetText(FloatText(value));
    }
  }
  ShowSteps();
}

void TCutConDlg::RadioGroupParClick(ui::TObject*) {
  if (updating) return;
  // An internal switch must not change the method, so the radio group is put back to the stored
  // one.
  if (internalSwitch_) {
    const auto quiet = updating.Hold();
    RadioGroupPar->SetItemIndex(MethodOfItem(C().p.method));
    return;
  }
  C().p.method = static_cast<std::uint8_t>(MethodOfItem(RadioGroupPar->ItemIndex()));
  // Must follow the assignment above, since it reads the stored method to pick the edit to
  // disable.
  EnableByMethod();
  Recompute();
}

void TCutConDlg::SectorCheckBoxClick(ui::TObject*) {
  if (updating) return;
  C().p.sector = SectorCheckBox->Checked() ? 1 : 0;
  EnableSector();
  // The pattern opens by the sector angle when the sector is on, so its chords, and with them the
  // steps, change with this box.
  C().RecalcSteps();
  ShowSteps();
  ShowPictures();
}

void TCutConDlg::Radio_Internal_ExternalClick(ui::TObject*) {
  if (updating) return;
  CCutConic& c = C();
  c.p.external = Radio_Internal_External->ItemIndex() == 1 ? 1 : 0;
  // Outside diameters need room for two walls at the top: d = 8 with S = 5 leaves -2, so the
  // choice is refused and falls back to inside. A remainder of exactly 0 is accepted.
  if (c.p.external && c.p.d - 2 * c.p.S < 0) {
    WarnById(ids::kBadWallThickness);
    c.p.external = 0;
    const auto quiet = updating.Hold();
    Radio_Internal_External->SetItemIndex(0);
  }
  // Runs after the fallback, so the steps match the setting that was finally kept.
  c.RecalcSteps();
  ShowSteps();
  ShowPictures();
}

void TCutConDlg::pMaterialChange(ui::TObject* sender) {
  // The base handler runs even while the guard is held; only the recalculation is skipped then. It
  // is needed because the K factors, and so the neutral diameters, depend on the material.
  TBaseDlg::pMaterialChange(sender);
  if (updating) return;
  Recompute();
}

void TCutConDlg::HiddenLinesCheckBoxClick(ui::TObject*) {
  if (updating) return;
  TakeWallSwitch(*this, C().p.wallShown, C().p.section, !C().p.sector);
  ShowPictures();
}

void TCutConDlg::CutCheckBoxClick(ui::TObject*) {
  if (updating) return;
  C().p.section = CutCheckBox->Checked() ? 1 : 0;
}

bool TCutConDlg::CheckParams() {
  const CCutConic& c = *cone_;
  int name = 0;
  // The negated comparisons also catch NaN. H is proved positive here before the division below
  // uses it.
  if (!(c.p.d >= 0))
    name = ids::kConeSizeSmallD;
  else if (!(c.p.D > 0))
    name = ids::kConeSizeD;
  else if (!(c.p.H > 0))
    name = ids::kConeSizeH;
  else if (!(c.p.A > 0))
    name = ids::kConeSizeA;
  if (name) return RefuseSize(name);
  // The half angle is taken from D, d and H, not from A. For D = 3000, H = 3000 and S = 5, a top
  // of d = 1500 passes, as 750 is above 5.15, while d = 10 is refused, as 5 is below 5.59. A top
  // of 0 is refused for any positive S.
  const double beta = dt::AtanD((c.p.D - c.p.d) / (2.0 * c.p.H));
  if (c.p.d / 2.0 < c.p.S / dt::CosD(beta)) {
    ShowPageInternally(pTabSheet1);
    WarnById(ids::kCannotBuild);
    return false;
  }
  return CheckCurveCounts();
}

void TCutConDlg::pButtonHelpClick(ui::TObject*) { ShowHelpTopic(70, 80, 90); }

bool ShowCutConDlg(CCutConic& copy) { return ShowFormOn<TCutConDlg>(copy); }

}  // namespace rizizi
