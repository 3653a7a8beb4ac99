#include "heads/bottom6533_dlg.h"

#include <cmath>

#include "base/lib_strings.h"
#include "base/number_text.h"
#include "base/resource_ids.h"
#include "draw/host_canvas.h"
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
    : TBaseDlg(owner, &element), element_(element) {
  SetName("Tbottom6533Dlg");
  SetCaption("Днища эллиптические ГОСТ 6533-78");
  SetClientWidth(620);
  SetClientHeight(400);
  PlaceBaseControls();
  {
    const auto quiet = updating.Hold();
    diamGroup = ui::NewControl<ui::TGroupBox>(this, this, "diamGroup", "Диаметр", {8, 8, 220, 80});
    outerDiamRadio = ui::NewControl<ui::TRadioButton>(this, diamGroup, "outerDiamRadio", "Наружный Dн, мм", {8, 20, 120, 17});
    internalDiamRadio =
        ui::NewControl<ui::TRadioButton>(this, diamGroup, "internalDiamRadio", "Внутренний Dв, мм", {8, 48, 120, 17});
    outerDiamCombo = ui::NewControl<ui::TComboBox>(this, diamGroup, "outerDiamCombo", {132, 18, 80, 21});
    internalDiamCombo = ui::NewControl<ui::TComboBox>(this, diamGroup, "internalDiamCombo", {132, 46, 80, 21});
    ui::NewControl<ui::TLabel>(this, this, "heightLabel", "Высота эллипса Нв, мм", {8, 100, 140, 13});
    heightCombo = ui::NewControl<ui::TComboBox>(this, this, "heightCombo", {148, 96, 80, 21});
    ui::NewControl<ui::TLabel>(this, this, "thicknLabel", "Толщина стенки S, мм", {8, 128, 140, 13});
    thicknCombo = ui::NewControl<ui::TComboBox>(this, this, "thicknCombo", {148, 124, 80, 21});
    for (auto* combo : {outerDiamCombo, internalDiamCombo, heightCombo, thicknCombo}) combo->SetStyle(ui::csDropDownList);
    secCheck = ui::NewControl<ui::TCheckBox>(this, this, "secCheck", "Разрез", {240, 8, 100, 17});
    sizeCheck = ui::NewControl<ui::TCheckBox>(this, this, "sizeCheck", "Размеры", {240, 30, 100, 17});
    auto* binding = ui::NewControl<ui::TGroupBox>(this, this, "bindingGroup", "Точка привязки", {240, 56, 210, 48});
    point1Radio = ui::NewControl<ui::TRadioButton>(this, binding, "point1Radio", "Точка 1", {8, 20, 90, 17});
    point2Radio = ui::NewControl<ui::TRadioButton>(this, binding, "point2Radio", "Точка 2", {104, 20, 90, 17});
    // The first letter is a Latin C, as the form has always had it.
    spcCheck = ui::NewControl<ui::TCheckBox>(this, this, "spcCheck", "Cоздать объект спецификации", {240, 112, 210, 17});
    attrGroup = ui::NewControl<ui::TGroupBox>(this, this, "attrGroup", "Параметры штриховки", {240, 136, 210, 80});
    anglLabel = ui::NewControl<ui::TLabel>(this, attrGroup, "anglLabel", "Угол, гр", {8, 24, 60, 13});
    anglEdit = ui::NewControl<valvia::TValidEdit>(this, attrGroup, "anglEdit", {80, 20, 80, 21});
    anglEdit->SetMinValue(-360);
    anglEdit->SetMaxValue(360);
    anglEdit->SetIncrement(0.1);
    stepLabel = ui::NewControl<ui::TLabel>(this, attrGroup, "stepLabel", "Шаг, мм", {8, 52, 60, 13});
    stepEdit = ui::NewControl<valvia::TValidEdit>(this, attrGroup, "stepEdit", {80, 48, 80, 21});
    stepEdit->SetMinValue(0.01);
    stepEdit->SetMaxValue(100);
    stepEdit->SetIncrement(0.1);
    axisCheck = ui::NewControl<ui::TCheckBox>(this, this, "axisCheck", "Рисовать ось", {240, 224, 210, 17});
  }
  outerDiamRadio->OnClick = ui::Bind(this, &Tbottom6533Dlg::outerDiamRadioClick);
  internalDiamRadio->OnClick = ui::Bind(this, &Tbottom6533Dlg::internalDiamRadioClick);
  outerDiamCombo->OnChange = ui::Bind(this, &Tbottom6533Dlg::outerDiamComboChange);
  internalDiamCombo->OnChange = ui::Bind(this, &Tbottom6533Dlg::internalDiamComboChange);
  heightCombo->OnChange = ui::Bind(this, &Tbottom6533Dlg::heightComboChange);
  thicknCombo->OnChange = ui::Bind(this, &Tbottom6533Dlg::thicknComboChange);
  secCheck->OnClick = ui::Bind(this, &Tbottom6533Dlg::secCheckClick);
  sizeCheck->OnClick = ui::Bind(this, &Tbottom6533Dlg::sizeCheckClick);
  axisCheck->OnClick = ui::Bind(this, &Tbottom6533Dlg::axisCheckClick);
  spcCheck->OnClick = ui::Bind(this, &Tbottom6533Dlg::spcCheckClick);
  point1Radio->OnClick = ui::Bind(this, &Tbottom6533Dlg::point1RadioClick);
  point2Radio->OnClick = ui::Bind(this, &Tbottom6533Dlg::point2RadioClick);
  anglEdit->OnChange = ui::Bind(this, &Tbottom6533Dlg::anglEditChange);
  stepEdit->OnChange = ui::Bind(this, &Tbottom6533Dlg::stepEditChange);
  pButtonHelp->OnClick = ui::Bind(this, &Tbottom6533Dlg::pButtonHelpClick);

  const auto& p = element_.p;
  {
    const auto quiet = updating.Hold();
    const int view = element_.GetView();
    secCheck->SetChecked(view == 1 || view == 14);
    sizeCheck->SetChecked(view == 14);
    sizeCheck->SetEnabled(view == 1 || view == 14);
  }
  init_ = true;
  const bool outer = std::fabs(p.Dout) > kDialogTolerance;
  (outer ? outerDiamRadio : internalDiamRadio)->SetChecked(true);
  init_ = false;
  FillDiameterControls();
  {
    const auto quiet = updating.Hold();
    const bool inner = !outer;
    Fill(thicknCombo, element_.Thicknesses(inner), p.s);
    Fill(heightCombo, element_.Heights(inner), p.hv);
    axisCheck->SetChecked(element_.GetAxis());
    spcCheck->SetChecked(element_.GetSpc());
    anglEdit->SetValue(p.HatchAngle);
    stepEdit->SetValue(p.HatchStep);
    (element_.GetBasePoint() == 1 ? point2Radio : point1Radio)->SetChecked(true);
  }
  EnableHatch();
  FillGrid();
  TranslateControls(this);
}

Tbottom6533Dlg::~Tbottom6533Dlg() = default;

double Tbottom6533Dlg::ComboValue(const ui::TComboBox* combo) {
  double value = 0;
  const int index = combo->ItemIndex();
  platform::ParseLeadingDouble(index >= 0 ? combo->Items()[index] : combo->Text(), value);
  return value;
}

void Tbottom6533Dlg::Fill(ui::TComboBox* combo, const std::vector<std::string>& items, double selected) {
  combo->Items().Clear();
  for (const std::string& item : items) combo->Items().Add(item);
  const int index = combo->Items().IndexOf(DoubleToStr(selected));
  combo->SetItemIndex(index >= 0 ? index : (combo->Items().Count() > 0 ? 0 : -1));
}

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

void Tbottom6533Dlg::EnableHatch() {
  const bool on = element_.GetView() == 1 || element_.GetView() == 14;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{anglEdit, stepEdit, anglLabel, stepLabel, attrGroup})
    c->SetEnabled(on);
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
    const float d = static_cast<float>(ComboValue(list));
    element_.SwitchKind(inner, d, static_cast<float>(ComboValue(thicknCombo)));
    Fill(thicknCombo, element_.Thicknesses(inner), element_.p.s);
    Fill(heightCombo, element_.Heights(inner), element_.p.hv);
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
  const double value = ComboValue(inner ? internalDiamCombo : outerDiamCombo);
  if (std::fabs(value - d) <= kSameValue) return;
  d = static_cast<float>(value);
  element_.LookupByDiameter(d, p.s, inner);
  const auto quiet = updating.Hold();
  Fill(thicknCombo, element_.Thicknesses(inner), p.s);
  Fill(heightCombo, element_.Heights(inner), p.hv);
  FillGrid();
}

void Tbottom6533Dlg::heightComboChange(ui::TObject*) {
  if (updating) return;
  auto& p = element_.p;
  const double value = ComboValue(heightCombo);
  if (std::fabs(value - p.hv) <= kSameValue) return;
  p.hv = static_cast<float>(value);
  const bool inner = Inner();
  element_.LookupByHeight(inner ? p.Din : p.Dout, p.s, inner);
  const auto quiet = updating.Hold();
  Fill(thicknCombo, element_.Thicknesses(inner), p.s);
  FillGrid();
}

void Tbottom6533Dlg::thicknComboChange(ui::TObject*) {
  if (updating) return;
  auto& p = element_.p;
  const double value = ComboValue(thicknCombo);
  if (std::fabs(value - p.s) > kSameValue) {
    p.s = static_cast<float>(value);
    const bool inner = Inner();
    element_.LookupHead(inner ? p.Din : p.Dout, p.s, inner);
  }
  FillGrid();
}

void Tbottom6533Dlg::secCheckClick(ui::TObject*) {
  if (updating) return;
  element_.SetView(!secCheck->Checked() ? 0 : sizeCheck->Checked() ? 14 : 1);
  sizeCheck->SetEnabled(secCheck->Checked());
  UpdatePreview();
  EnableHatch();
}

void Tbottom6533Dlg::sizeCheckClick(ui::TObject*) {
  if (updating) return;
  element_.SetView(sizeCheck->Checked() ? 14 : 1);
  UpdatePreview();
  EnableHatch();
}

void Tbottom6533Dlg::axisCheckClick(ui::TObject*) {
  if (updating) return;
  element_.SetAxis(axisCheck->Checked());
  UpdatePreview();
}

void Tbottom6533Dlg::spcCheckClick(ui::TObject*) {
  if (!updating) element_.SetSpc(spcCheck->Checked());
}
void Tbottom6533Dlg::point1RadioClick(ui::TObject*) {
  if (!updating) element_.SetBase(0);
}
void Tbottom6533Dlg::point2RadioClick(ui::TObject*) {
  if (!updating) element_.SetBase(1);
}

void Tbottom6533Dlg::anglEditChange(ui::TObject*) {
  if (!updating && anglEdit->IsValid(false)) element_.p.HatchAngle = static_cast<float>(anglEdit->GetValue());
}
void Tbottom6533Dlg::stepEditChange(ui::TObject*) {
  if (!updating && stepEdit->IsValid(false)) element_.p.HatchStep = static_cast<float>(stepEdit->GetValue());
}

void Tbottom6533Dlg::pButtonHelpClick(ui::TObject*) {
  platform::ShowHelp(ui::Application().HelpFile(), kHeadHelpContext, static_cast<std::uint32_t>(kHelpTopic));
}

}  // namespace ziru
