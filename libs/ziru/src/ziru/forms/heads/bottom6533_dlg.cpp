#include "ziru/forms/heads/bottom6533_dlg.h"

#include <cmath>

#include "ziru/base/lib_strings.h"
#include "ziru/base/number_text.h"
#include "ziru/base/resource_ids.h"
#include "ziru/draw/host_canvas.h"
#include "hostapi/objects.h"
#include "platform/help.h"
#include "platform/numtext.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

constexpr int kHelpTopic = 20;
constexpr std::uint32_t kHeadHelpContext = 1;
constexpr double kSameValue = 0.001;
constexpr double kDialogTolerance = 0.0001;

}  // namespace

Tbottom6533Dlg::Tbottom6533Dlg(ui::TComponent* owner, Bottom6533& element)
    : TDiameterHeadDlg(owner, element, element.p.HatchAngle, element.p.HatchStep), element_(element) {
  SetName("Tbottom6533Dlg");
  SetCaption("Днища эллиптические ГОСТ 6533-78");
  SetClientWidth(620);
  SetClientHeight(400);
  PlaceBaseControls();
  PlaceDiameterGroup(8);
  {
    const auto quiet = updating.Hold();
    ui::NewControl<ui::TLabel>(this, this, "heightLabel", "Высота эллипса Нв, мм", {8, 100, 140, 13});
    heightCombo = ui::NewControl<ui::TComboBox>(this, this, "heightCombo", {148, 96, 80, 21});
    ui::NewControl<ui::TLabel>(this, this, "thicknLabel", "Толщина стенки S, мм", {8, 128, 140, 13});
    thicknCombo = ui::NewControl<ui::TComboBox>(this, this, "thicknCombo", {148, 124, 80, 21});
    for (auto* combo : {outerDiamCombo, internalDiamCombo, heightCombo, thicknCombo}) combo->SetStyle(ui::csDropDownList);
  }
  PlaceViewControls();
  outerDiamRadio->OnClick = ui::Bind(this, &Tbottom6533Dlg::outerDiamRadioClick);
  internalDiamRadio->OnClick = ui::Bind(this, &Tbottom6533Dlg::internalDiamRadioClick);
  outerDiamCombo->OnChange = ui::Bind(this, &Tbottom6533Dlg::outerDiamComboChange);
  internalDiamCombo->OnChange = ui::Bind(this, &Tbottom6533Dlg::internalDiamComboChange);
  heightCombo->OnChange = ui::Bind(this, &Tbottom6533Dlg::heightComboChange);
  thicknCombo->OnChange = ui::Bind(this, &Tbottom6533Dlg::thicknComboChange);
  BindViewControls();
  // This form takes the hatch as it is typed.
  for (auto* edit : {anglEdit, stepEdit})
    edit->OnChange = [this](ui::TObject*) {
      if (!updating) TakeHatch();
    };
  pButtonHelp->OnClick = ui::Bind(this, &Tbottom6533Dlg::pButtonHelpClick);

  const auto& p = element_.p;
  ShowViewChecks();
  init_ = true;
  const bool outer = std::fabs(p.Dout) > kDialogTolerance;
  (outer ? outerDiamRadio : internalDiamRadio)->SetChecked(true);
  init_ = false;
  FillDiameterControls();
  {
    const auto quiet = updating.Hold();
    const bool inner = !outer;
    FillCombo(thicknCombo, element_.Thicknesses(inner), p.s);
    FillCombo(heightCombo, element_.Heights(inner), p.hv);
  }
  ShowHeadState();
  EnableHatch();
  FillGrid();
  TranslateControls(this);
}

Tbottom6533Dlg::~Tbottom6533Dlg() = default;

void Tbottom6533Dlg::FillDiameterControls() {
  const auto quiet = updating.Hold();
  const bool inner = internalDiamCombo->Enabled();
  // The other kind's list is emptied; this one is filled afresh, so a second fill cannot double it.
  (inner ? outerDiamCombo : internalDiamCombo)->Items().Clear();
  ui::TComboBox* list = inner ? internalDiamCombo : outerDiamCombo;
  list->Items().Clear();
  for (const std::string& d : element_.Diameters(inner)) list->Items().Add(d);
  for (auto [combo, value] : {std::pair{outerDiamCombo, element_.p.Dout}, std::pair{internalDiamCombo, element_.p.Din}}) {
    const int index = combo->Items().IndexOf(DoubleToStr(value));
    combo->SetItemIndex(index >= 0 ? index : (combo->Items().Count() > 0 ? 0 : -1));
  }
}

void Tbottom6533Dlg::FillGrid() {
  const auto& p = element_.p;
  const bool outer = element_.GivenByOuter();
  const std::vector<std::string> titles = {LoadLibStr(outer ? ids::kHeadOuterDiameter : ids::kHeadInnerDiameter),
                  LoadLibStr(ids::kHeadThickness), LoadLibStr(ids::kHeadBaseHeight),
                  LoadLibStr(ids::kHeadEllipseHeight), LoadLibStr(ids::kHeadBlank), LoadLibStr(ids::kHeadArea),
                  LoadLibStr(ids::kHeadVolume), LoadLibStr(ids::kHeadMass)};
  std::vector<std::string> values;
  for (float v : {outer ? p.Dout : p.Din, p.s, p.h1, p.hv, p.Dblank, p.F, p.V, p.M}) values.push_back(DoubleToStr(v));
  SetParamGrid(titles, values);
}

void Tbottom6533Dlg::outerDiamRadioClick(ui::TObject*) { SwitchKind(false); }
void Tbottom6533Dlg::internalDiamRadioClick(ui::TObject*) { SwitchKind(true); }

void Tbottom6533Dlg::SwitchKind(bool inner) {
  outerDiamCombo->SetEnabled(!inner);
  internalDiamCombo->SetEnabled(inner);
  if (!init_) {
    FillDiameterControls();
    const auto quiet = updating.Hold();
    ui::TComboBox* list = inner ? internalDiamCombo : outerDiamCombo;
    const float d = static_cast<float>(ComboNumber(list));
    element_.SwitchKind(inner, d, static_cast<float>(ComboNumber(thicknCombo)));
    FillCombo(thicknCombo, element_.Thicknesses(inner), element_.p.s);
    FillCombo(heightCombo, element_.Heights(inner), element_.p.hv);
    const int index = list->Items().IndexOf(DoubleToStr(inner ? element_.p.Din : element_.p.Dout));
    if (index >= 0) list->SetItemIndex(index);
    FillGrid();
    UpdatePreview();
  }
  init_ = false;
}

void Tbottom6533Dlg::outerDiamComboChange(ui::TObject*) { DiameterChange(false); }
void Tbottom6533Dlg::internalDiamComboChange(ui::TObject*) { DiameterChange(true); }

void Tbottom6533Dlg::DiameterChange(bool inner) {
  if (updating) return;
  auto& p = element_.p;
  float& d = inner ? p.Din : p.Dout;
  const double value = ComboNumber(inner ? internalDiamCombo : outerDiamCombo);
  if (std::fabs(value - d) <= kSameValue) return;
  d = static_cast<float>(value);
  element_.LookupByDiameter(d, p.s, inner);
  const auto quiet = updating.Hold();
  FillCombo(thicknCombo, element_.Thicknesses(inner), p.s);
  FillCombo(heightCombo, element_.Heights(inner), p.hv);
  FillGrid();
}

void Tbottom6533Dlg::heightComboChange(ui::TObject*) {
  if (updating) return;
  auto& p = element_.p;
  const double value = ComboNumber(heightCombo);
  if (std::fabs(value - p.hv) <= kSameValue) return;
  p.hv = static_cast<float>(value);
  const bool inner = Inner();
  element_.LookupByHeight(inner ? p.Din : p.Dout, p.s, inner);
  const auto quiet = updating.Hold();
  FillCombo(thicknCombo, element_.Thicknesses(inner), p.s);
  FillGrid();
}

void Tbottom6533Dlg::thicknComboChange(ui::TObject*) {
  if (updating) return;
  auto& p = element_.p;
  const double value = ComboNumber(thicknCombo);
  if (std::fabs(value - p.s) > kSameValue) {
    p.s = static_cast<float>(value);
    const bool inner = Inner();
    element_.LookupHead(inner ? p.Din : p.Dout, p.s, inner);
  }
  FillGrid();
}

void Tbottom6533Dlg::pButtonHelpClick(ui::TObject*) {
  platform::ShowHelp(ui::Application().HelpFile(), kHeadHelpContext, static_cast<std::uint32_t>(kHelpTopic));
}

}  // namespace ziru
