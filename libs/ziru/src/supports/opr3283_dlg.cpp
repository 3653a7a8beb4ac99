#include "supports/opr3283_dlg.h"

#include <cmath>

#include "base/lib_strings.h"
#include "base/number_text.h"
#include "heads/bottom12622_dlg.h"
#include "platform/help.h"
#include "platform/numtext.h"
#include "supports/support_ids.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

constexpr int kSaddleHelpTopic = 60;
constexpr int kSaddlePadHelpTopic = 70;
constexpr double kSaddleChoiceSame = 0.0001;

}  // namespace

TOpr3283Dlg::TOpr3283Dlg(ui::TComponent* owner, Opr3283& element) : TOpr3283Dlg(owner, element, false) {}

TOpr3283Dlg::TOpr3283Dlg(ui::TComponent* owner, Opr3283& element, bool pad)
    : TBaseDlg(owner, &element), element_(element) {
  Build(pad);
}

void TOpr3283Dlg::Build(bool pad) {
  SetName(pad ? "TOpr3283_428Dlg" : "TOpr3283Dlg");
  SetCaption(pad ? "Опоры с подкладным листом " : "Опоры горизонтальных сосудов и аппаратов");
  helpTopic_ = pad ? kSaddlePadHelpTopic : kSaddleHelpTopic;
  SetClientWidth(640);
  SetClientHeight(380);
  PlaceBaseControls();
  {
    const auto quiet = updating.Hold();
    // The pad-plate form keeps the hole version below the group's visible area.
    paramGroup = ui::NewControl<ui::TGroupBox>(this, this, "paramGroup", "", {8, 8, 250, pad ? 76 : 104});
    radLabel = ui::NewControl<ui::TLabel>(this, paramGroup, "radLabel", "Диаметр аппарата, мм", {8, 20, 150, 13});
    radCombo = ui::NewControl<ui::TComboBox>(this, paramGroup, "radCombo", {160, 16, 80, 21});
    tipLabel = ui::NewControl<ui::TLabel>(this, paramGroup, "tipLabel", "Толщина листа, мм", {8, 48, 150, 13});
    sCombo = ui::NewControl<ui::TComboBox>(this, paramGroup, "sCombo", {160, 44, 80, 21});
    LabelIsp = ui::NewControl<ui::TLabel>(this, paramGroup, "LabelIsp", "Исполнение отверстий", {8, pad ? 120 : 76, 150, 13});
    ispCombo = ui::NewControl<ui::TComboBox>(this, paramGroup, "ispCombo", {160, pad ? 116 : 72, 80, 21});
    for (auto* combo : {radCombo, sCombo, ispCombo}) combo->SetStyle(ui::csDropDownList);
    ispCombo->Items().Add("0");
    ispCombo->Items().Add("1");
    viewGroup = ui::NewControl<ui::TGroupBox>(this, this, "viewGroup", "", {266, 8, 210, 120});
    viewRadio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "viewRadio", "Главный вид", {8, 16, 190, 17});
    leftRadio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "leftRadio", "Вид слева", {8, 38, 100, 17});
    secCheck = ui::NewControl<ui::TCheckBox>(this, viewGroup, "secCheck", "Разрез", {112, 38, 90, 17});
    axisRadio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "axisRadio", "Расположение отверстий", {8, 60, 190, 17});
    // The first letter is a Latin C, as the form has always had it.
    spcCheck = ui::NewControl<ui::TCheckBox>(this, this, "spcCheck", "Cоздать объект спецификации", {266, 136, 210, 17});
    axisCheck = ui::NewControl<ui::TCheckBox>(this, this, "axisCheck", "Рисовать ось", {266, 158, 210, 17});
    pointGroup = ui::NewControl<ui::TGroupBox>(this, this, "pointGroup", "", {8, 120, 250, 44});
    point1Radio = ui::NewControl<ui::TRadioButton>(this, pointGroup, "point1Radio", "Точка 1", {8, 18, 100, 17});
    point2Radio = ui::NewControl<ui::TRadioButton>(this, pointGroup, "point2Radio", "Точка 2", {120, 18, 100, 17});
    hatchGroup = ui::NewControl<ui::TGroupBox>(this, this, "hatchGroup", "Параметры штриховки", {8, 172, 250, 76});
    angleLabel = ui::NewControl<ui::TLabel>(this, hatchGroup, "angleLabel", "Угол, гр", {8, 24, 60, 13});
    angleEdit = ui::NewControl<valvia::TValidEdit>(this, hatchGroup, "angleEdit", {80, 20, 80, 21});
    angleEdit->SetMinValue(-360);
    angleEdit->SetMaxValue(360);
    angleEdit->SetIncrement(0.1);
    stepLabel = ui::NewControl<ui::TLabel>(this, hatchGroup, "stepLabel", "Шаг, мм", {8, 50, 60, 13});
    stepEdit = ui::NewControl<valvia::TValidEdit>(this, hatchGroup, "stepEdit", {80, 46, 80, 21});
    stepEdit->SetMinValue(0.01);
    stepEdit->SetMaxValue(100);
    stepEdit->SetIncrement(0.1);

    // Creation: the diameters, the hole version, the thicknesses of the diameter.
    FillCombo(radCombo, element_.Diameters(), element_.r.Dn);
    if (!pad) {
      const int index = ispCombo->Items().IndexOf(std::to_string(element_.r.isp));
      ispCombo->SetItemIndex(index >= 0 ? index : 0);
    }
    FillThicknesses();
    const int view = element_.GetView();
    (view == 1 || view == 4 ? leftRadio : view == 2 ? axisRadio : viewRadio)->SetChecked(true);
    secCheck->SetChecked(view == 1);
    secCheck->SetEnabled(view == 1 || view == 4);
    axisCheck->SetChecked(element_.GetAxis());
    spcCheck->SetChecked(element_.GetSpc());
    angleEdit->SetValue(element_.r.hatchAngle);
    stepEdit->SetValue(element_.r.hatchStep);
    (element_.GetBasePoint() == 1 ? point2Radio : point1Radio)->SetChecked(true);
  }
  radCombo->OnChange = ui::Bind(this, &TOpr3283Dlg::radComboChange);
  sCombo->OnChange = ui::Bind(this, &TOpr3283Dlg::sComboChange);
  ispCombo->OnChange = ui::Bind(this, &TOpr3283Dlg::ispComboChange);
  viewRadio->OnClick = [this](ui::TObject*) {
    if (updating) return;
    secCheck->SetEnabled(false);
    SetView(0);
  };
  leftRadio->OnClick = [this](ui::TObject*) {
    if (updating) return;
    secCheck->SetEnabled(true);
    SetView(secCheck->Checked() ? 1 : 4);
  };
  secCheck->OnClick = [this](ui::TObject*) {
    if (!updating) SetView(secCheck->Checked() ? 1 : 4);
  };
  axisRadio->OnClick = [this](ui::TObject*) {
    if (updating) return;
    if (element_.r.variant == kVariantPad) element_.r.isp = 1;
    secCheck->SetEnabled(false);
    SetView(2);
  };
  axisCheck->OnClick = [this](ui::TObject*) {
    if (updating) return;
    element_.SetAxis(axisCheck->Checked());
    UpdatePreview();
  };
  spcCheck->OnClick = [this](ui::TObject*) {
    if (!updating) element_.SetSpc(spcCheck->Checked());
  };
  point1Radio->OnClick = [this](ui::TObject*) {
    if (!updating) element_.SetBase(0);
  };
  point2Radio->OnClick = [this](ui::TObject*) {
    if (!updating) element_.SetBase(1);
  };
  pButtonOk->OnClick = ui::Bind(this, &TOpr3283Dlg::pButtonOkClick);
  pButtonHelp->OnClick = [this](ui::TObject*) {
    platform::ShowHelp(ui::Application().HelpFile(), 1, static_cast<std::uint32_t>(helpTopic_));
  };
  FillGrid();
  FitParamGrid(0);
  ApplyRules();
  TranslateControls(this);
  UpdatePreview();
}

void TOpr3283Dlg::FillThicknesses() {
  const auto quiet = updating.Hold();
  FillCombo(sCombo, element_.Thicknesses(), element_.r.s);
}

void TOpr3283Dlg::SelectKeys() {
  const auto quiet = updating.Hold();
  const int s = sCombo->Items().IndexOf(DoubleToStr(element_.r.s));
  if (s >= 0) sCombo->SetItemIndex(s);
  const int isp = ispCombo->Items().IndexOf(std::to_string(element_.r.isp));
  if (isp >= 0) ispCombo->SetItemIndex(isp);
  const int dn = radCombo->Items().IndexOf(DoubleToStr(element_.r.Dn));
  if (dn >= 0) radCombo->SetItemIndex(dn);
}

void TOpr3283Dlg::FillGrid() {
  const auto& r = element_.r;
  SetParamGrid({LoadLibStr(ids::kSupportGridDesignation), LoadLibStr(ids::kSupportGridLength),
                LoadLibStr(ids::kSupportGridHeight), LoadLibStr(ids::kSupportGridWidth)},
               {element_.Designation(), DoubleToStr(r.length), DoubleToStr(r.height), DoubleToStr(r.width)});
}

void TOpr3283Dlg::ApplyRules() {
  const int view = element_.GetView();
  const bool hatch = view == 1;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{hatchGroup, angleLabel, angleEdit, stepLabel, stepEdit})
    c->SetEnabled(hatch);
  const auto& r = element_.r;
  const bool isp = view == 2 || (view == 1 && r.kind == 2 && (r.holePitchX < 1 || r.slotPitch < 1)) ||
                   r.variant == kVariantPad;
  ispCombo->SetEnabled(isp);
  LabelIsp->SetEnabled(isp);
}

void TOpr3283Dlg::SetView(int view) {
  element_.SetView(view);
  UpdatePreview();
  ApplyRules();
}

void TOpr3283Dlg::radComboChange(ui::TObject*) {
  if (updating) return;
  const double value = ComboNumber(radCombo);
  if (std::fabs(value - element_.r.Dn) <= kSaddleChoiceSame) return;
  const HorizSupportRecord before = element_.r;
  element_.r.Dn = static_cast<float>(value);
  element_.LookupRow(before);
  FillThicknesses();
  if (element_.r.kind != before.kind) UpdatePreview();
  SelectKeys();
  FillGrid();
  ApplyRules();
}

void TOpr3283Dlg::sComboChange(ui::TObject*) {
  if (updating) return;
  const double value = ComboNumber(sCombo);
  if (std::fabs(value - element_.r.s) <= kSaddleChoiceSame) return;
  const HorizSupportRecord before = element_.r;
  element_.r.s = static_cast<float>(value);
  element_.LookupRow(before);
  if (element_.r.kind != before.kind) UpdatePreview();
  SelectKeys();
  FillGrid();
}

void TOpr3283Dlg::ispComboChange(ui::TObject*) {
  if (updating) return;
  const int value = static_cast<int>(ComboNumber(ispCombo));
  if (value == element_.r.isp) return;
  const HorizSupportRecord before = element_.r;
  element_.r.isp = static_cast<std::int16_t>(value);
  element_.LookupRow(before);
  UpdatePreview();
  SelectKeys();
  FillGrid();
}

void TOpr3283Dlg::pButtonOkClick(ui::TObject*) {
  // An invalid hatch value is not taken (no message).
  if (angleEdit->IsValid(false)) element_.r.hatchAngle = static_cast<float>(angleEdit->GetValue());
  if (stepEdit->IsValid(false)) element_.r.hatchStep = static_cast<float>(stepEdit->GetValue());
}

}  // namespace ziru
