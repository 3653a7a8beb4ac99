#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "rizizi/forms/cone/cone_form.h"
#include "rizizi/forms/form_controls.h"
#include "rizizi/forms/form_parts.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

// The forms of the full and the cut right cone: the sector switch, the size last entered, and the
// options page that dimensions both arcs (the curve-dimension switch, the step count and step of the
// chains along the top (inner) and bottom (outer) arc, and the side the dimensions stand on).
// Also the sizes the form edits, the sector, the pictures, the filling of the controls and the help.
// `Form` gives its pictures (kPictures), its size edits and the offsets of their float fields
// (SizeFields()), ShowSizes(typing),
// ShowMethod() and EnableByMethod(); `Draft` gives the counts and steps, RecalcSteps and the half
// chords of both arcs.
template <class Form, class Draft>
class TFrustumForm : public TConeForm<Form, Draft> {
 public:
  using TConeForm<Form, Draft>::TConeForm;

  // The pictures of the geometry page (cone, sector) and of the options page (no dimensions, below,
  // above the contour).
  struct Pictures {
    int geometry, sector, noDims, dimsBelow, dimsAbove;
  };

  void Activate(ui::TObject* sender) {
    this->FormActivate(sender);
    ShowPictures();
  }

  // A size typed: its field of the cone (the sheet thickness through the cone), then, when the user
  // types, the sizes of the building method and the steps again.
  void SizeChange(ui::TObject* sender) {
    auto* edit = dynamic_cast<valvia::TValidEdit*>(sender);
    if (this->updating || !edit || !edit->IsValid(false)) return;
    Draft& c = this->C();
    const auto v = static_cast<float>(edit->Value());
    // The record is packed: its fields are written by their offsets.
    for (const auto& [e, offset] : Self().SizeFields()) {
      if (edit == e) std::memcpy(reinterpret_cast<std::uint8_t*>(&c.p) + offset, &v, sizeof v);
    }
    if (edit == this->pEdit_S) c.SetThickness(v);
    if (edit->Focused()) this->Recompute(edit);
  }

  void pButtonHelpClick(ui::TObject*) override { this->ShowHelpTopic(70, 80, 90); }

  void EditEnter(ui::TObject* sender) {
    if (!internalSwitch_) lastEntered_ = dynamic_cast<valvia::TValidEdit*>(sender);
  }

  void CheckDim_On_PointsClick(ui::TObject*) {
    if (this->updating) return;
    this->C().p.curveDims = CheckDim_On_Points->Checked() ? 1 : 0;
    EnableCurveDims();
    ShowPictures();
  }

  void Radio_Type_Draw_DimClick(ui::TObject*) {
    if (this->updating) return;
    this->C().p.below = Radio_Type_Draw_Dim->ItemIndex() == 0 ? 1 : 0;
    ShowPictures();
  }

  void CountChange(ui::TObject* sender) {
    auto* edit = dynamic_cast<valvia::TValidEdit*>(sender);
    if (this->updating || !edit || !edit->IsValid(false)) return;
    Draft& c = this->C();
    const auto count = static_cast<std::int32_t>(edit->Value());
    if (edit == pEdit_Sn)
      c.p.innerCount = count;
    else
      c.p.outerCount = count;
    if (!edit->Focused() || count == 0) return;
    c.RecalcSteps();
    ShowSteps();
  }

  void StepChange(ui::TObject* sender) {
    auto* edit = dynamic_cast<valvia::TValidEdit*>(sender);
    if (this->updating || !edit || !edit->IsValid(false)) return;
    const double step = edit->Value();
    if (!(step > 0.1)) return;
    Draft& c = this->C();
    const bool inner = edit == pEdit_Ss;
    if (inner)
      c.p.innerStep = static_cast<float>(step);
    else
      c.p.outerStep = static_cast<float>(step);
    if (!edit->Focused()) return;
    // A typed step sets the count the arc takes; the step itself stays as typed.
    const auto count = static_cast<std::int32_t>((inner ? c.InnerHalfChord() : c.OuterHalfChord()) / step);
    if (inner)
      c.p.innerCount = count;
    else
      c.p.outerCount = count;
    ShowNumber(*this, inner ? pEdit_Sn : pEdit_Sn_Bot, count);
  }

  // Made by each form in its own order: the sizes both cones have and the building method.
  ui::TLabel* pLabel_D;
  valvia::TValidEdit* pEdit_D;
  ui::TLabel* pLabel_H;
  valvia::TValidEdit* pEdit_H;
  ui::TLabel* pLabel_A;
  valvia::TValidEdit* pEdit_A;
  ui::TRadioGroup* RadioGroupPar;
  ui::TCheckBox* SectorCheckBox;
  ui::TLabel* SectorLabel;
  valvia::TValidEdit* pEdit_C;
  ui::TCheckBox* CheckDim_On_Points;
  ui::TGroupBox* pGroupBox_S;
  ui::TLabel* pLabel_Sn;
  valvia::TValidEdit* pEdit_Sn;
  ui::TLabel* pLabel_Ss;
  valvia::TValidEdit* pEdit_Ss;
  ui::TGroupBox* pGroupBox_S2;
  ui::TLabel* pLabel_Sn_Bot;
  valvia::TValidEdit* pEdit_Sn_Bot;
  ui::TLabel* pLabel_Ss_Bot;
  valvia::TValidEdit* pEdit_Ss_Bot;
  ui::TRadioGroup* Radio_Type_Draw_Dim;

 protected:
  friend class TConeForm<Form, Draft>;

  // A sector has no section.
  bool SectionAllowed() override { return !this->C().p.sector; }

  // The sector switch, the label of its angle and the angle's edit, from y down.
  void BuildSector(const char* angleLabel, int y) {
    ui::TTabSheet* g = this->pTabSheet1;
    SectorCheckBox = NewCheckBox(this, g, "SectorCheckBox", "Сектор конуса", 8, y);
    SectorLabel = NewLabel(this, g, "SectorLabel", angleLabel, 8, y + 24);
    pEdit_C = NewValidEdit(this, g, "pEdit_C", 110, y + 20, 1, 360, 0.1);
    pEdit_C->SetText("120");
  }

  // The end of the form's construction: the size edits bound, the default material taken, the geometry
  // page shown with the cone's values, and the sizes and steps computed.
  void Open() {
    for (const auto& [e, offset] : Self().SizeFields()) e->OnChange = ui::Bind(this, &TFrustumForm::SizeChange);
    this->pEdit_S->OnChange = ui::Bind(this, &TFrustumForm::SizeChange);
    TakeDefaultMaterial(this->C());
    this->pPageControl->SetActivePage(this->pTabSheet1);
    FillControls();
    this->pPreviewBox->Repaint();
    this->Recompute();
  }

  void FillControls() {
    const Draft& c = this->C();
    const auto quiet = this->updating.Hold();
    this->ShowMaterial(c.block.material);
    Self().ShowSizes();
    ShowFloat(*this, pEdit_C, c.p.C);
    Self().ShowMethod();
    SectorCheckBox->SetChecked(c.p.sector != 0);
    ShowCurveDims();
    this->HiddenLinesCheckBox->SetChecked(c.p.wallShown != 0);
    this->CutCheckBox->SetChecked(c.p.wallShown && c.p.section);
    Self().EnableByMethod();
    EnableSector();
    EnableCurveDims();
    ShowPictures();
  }

  void ShowPictures() {
    const Draft& c = this->C();
    const Pictures& p = Form::kPictures;
    this->GeomImage->Picture().LoadFromResourceID(0, c.p.sector ? p.sector : p.geometry);
    this->SettingImage->Picture().LoadFromResourceID(0, !c.p.curveDims ? p.noDims
                                                        : c.p.below    ? p.dimsBelow
                                                                       : p.dimsAbove);
  }

  // Made by the form's constructor after its geometry page, so the controls keep their order.
  void BuildCurveDims() {
    ui::TTabSheet* o = this->pTabSheet3;
    CheckDim_On_Points = NewCheckBox(this, o, "CheckDim_On_Points", "Образмеривать кривые", 8, 92);
    PlaceChainGroup(*this, o, "pGroupBox_S", "Количество размеров сверху", "", 112, 44,
                    {&pGroupBox_S, &pLabel_Sn, &pEdit_Sn, &pLabel_Ss, &pEdit_Ss});
    PlaceChainGroup(*this, o, "pGroupBox_S2", "Количество размеров снизу", "_Bot", 158, 44,
                    {&pGroupBox_S2, &pLabel_Sn_Bot, &pEdit_Sn_Bot, &pLabel_Ss_Bot, &pEdit_Ss_Bot});
    Radio_Type_Draw_Dim = NewRadioGroup(this, o, "Radio_Type_Draw_Dim", "Размеры",
                                        {"Ниже линии контура", "Выше линии контура"}, 8, 204, 185, 36);
  }

  // The size edits whose entering is remembered, the options page and the activation.
  void BindShared(std::initializer_list<valvia::TValidEdit*> entered) {
    for (valvia::TValidEdit* e : entered) e->OnEnter = ui::Bind(this, &TFrustumForm::EditEnter);
    for (valvia::TValidEdit* e : {pEdit_Sn, pEdit_Sn_Bot}) {
      e->OnChange = ui::Bind(this, &TFrustumForm::CountChange);
    }
    for (valvia::TValidEdit* e : {pEdit_Ss, pEdit_Ss_Bot}) {
      e->OnChange = ui::Bind(this, &TFrustumForm::StepChange);
    }
    CheckDim_On_Points->OnClick = ui::Bind(this, &TFrustumForm::CheckDim_On_PointsClick);
    Radio_Type_Draw_Dim->OnClick = ui::Bind(this, &TFrustumForm::Radio_Type_Draw_DimClick);
    this->OnActivate = ui::Bind(this, &TFrustumForm::Activate);
  }

  // A page the form shows itself: edits entered on the way are not the user's.
  void ShowPageInternally(ui::TTabSheet* page) {
    internalSwitch_ = true;
    this->pPageControl->SetActivePage(page);
    internalSwitch_ = false;
  }

  // A size refused: the geometry page, the size last entered focused again and the warning of its
  // name. Always false.
  bool RefuseSize(int nameId) {
    ShowPageInternally(this->pTabSheet1);
    if (lastEntered_ && lastEntered_->CanFocus()) lastEntered_->SetFocus();
    WarnNotPositive(nameId);
    return false;
  }

  // Both chains take at least two steps, else the options page and the warning.
  bool CheckCurveCounts() {
    const Draft& c = this->C();
    if (c.p.innerCount > 1 && c.p.outerCount > 1) return true;
    ShowPageInternally(this->pTabSheet3);
    WarnById(ids::kTooFewDimensionSteps);
    return false;
  }

  void EnableSector() {
    const bool on = this->C().p.sector != 0;
    EnableEditControls(on, SectorLabel, pEdit_C);
    this->CutCheckBox->SetEnabled(!on && this->C().p.wallShown);
  }

  // The stored switch, counts, steps and side; the caller holds the updating flag.
  void ShowCurveDims() {
    const Draft& c = this->C();
    CheckDim_On_Points->SetChecked(c.p.curveDims != 0);
    ShowNumber(*this, pEdit_Sn, c.p.innerCount);
    ShowNumber(*this, pEdit_Sn_Bot, c.p.outerCount);
    ShowSteps();
    Radio_Type_Draw_Dim->SetItemIndex(c.p.below ? 0 : 1);
  }

  void ShowSteps() {
    ShowFloat(*this, pEdit_Ss, this->C().p.innerStep);
    ShowFloat(*this, pEdit_Ss_Bot, this->C().p.outerStep);
  }

  void EnableCurveDims() {
    const bool on = this->C().p.curveDims != 0;
    for (ui::TGroupBox* box : {pGroupBox_S, pGroupBox_S2}) box->SetEnabled(on);
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{pLabel_Sn, pEdit_Sn, pLabel_Ss, pEdit_Ss, pLabel_Sn_Bot,
                                                                pEdit_Sn_Bot, pLabel_Ss_Bot, pEdit_Ss_Bot}) {
      EnableEditControl(on, c);
    }
    Radio_Type_Draw_Dim->SetEnabled(on);
  }

  valvia::TValidEdit* lastEntered_ = nullptr;
  bool internalSwitch_ = false;

 private:
  Form& Self() { return static_cast<Form&>(*this); }
};

}  // namespace rizizi
