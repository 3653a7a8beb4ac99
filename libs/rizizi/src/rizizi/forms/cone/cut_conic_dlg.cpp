/*
 * Builds and runs the form of a cut cone, where three of the values H, D, d and A give the fourth.
 * A typed size or a chosen method goes into the draft's record, the draft recomputes, and the
 * controls are shown again from it. The radio lists the methods in another order than the record
 * numbers them, so both directions pass through one mapping. The final check also compares the
 * wall thickness with the small end of the cone.
 */
#include "rizizi/forms/cone/cut_conic_dlg.h"

#include <cmath>

#include "rizizi/forms/form_controls.h"
#include "rizizi/forms/form_parts.h"
#include "hostapi/geometry.h"
#include "rizizi/base/lib_strings.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

TCutConDlg::TCutConDlg(ui::TComponent* owner, CCutConic* copy) : TFrustumForm(owner, copy) {
  const auto quiet = updating.Hold();
  SetName("CutConDlg");
  SetCaption("Патрубок конический тип 1");
  ui::TTabSheet* g = pTabSheet1;
  PlaceSizeRows(*this, g,
                {{&pEdit_DM, "pEdit_DM", "Диаметр d, мм", 0.0001, 100000, &pLabel_DM},
                 {&pEdit_D, "pEdit_D", "Диаметр D, мм", 0.0001, 100000, &pLabel_D},
                 {&pEdit_H, "pEdit_H", "Высота H, мм", 0.0001, 100000, &pLabel_H},
                 {&pEdit_A, "pEdit_A", "Угол A, гр", 1, 180, &pLabel_A}},
                8);
  RadioGroupPar = NewRadioGroup(this, g, "RadioGroupPar", "Способ построения",
                                {"по H, D и d", "по H, D и A", "по H, d и A", "по D, d и A"}, 8, 104, 185, 80);
  BuildSector("Угол охвата сектора C, гр", 188);
  Radio_Internal_External =
      NewRadioGroup(this, g, "Radio_Internal_External", "Диаметры", {"Внутренние", "Внешние"}, 8, 232, 185, 30);
  // Hidden, yet ShowMethod still sets it from the record, so it has to exist before Open().
  Radio_Internal_External->SetVisible(false);
  pEdit_S->SetMaxValue(10000);

  BuildCurveDims();

  RadioGroupPar->OnClick = ui::Bind(this, &TCutConDlg::RadioGroupParClick);
  SectorCheckBox->OnClick = ui::Bind(this, &TCutConDlg::SectorCheckBoxClick);
  Radio_Internal_External->OnClick = ui::Bind(this, &TCutConDlg::Radio_Internal_ExternalClick);
  BindShared({pEdit_DM, pEdit_D, pEdit_H});
  Open();
}

// The table is its own inverse: item 2 gives method 3, and method 3 gives item 2, so ShowMethod
// uses it backwards. Anything outside 0 to 3, such as -1 for no choice, gives 0.
int TCutConDlg::MethodOfItem(int item) {
  static constexpr int map[4] = {0, 1, 3, 2};
  return item >= 0 && item < 4 ? map[item] : 0;
}

void TCutConDlg::ShowMethod() {
  RadioGroupPar->SetItemIndex(MethodOfItem(draft_->p.method));
  Radio_Internal_External->SetItemIndex(draft_->p.external ? 1 : 0);
}

// Shown whole, but while a size is typed the sheet thickness and the typed edit keep their texts.
void TCutConDlg::ShowSizes(ui::TControl* typing) {
  const CCutConic& c = *draft_;
  if (!typing) ShowFloat(*this, pEdit_S, c.p.S);
  for (auto [e, value] :
       {std::pair{pEdit_D, float{c.p.D}}, {pEdit_DM, float{c.p.d}}, {pEdit_H, float{c.p.H}}, {pEdit_A, float{c.p.A}}}) {
    if (e != typing) ShowFloat(*this, e, value);
  }
}

// Locks the size the method does not take. Method 3 is the radio's item 2, by H, d and A, so D is
// locked.
void TCutConDlg::EnableByMethod() {
  const int m = draft_->p.method;
  EnableEditControls(m != 0, pLabel_A, pEdit_A);
  EnableEditControls(m != 1, pLabel_DM, pEdit_DM);
  EnableEditControls(m != 2, pLabel_H, pEdit_H);
  EnableEditControls(m != 3, pLabel_D, pEdit_D);
}

void TCutConDlg::RadioGroupParClick(ui::TObject*) {
  // The method order of the radio swaps 2 and 3 both ways.
  if (TakeMethod(RadioGroupPar, internalSwitch_, MethodOfItem, MethodOfItem)) Recompute();
}

void TCutConDlg::SectorCheckBoxClick(ui::TObject*) {
  if (updating) return;
  C().p.sector = SectorCheckBox->Checked() ? 1 : 0;
  EnableSector();
  C().RecalcSteps();
  ShowSteps();
  ShowPictures();
}

void TCutConDlg::Radio_Internal_ExternalClick(ui::TObject*) {
  if (updating) return;
  CCutConic& c = C();
  c.p.external = Radio_Internal_External->ItemIndex() == 1 ? 1 : 0;
  // Two walls must fit into d: with d = 10 and S = 6, 10 - 12 is below 0, so the choice falls back
  // to internal. With d = 12 the result is exactly 0 and is accepted.
  if (c.p.external && c.p.d - 2 * c.p.S < 0) {
    WarnById(ids::kBadWallThickness);
    c.p.external = 0;
    const auto quiet = updating.Hold();
    Radio_Internal_External->SetItemIndex(0);
  }
  c.RecalcSteps();
  ShowSteps();
  ShowPictures();
}

// The base handler runs even while `updating` is held; only the recompute is left to real user
// changes.
void TCutConDlg::pMaterialChange(ui::TObject* sender) {
  TBaseDlg::pMaterialChange(sender);
  if (updating) return;
  Recompute();
}

bool TCutConDlg::CheckParams() {
  const CCutConic& c = *draft_;
  int name = 0;
  if (!(c.p.d >= 0))
    name = ids::kConeSizeSmallD;
  else if (!(c.p.D > 0))
    name = ids::kConeSizeD;
  else if (!(c.p.H > 0))
    name = ids::kConeSizeH;
  else if (!(c.p.A > 0))
    name = ids::kConeSizeA;
  if (name) return RefuseSize(name);
  // H is known to be above 0 here, so the division is defined. With D = 110, d = 10 and H = 50,
  // beta is 45 degrees; S = 4 then takes about 5.66 across the radius, more than d / 2 = 5, and is
  // refused, while S = 3 takes about 4.24 and passes.
  const double beta = dt::AtanD((c.p.D - c.p.d) / (2.0 * c.p.H));
  if (c.p.d / 2.0 < c.p.S / dt::CosD(beta)) {
    ShowPageInternally(pTabSheet1);
    WarnById(ids::kCannotBuild);
    return false;
  }
  return CheckCurveCounts();
}

bool ShowCutConDlg(CCutConic& copy) { return ShowFormOn<TCutConDlg>(copy); }

}  // namespace rizizi
