/*
 * Runs a dialog in which the diameter and the wall are picked from lists supplied by the element,
 * and the remaining sizes come from its lookups. The radio buttons choose whether the outer or the
 * inner diameter is given, and the other list is then emptied and disabled. A choice is written to
 * element_.p, the element looks up its row, and the grid and the dependent lists are refilled from
 * the result. Code that sets controls holds updating, so the handlers react to the user and not to
 * the refilling.
 */
#include "ziru/forms/heads/bottom12622_dlg.h"

#include <cmath>

#include "ziru/base/lib_strings.h"
#include "ziru/base/number_text.h"
#include "ziru/base/resource_ids.h"
#include "platform/help.h"
#include "platform/numtext.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

constexpr int kFlatFlangedHelpTopic = 94;
// Tolerance for comparing a number read from a list with a float field. 4.2 stored as float is
// about 4.1999998, so an exact test against 4.2 would see a change where there is none.
constexpr double kFlatFlangedSame = 0.0001;

}  // namespace

Tbottom12622Dlg::Tbottom12622Dlg(ui::TComponent* owner, Bottom12622& element)
    : TDiameterHeadDlg(owner, element, element.p.HatchAngle, element.p.HatchStep), element_(element) {
  SetName("Tbottom12622Dlg");
  SetCaption("Днища плоские отбортованные ГОСТ 12622-78");
  SetClientWidth(620);
  SetClientHeight(360);
  PlaceBaseControls();
  PlaceDiameterGroup(8);
  {
    const auto quiet = updating.Hold();
    thicknLabel = ui::NewControl<ui::TLabel>(this, this, "thicknLabel", "Толщина стенки s, мм", {8, 100, 140, 13});
    thicknCombo = ui::NewControl<ui::TComboBox>(this, this, "thicknCombo", {148, 96, 80, 21});
    // Drop-down lists take no typed text, so ComboNumber reads an entry that came from the
    // element.
    for (auto* combo : {outerDiamCombo, internalDiamCombo, thicknCombo}) combo->SetStyle(ui::csDropDownList);
  }
  PlaceViewControls();
  outerDiamRadio->OnClick = ui::Bind(this, &Tbottom12622Dlg::outerDiamRadioClick);
  internalDiamRadio->OnClick = ui::Bind(this, &Tbottom12622Dlg::internalDiamRadioClick);
  outerDiamCombo->OnChange = ui::Bind(this, &Tbottom12622Dlg::outerDiamComboChange);
  internalDiamCombo->OnChange = ui::Bind(this, &Tbottom12622Dlg::internalDiamComboChange);
  thicknCombo->OnChange = ui::Bind(this, &Tbottom12622Dlg::thicknComboChange);
  BindViewControls();
  pButtonHelp->OnClick = ui::Bind(this, &Tbottom12622Dlg::pButtonHelpClick);

  ShowViewChecks();
  // While init_ is set, KindClick may switch the two lists but not look up, which would replace
  // the diameter the element came with.
  init_ = true;
  FillDiameterControls();
  init_ = false;
  FillGrid();
  FillThicknesses();
  ShowHeadState();
  EnableHatch();
  TranslateControls(this);
}

void Tbottom12622Dlg::FillDiameterControls() {
  const bool inner = element_.ByInner();
  ui::TComboBox* list = inner ? internalDiamCombo : outerDiamCombo;
  ui::TComboBox* other = inner ? outerDiamCombo : internalDiamCombo;
  // The radio buttons are set quietly: their clicks would search the table again.
  const auto quiet = updating.Hold();
  // Emptied so that no diameter of the kind not in use remains on show.
  other->Items().Clear();
  FillCombo(list, element_.Diameters(), inner ? element_.p.Dv : element_.p.Dn);
  (inner ? outerDiamRadio : internalDiamRadio)->SetChecked(false);
  (inner ? internalDiamRadio : outerDiamRadio)->SetChecked(true);
  list->SetEnabled(true);
  other->SetEnabled(false);
}

void Tbottom12622Dlg::FillThicknesses() {
  const auto quiet = updating.Hold();
  FillCombo(thicknCombo, element_.Thicknesses(), element_.p.s);
}

void Tbottom12622Dlg::FillGrid() {
  auto& p = element_.p;
  const double mass = element_.ComputedMass();
  // The computed mass is kept as float in the element, while the grid prints the double. It is
  // shown beside the element's own p.m, not in place of it.
  p.CalcMass = static_cast<float>(mass);
  SetParamGrid({LoadLibStr(ids::kFlangeHeight), LoadLibStr(ids::kKnuckleRadius), LoadLibStr(ids::kHeadArea),
                LoadLibStr(ids::kVolumeM3), LoadLibStr(ids::kHeadMass), LoadLibStr(ids::kComputedMass)},
               {DoubleToStr(p.h), DoubleToStr(p.r), DoubleToStr(p.F), DoubleToStr(p.V), DoubleToStr(p.m),
                platform::Sprintf("%1.2f", mass)});
  FitParamGrid(0);
}

void Tbottom12622Dlg::outerDiamRadioClick(ui::TObject*) { KindClick(false); }
void Tbottom12622Dlg::internalDiamRadioClick(ui::TObject*) { KindClick(true); }

// Switches between an outer and an inner diameter. The new kind reaches the element through Dv and
// Dn, one set to 1 and the other to 0, and the lookup then puts real sizes in their place. The
// lookup has to come before the three refills, since they read the element. Clicks made by
// FillDiameterControls return at the first test, which keeps this from calling itself again.
void Tbottom12622Dlg::KindClick(bool inner) {
  if (updating) return;
  outerDiamCombo->SetEnabled(!inner);
  internalDiamCombo->SetEnabled(inner);
  if (!init_) {
    // The smallest diameter of the kind, with the current thickness when the table has it.
    element_.p.Dv = inner ? 1 : 0;
    element_.p.Dn = inner ? 0 : 1;
    element_.LookupNearest();
    FillDiameterControls();
    FillGrid();
    FillThicknesses();
    UpdatePreview();
  }
  init_ = false;
}

void Tbottom12622Dlg::outerDiamComboChange(ui::TObject*) {
  if (updating) return;
  const double value = ComboNumber(outerDiamCombo);
  // Picking the same diameter again changes nothing, so the lookup and the refills are skipped.
  if (std::fabs(value - element_.p.Dn) < kFlatFlangedSame) return;
  element_.p.Dn = static_cast<float>(value);
  element_.LookupNearest();
  {
    const auto quiet = updating.Hold();
    // The lookup may settle on another diameter than the one picked, so the list is set again from
    // the element, by text. A text that is not found selects the first entry.
    const int index = outerDiamCombo->Items().IndexOf(DoubleToStr(element_.p.Dn));
    outerDiamCombo->SetItemIndex(index >= 0 ? index : 0);
  }
  FillGrid();
  FillThicknesses();
}

// The same steps as outerDiamComboChange, on Dv. The thickness list is refilled last because the
// walls on offer can differ from one diameter to the next.
void Tbottom12622Dlg::internalDiamComboChange(ui::TObject*) {
  if (updating) return;
  const double value = ComboNumber(internalDiamCombo);
  if (std::fabs(value - element_.p.Dv) < kFlatFlangedSame) return;
  element_.p.Dv = static_cast<float>(value);
  element_.LookupNearest();
  {
    const auto quiet = updating.Hold();
    const int index = internalDiamCombo->Items().IndexOf(DoubleToStr(element_.p.Dv));
    internalDiamCombo->SetItemIndex(index >= 0 ? index : 0);
  }
  FillGrid();
  FillThicknesses();
}

void Tbottom12622Dlg::thicknComboChange(ui::TObject*) {
  if (updating) return;
  const double value = ComboNumber(thicknCombo);
  if (std::fabs(value - element_.p.s) < kFlatFlangedSame) return;
  element_.p.s = static_cast<float>(value);
  // Looks up by the wall this time, and refreshes the grid alone: the diameter and thickness lists
  // are left as they are.
  element_.LookupByThickness();
  FillGrid();
}

void Tbottom12622Dlg::pButtonHelpClick(ui::TObject*) {
  platform::ShowHelp(ui::Application().HelpFile(), 1, static_cast<std::uint32_t>(kFlatFlangedHelpTopic));
}

}  // namespace ziru
