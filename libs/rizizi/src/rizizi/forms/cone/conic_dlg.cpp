/*
 * Builds and runs the form of a full cone whose shape comes from two of the three values D, H and
 * A. The constructor makes and binds the controls, then opens the form on the draft. From there
 * the click handlers write the draft's record first and show the controls again from it, and they
 * return early while `updating` is held.
 */
#include "rizizi/forms/cone/conic_dlg.h"

#include "rizizi/forms/form_controls.h"
#include "rizizi/forms/form_parts.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

TConicDlg::TConicDlg(ui::TComponent* owner, CConic* copy) : TFrustumForm(owner, copy) {
  // Held to the end of the constructor, so the fills in Open() are not taken for user edits.
  // Open() binds pEdit_C too, so BuildSector must run before it.
  const auto quiet = updating.Hold();
  SetName("ConicDlg");
  SetCaption("Патрубок конический тип 4");
  ui::TTabSheet* g = pTabSheet1;
  PlaceSizeRows(*this, g,
                {{&pEdit_D, "pEdit_D", "Диаметр D, мм", 0.0001, 100000, &pLabel_D},
                 {&pEdit_H, "pEdit_H", "Высота H, мм", 0.0001, 100000, &pLabel_H},
                 {&pEdit_A, "pEdit_A", "Угол A, гр", 1, 180, &pLabel_A}},
                8);
  RadioGroupPar = NewRadioGroup(this, g, "RadioGroupPar", "Способ построения", {"по H и D", "по H и A", "по D и  A"}, 8,
                                84, 185, 64);
  BuildSector("Угол охвата сектора C", 156);
  pEdit_S->SetMaxValue(10000);

  BuildCurveDims();

  RadioGroupPar->OnClick = ui::Bind(this, &TConicDlg::RadioGroupParClick);
  SectorCheckBox->OnClick = ui::Bind(this, &TConicDlg::SectorCheckBoxClick);
  BindShared({pEdit_D, pEdit_H});
  Open();
}

void TConicDlg::ShowSizes(ui::TControl* typing) {
  const CConic& c = *draft_;
  for (auto [e, value] :
       {std::pair{pEdit_S, float{c.p.S}}, {pEdit_D, float{c.p.D}}, {pEdit_H, float{c.p.H}}, {pEdit_A, float{c.p.A}}}) {
    if (e != typing) ShowFloat(*this, e, value);
  }
}

void TConicDlg::ShowMethod() { RadioGroupPar->SetItemIndex(draft_->p.method <= 2 ? draft_->p.method : 0); }

// Locks the size the method does not take: method 0 works from H and D, so A is locked.
void TConicDlg::EnableByMethod() {
  const int m = draft_->p.method;
  EnableEditControls(m != 0, pLabel_A, pEdit_A);
  EnableEditControls(m != 1, pLabel_D, pEdit_D);
  EnableEditControls(m != 2, pLabel_H, pEdit_H);
}

void TConicDlg::RadioGroupParClick(ui::TObject*) {
  if (TakeMethod(RadioGroupPar, internalSwitch_, FirstThreeMethods, SameItem)) Recompute();
}

void TConicDlg::SectorCheckBoxClick(ui::TObject*) {
  if (updating) return;
  CConic& c = C();
  c.p.sector = SectorCheckBox->Checked() ? 1 : 0;
  if (c.p.sector) {
    {
      // The hold keeps this from counting as a user's click, so the record's flag is cleared by
      // hand below.
      const auto quiet = updating.Hold();
      CutCheckBox->SetChecked(false);
    }
    c.p.section = 0;
  }
  EnableSector();
  ShowPictures();
}

bool TConicDlg::CheckParams() {
  const CConic& c = *draft_;
  int name = 0;
  // !(x > 0) also refuses NaN; the first bad size in the order D, H, A is the one named.
  if (!(c.p.D > 0))
    name = ids::kFullConeSizeD;
  else if (!(c.p.H > 0))
    name = ids::kFullConeSizeH;
  else if (!(c.p.A > 0))
    name = ids::kFullConeSizeA;
  if (name) return RefuseSize(name);
  return CheckCurveCounts();
}

bool ShowConicDlg(CConic& copy) { return ShowFormOn<TConicDlg>(copy); }

}  // namespace rizizi
