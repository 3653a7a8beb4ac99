/*
 * Edits the working copy of a type 4 cone through a form. Handlers write each changed value
 * straight into the copy and then refresh what depends on it, while FillControls carries values
 * the other way, from the copy into the controls. Both directions share the updating guard: the
 * handlers return at once while it is held, so values put in by code are not taken for user input.
 * CheckParams tests the sizes first and the dimension counts last.
 */
#include "cone/conic_dlg.h"

#include "forms/form_controls.h"
#include "forms/form_parts.h"
#include "base/resource_ids.h"

namespace rizizi {

// The guard is held until the constructor ends, so texts set here do not reach the storing code of
// the handlers. The material is taken before FillControls because FillControls shows it.
TConicDlg::TConicDlg(ui::TComponent* owner, CConic* copy) : TFrustumForm(owner, copy) {
  const auto quiet = updating.Hold();
  SetName("ConicDlg");
  SetCaption("Патрубок конический тип 4");
  ui::TTabSheet* g = pTabSheet1;
  pLabel_D = NewLabel(this, g, "pLabel_D", "Диаметр D, мм", 8, 12);
  pEdit_D = NewValidEdit(this, g, "pEdit_D", 110, 8, 0.0001, 100000, 0.1);
  pLabel_H = NewLabel(this, g, "pLabel_H", "Высота H, мм", 8, 36);
  pEdit_H = NewValidEdit(this, g, "pEdit_H", 110, 32, 0.0001, 100000, 0.1);
  pLabel_A = NewLabel(this, g, "pLabel_A", "Угол A, гр", 8, 60);
  pEdit_A = NewValidEdit(this, g, "pEdit_A", 110, 56, 1, 180, 0.1);
  RadioGroupPar = NewRadioGroup(this, g, "RadioGroupPar", "Способ построения", {"по H и D", "по H и A", "по D и  A"}, 8,
                                84, 185, 64);
  SectorCheckBox = NewCheckBox(this, g, "SectorCheckBox", "Сектор конуса", 8, 156);
  SectorLabel = NewLabel(this, g, "SectorLabel", "Угол охвата сектора C", 8, 180);
  pEdit_C = NewValidEdit(this, g, "pEdit_C", 110, 176, 1, 360, 0.1);
  pEdit_C->SetText("120");
  pEdit_S->SetMaxValue(10000);

  BuildCurveDims();

  for (valvia::TValidEdit* e : {pEdit_D, pEdit_H, pEdit_A, pEdit_C, pEdit_S}) {
    e->OnChange = ui::Bind(this, &TConicDlg::SizeChange);
  }
  RadioGroupPar->OnClick = ui::Bind(this, &TConicDlg::RadioGroupParClick);
  SectorCheckBox->OnClick = ui::Bind(this, &TConicDlg::SectorCheckBoxClick);
  BindShared({pEdit_D, pEdit_H});

  TakeDefaultMaterial(C());
  pPageControl->SetActivePage(pTabSheet1);
  FillControls();
  pPreviewBox->Repaint();
  Recompute();
}

// Reads the copy and leaves it unchanged. A method above 2 shows as the first radio item. The cut
// box is ticked only when the wall is shown as well, so a section flag stored without a wall stays
// unticked.
void TConicDlg::FillControls() {
  const CConic& c = *cone_;
  const auto quiet = updating.Hold();
  ShowMaterial(c.block.material);
  ShowSizes();
  ShowFloat(*this, pEdit_C, c.p.C);
  RadioGroupPar->SetItemIndex(c.p.method <= 2 ? c.p.method : 0);
  SectorCheckBox->SetChecked(c.p.sector != 0);
  ShowCurveDims();
  HiddenLinesCheckBox->SetChecked(c.p.wallShown != 0);
  CutCheckBox->SetChecked(c.p.wallShown && c.p.section);
  EnableByMethod();
  EnableSector();
  EnableCurveDims();
  ShowPictures();
}

// The edit passed as typing is skipped, so a half-typed number is not rewritten under the caret.
void TConicDlg::ShowSizes(ui::TControl* typing) {
  const CConic& c = *cone_;
  // The fields lie in a packed struct, so float{} copies each one first and no reference is bound
  // to a possibly misaligned member.
  for (auto [e, value] :
       {std::pair{pEdit_S, float{c.p.S}}, {pEdit_D, float{c.p.D}}, {pEdit_H, float{c.p.H}}, {pEdit_A, float{c.p.A}}}) {
    if (e != typing) ShowFloat(*this, e, value);
  }
}

// Disables the size that the method derives from the other two: A for method 0, D for 1, H for 2.
// It reads p.method, so the caller stores the new method first.
void TConicDlg::EnableByMethod() {
  const int m = cone_->p.method;
  EnableEditControls(m != 0, pLabel_A, pEdit_A);
  EnableEditControls(m != 1, pLabel_D, pEdit_D);
  EnableEditControls(m != 2, pLabel_H, pEdit_H);
}

void TConicDlg::ShowPictures() {
  const CConic& c = *cone_;
  GeomImage->Picture().LoadFromResourceID(0, c.p.sector ? ids::kPicConeSector : ids::kPicConeGeometry);
  SettingImage->Picture().LoadFromResourceID(0, !c.p.curveDims ? ids::kPicConeNoDims
                                                : c.p.below    ? ids::kPicConeDimsBelow
                                                               : ids::kPicConeDimsAbove);
}

// One handler serves all five edits and tells them apart by the sender. Invalid text leaves the
// last good value in the copy.
void TConicDlg::SizeChange(ui::TObject* sender) {
  auto* edit = dynamic_cast<valvia::TValidEdit*>(sender);
  if (updating || !edit || !edit->IsValid(false)) return;
  CConic& c = C();
  const auto v = static_cast<float>(edit->Value());
  if (edit == pEdit_D) c.p.D = v;
  if (edit == pEdit_H) c.p.H = v;
  if (edit == pEdit_A) c.p.A = v;
  if (edit == pEdit_C) c.p.C = v;
  if (edit == pEdit_S) c.SetThickness(v);
  // Recomputing waits for real typing: an edit without the focus has its value stored, but starts
  // no new calculation.
  if (edit->Focused()) Recompute(edit);
}

void TConicDlg::RadioGroupParClick(ui::TObject*) {
  if (updating) return;
  // During an internal switch the click is undone: the radio group goes back to the stored method,
  // under the guard so that this does not come in as another click.
  if (internalSwitch_) {
    const auto quiet = updating.Hold();
    RadioGroupPar->SetItemIndex(C().p.method);
    return;
  }
  const int item = RadioGroupPar->ItemIndex();
  C().p.method = static_cast<std::uint8_t>(item >= 0 && item <= 2 ? item : 0);
  EnableByMethod();
  Recompute();
}

void TConicDlg::SectorCheckBoxClick(ui::TObject*) {
  if (updating) return;
  CConic& c = C();
  c.p.sector = SectorCheckBox->Checked() ? 1 : 0;
  // A sector is not drawn as a section, so turning it on clears both the box and the flag. The
  // flag is cleared by hand because the guard silences CutCheckBoxClick.
  if (c.p.sector) {
    {
      const auto quiet = updating.Hold();
      CutCheckBox->SetChecked(false);
    }
    c.p.section = 0;
  }
  EnableSector();
  ShowPictures();
}

void TConicDlg::HiddenLinesCheckBoxClick(ui::TObject*) {
  if (updating) return;
  TakeWallSwitch(*this, C().p.wallShown, C().p.section, !C().p.sector);
}

void TConicDlg::CutCheckBoxClick(ui::TObject*) {
  if (updating) return;
  C().p.section = CutCheckBox->Checked() ? 1 : 0;
}

bool TConicDlg::CheckParams() {
  const CConic& c = *cone_;
  int name = 0;
  // Written as !(x > 0) so that NaN is refused along with zero and negative sizes. The first bad
  // size is the one named, and 0 means none was found.
  if (!(c.p.D > 0))
    name = ids::kFullConeSizeD;
  else if (!(c.p.H > 0))
    name = ids::kFullConeSizeH;
  else if (!(c.p.A > 0))
    name = ids::kFullConeSizeA;
  if (name) return RefuseSize(name);
  return CheckCurveCounts();
}

void TConicDlg::pButtonHelpClick(ui::TObject*) { ShowHelpTopic(70, 80, 90); }

bool ShowConicDlg(CConic& copy) { return ShowFormOn<TConicDlg>(copy); }

}  // namespace rizizi
