#include "ziru/forms/heads/bottom126x78_dlg.h"

#include <algorithm>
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

constexpr double kConeDlgSame = 0.0001;
constexpr std::uint32_t kConeHeadHelpTopic = 93;

}  // namespace

Tbottom126X78Dlg::Tbottom126X78Dlg(ui::TComponent* owner, Bottom126X78& element)
    : TDiameterHeadDlg(owner, element, element.p.HatchAngle, element.p.HatchStep), element_(element) {
  SetName("Tbottom126X78Dlg");
  SetClientWidth(620);
  SetClientHeight(400);
  PlaceBaseControls();
  PlaceDiameterGroup(36);
  {
    const auto quiet = updating.Hold();
    ui::NewControl<ui::TLabel>(this, this, "gostLabel", "ГОСТ", {8, 12, 60, 13});
    gostCombo = ui::NewControl<ui::TComboBox>(this, this, "gostCombo", {148, 8, 80, 21});
    for (const char* item : {"12619-78", "12620-78", "12621-78 "}) gostCombo->Items().Add(item);
    ui::NewControl<ui::TLabel>(this, this, "angleLabel", "Угол при вершине A, гр", {8, 128, 140, 13});
    angleCombo = ui::NewControl<ui::TComboBox>(this, this, "angleCombo", {148, 124, 80, 21});
    ui::NewControl<ui::TLabel>(this, this, "thicknLabel", "Толщина стенки s, мм", {8, 156, 140, 13});
    thicknCombo = ui::NewControl<ui::TComboBox>(this, this, "thicknCombo", {148, 152, 80, 21});
    heightBortLabel = ui::NewControl<ui::TLabel>(this, this, "heightBortLabel", "Высота борта h, мм", {8, 184, 140, 13});
    heightBortCombo = ui::NewControl<ui::TComboBox>(this, this, "heightBortCombo", {148, 180, 80, 21});
    for (auto* combo : {gostCombo, outerDiamCombo, internalDiamCombo, angleCombo, thicknCombo, heightBortCombo})
      combo->SetStyle(ui::csDropDownList);
    basisDiamLabel = ui::NewControl<ui::TLabel>(this, this, "basisDiamLabel", "Диаметр отверстия d, мм", {8, 212, 140, 13});
    basisDimValidEdit = ui::NewControl<valvia::TValidEdit>(this, this, "basisDimValidEdit", {148, 208, 80, 21});
    basisDimValidEdit->SetMaxValue(1);
    basisDimValidEdit->SetIncrement(0.1);
    basisDimValidEdit->SetShowHint(true);
  }
  PlaceViewControls(80);
  {
    const auto quiet = updating.Hold();
    razCheck = ui::NewControl<ui::TCheckBox>(this, this, "razCheck", "Развертка", {320, 8, 90, 17});
    const int view = element_.GetView();
    secCheck->SetChecked(view == 1 || view == 14);
    razCheck->SetChecked(view == 8 || view == 9);
    sizeCheck->SetChecked(view == 9 || view == 14);
    sizeCheck->SetEnabled(view == 1 || view == 8 || view == 9 || view == 14);
  }
  gostCombo->OnChange = ui::Bind(this, &Tbottom126X78Dlg::gostComboChange);
  angleCombo->OnChange = ui::Bind(this, &Tbottom126X78Dlg::angleComboChange);
  outerDiamRadio->OnClick = [this](ui::TObject*) { DiameterKind(false); };
  internalDiamRadio->OnClick = [this](ui::TObject*) { DiameterKind(true); };
  outerDiamCombo->OnChange = [this](ui::TObject*) { DiameterChange(false); };
  internalDiamCombo->OnChange = [this](ui::TObject*) { DiameterChange(true); };
  thicknCombo->OnChange = ui::Bind(this, &Tbottom126X78Dlg::thicknComboChange);
  heightBortCombo->OnChange = ui::Bind(this, &Tbottom126X78Dlg::heightBortComboChange);
  basisDimValidEdit->OnChange = ui::Bind(this, &Tbottom126X78Dlg::basisDimValidEditChange);
  secCheck->OnClick = [this](ui::TObject*) { ViewChecks(secCheck); };
  razCheck->OnClick = [this](ui::TObject*) { ViewChecks(razCheck); };
  sizeCheck->OnClick = [this](ui::TObject*) { ViewChecks(sizeCheck); };
  BindViewControls(true);
  pButtonHelp->OnClick = [](ui::TObject*) { platform::ShowHelp(ui::Application().HelpFile(), 1, kConeHeadHelpTopic); };
  FillControls();
  HoleCheck();
  {
    const auto quiet = updating.Hold();
    const bool development = razCheck->Checked();
    spcCheck->SetEnabled(!development);
    point1Radio->SetEnabled(!development);
    point2Radio->SetEnabled(!development);
  }
  ShowHeadState();
  EnableHatch();
  TranslateControls(this);
}

void Tbottom126X78Dlg::FillDiameterControls() {
  const auto quiet = updating.Hold();
  const bool inner = element_.ByInner();
  ui::TComboBox* list = inner ? internalDiamCombo : outerDiamCombo;
  ui::TComboBox* other = inner ? outerDiamCombo : internalDiamCombo;
  other->Items().Clear();
  other->SetEnabled(false);
  (inner ? outerDiamRadio : internalDiamRadio)->SetChecked(false);
  (inner ? internalDiamRadio : outerDiamRadio)->SetChecked(true);
  list->SetEnabled(true);
  FillCombo(list, element_.Diameters(), inner ? element_.p.Dv : element_.p.Dn);
}

void Tbottom126X78Dlg::FillControls() {
  auto& p = element_.p;
  FillDiameterControls();
  FillGrid();
  const auto quiet = updating.Hold();
  FillCombo(thicknCombo, element_.Thicknesses(), p.s);
  basisDimValidEdit->SetMaxValue(std::fabs(p.Dn) > kConeDlgSame ? 0.75 * p.Dn : 0.75 * (p.Dv - 2 * p.s));
  const bool flanged = p.Gost == 12619, closed = p.Gost == 12621;
  SetCaption(flanged ? "Днища конические отбортованные" : "Днища конические неотбортованные");
  gostCombo->SetItemIndex(p.Gost - 12619);
  heightBortCombo->SetEnabled(flanged);
  heightBortLabel->SetEnabled(flanged);
  if (flanged) FillCombo(heightBortCombo, element_.FlangeHeights(), p.h);
  else heightBortCombo->Items().Clear();
  outerDiamRadio->SetEnabled(!closed);
  basisDimValidEdit->SetEnabled(!closed);
  basisDiamLabel->SetEnabled(!closed);
  if (closed) basisDimValidEdit->SetText("");
  else basisDimValidEdit->SetValue(p.d);
  angleCombo->SetEnabled(!closed);
  angleCombo->Items().Clear();
  for (const std::string& a : element_.Angles()) angleCombo->Items().Add(a);
  const int index = angleCombo->Items().IndexOf(std::to_string(p.Alfa));
  angleCombo->SetItemIndex(index >= 0 ? index : (angleCombo->Items().Count() > 0 ? 0 : -1));
}

void Tbottom126X78Dlg::FillGrid() {
  auto& p = element_.p;
  std::vector<std::string> titles{LoadLibStr(element_.ByInner() ? ids::kConeHeightInner : ids::kConeHeightOuter)};
  std::vector<std::string> values{platform::Sprintf("%g*", double(p.H))};
  if (p.Gost == 12619) {
    titles.push_back(LoadLibStr(ids::kKnuckleRadius));
    values.push_back(DoubleToStr(p.r));
  } else if (p.Gost == 12621) {
    titles.push_back(LoadLibStr(ids::kConeBaseDiameter));
    values.push_back(DoubleToStr(p.d));
  }
  for (auto [id, value] : {std::pair{ids::kConeArea, p.F}, std::pair{ids::kConeVolume, p.V}, std::pair{ids::kConeMass, p.m}}) {
    titles.push_back(LoadLibStr(id));
    values.push_back(DoubleToStr(value));
  }
  titles.push_back(LoadLibStr(ids::kComputedMass));
  // A standard and angle the blank table lacks has no computed mass.
  if (const auto mass = element_.BlankMass()) {
    p.CalcMass = static_cast<float>(*mass);
    values.push_back(platform::Sprintf("%1.2f", *mass));
  } else {
    values.push_back("-");
  }
  SetParamGrid(titles, values);
  FitParamGrid(0);
}

void Tbottom126X78Dlg::HoleCheck() {
  if (basisDimValidEdit->Enabled() && basisDimValidEdit->GetValue() > basisDimValidEdit->MaxValue())
    basisDimValidEdit->SetFocus();
}

void Tbottom126X78Dlg::gostComboChange(ui::TObject*) {
  if (updating) return;
  auto& p = element_.p;
  const int gost = gostCombo->ItemIndex() + 12619;
  if (gost == p.Gost || gostCombo->ItemIndex() < 0) return;
  const int previous = p.Gost;
  p.Gost = gost;
  if (gost == 12619 || gost == 12620) {
    p.Alfa = std::min<std::int32_t>(p.Alfa, gost == 12619 ? 90 : 120);
    if (previous == 12621) p.d = 0;
  }
  bool toInner = false;
  if (gost == 12621) {
    p.Alfa = 140;
    if (std::fabs(p.Dn) > kConeDlgSame) {
      p.Dv = 1600;
      p.Dn = 0;
      toInner = true;
    }
  }
  element_.LookupNearest();
  UpdatePreview();
  FillControls();
  HoleCheck();
  // The radio button that the filling turned to the inner diameter restarts the search from the
  // start of the table, so the closed base lands on its smallest inner diameter.
  if (toInner) DiameterKind(true);
}

void Tbottom126X78Dlg::angleComboChange(ui::TObject*) {
  if (updating) return;
  const int alfa = static_cast<int>(ComboNumber(angleCombo));
  if (alfa == element_.p.Alfa) return;
  element_.p.Alfa = alfa;
  element_.LookupNearest();
  FillControls();
  HoleCheck();
}

void Tbottom126X78Dlg::DiameterKind(bool inner) {
  if (updating) return;
  outerDiamCombo->SetEnabled(!inner);
  internalDiamCombo->SetEnabled(inner);
  element_.p.Dv = inner ? 1 : 0;
  element_.p.Dn = inner ? 0 : 1;
  element_.LookupNearest();
  FillControls();
  HoleCheck();
  UpdatePreview();
}

void Tbottom126X78Dlg::DiameterChange(bool inner) {
  if (updating) return;
  auto& p = element_.p;
  ui::TComboBox* combo = inner ? internalDiamCombo : outerDiamCombo;
  const double value = ComboNumber(combo);
  if (std::fabs(value - (inner ? p.Dv : p.Dn)) < kConeDlgSame) return;
  if (inner) p.Dv = static_cast<float>(value);
  else p.Dn = static_cast<float>(value);
  element_.LookupNearest();
  if (basisDimValidEdit->Enabled()) {
    basisDimValidEdit->SetMaxValue(inner ? 0.75 * (p.Dv - 2 * p.s) : 0.75 * p.Dn);
    HoleCheck();
  }
  const auto quiet = updating.Hold();
  const int index = combo->Items().IndexOf(DoubleToStr(inner ? p.Dv : p.Dn));
  combo->SetItemIndex(index >= 0 ? index : 0);
  FillGrid();
  FillCombo(thicknCombo, element_.Thicknesses(), p.s);
  if (p.Gost == 12619) FillCombo(heightBortCombo, element_.FlangeHeights(), p.h);
}

void Tbottom126X78Dlg::thicknComboChange(ui::TObject*) {
  if (updating) return;
  auto& p = element_.p;
  const double value = ComboNumber(thicknCombo);
  if (std::fabs(value - p.s) < kConeDlgSame) return;
  p.s = static_cast<float>(value);
  element_.LookupByThickness();
  if (p.Gost == 12619) {
    const auto quiet = updating.Hold();
    const int index = heightBortCombo->Items().IndexOf(DoubleToStr(p.h));
    heightBortCombo->SetItemIndex(index >= 0 ? index : 0);
  }
  FillGrid();
}

void Tbottom126X78Dlg::heightBortComboChange(ui::TObject*) {
  if (updating) return;
  auto& p = element_.p;
  const double value = ComboNumber(heightBortCombo);
  if (std::fabs(value - p.h) < kConeDlgSame) return;
  p.h = static_cast<float>(value);
  element_.LookupByFlange();
  {
    const auto quiet = updating.Hold();
    const int index = thicknCombo->Items().IndexOf(DoubleToStr(p.s));
    thicknCombo->SetItemIndex(index >= 0 ? index : 0);
  }
  FillGrid();
}

void Tbottom126X78Dlg::basisDimValidEditChange(ui::TObject*) {
  if (updating || element_.p.Gost == 12621) return;
  if (!basisDimValidEdit->IsValid(false)) return;
  element_.p.d = static_cast<float>(basisDimValidEdit->GetValue());
  UpdatePreview();
  FillGrid();
}

void Tbottom126X78Dlg::ViewChecks(ui::TCheckBox* first) {
  if (updating) return;
  {
    // The section and the development exclude each other; the one just ticked wins.
    const auto quiet = updating.Hold();
    if (first == secCheck && secCheck->Checked()) razCheck->SetChecked(false);
    if (first == razCheck && razCheck->Checked()) secCheck->SetChecked(false);
  }
  const bool sec = secCheck->Checked(), raz = razCheck->Checked(), size = sizeCheck->Checked();
  element_.SetView(sec ? (size ? 14 : 1) : raz ? (size ? 9 : 8) : 0);
  sizeCheck->SetEnabled(sec || raz);
  if (first == razCheck) {
    point1Radio->SetEnabled(!raz);
    point2Radio->SetEnabled(!raz);
    {
      const auto quiet = updating.Hold();
      spcCheck->SetChecked(false);
    }
    element_.SetSpc(false);
    spcCheck->SetEnabled(!raz);
  }
  UpdatePreview();
  EnableHatch();
}

}  // namespace ziru
