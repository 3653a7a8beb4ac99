#include "ziru/forms/supports/opr3283_dlg.h"

#include <cmath>

#include "ziru/base/lib_strings.h"
#include "ziru/base/number_text.h"
#include "ziru/forms/heads/head_dlg.h"
#include "platform/numtext.h"
#include "ziru/supports/support_ids.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

constexpr int kSaddleHelpTopic = 60;
constexpr int kSaddlePadHelpTopic = 70;

}  // namespace

TOpr3283Dlg::TOpr3283Dlg(ui::TComponent* owner, Opr3283& element) : TOpr3283Dlg(owner, element, false) {}

TOpr3283Dlg::TOpr3283Dlg(ui::TComponent* owner, Opr3283& element, bool pad)
    : TSupportDlg(owner, element), element_(element) {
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
    // Below the group's edge they are seen by no one: the pad-plate form does not show them at all.
    if (pad)
      for (ui::TControl* c : std::initializer_list<ui::TControl*>{LabelIsp, ispCombo}) c->SetVisible(false);
    viewGroup = ui::NewControl<ui::TGroupBox>(this, this, "viewGroup", "", {266, 8, 210, 120});
    viewRadio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "viewRadio", "Главный вид", {8, 16, 190, 17});
    leftRadio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "leftRadio", "Вид слева", {8, 38, 100, 17});
    secCheck = ui::NewControl<ui::TCheckBox>(this, viewGroup, "secCheck", "Разрез", {112, 38, 90, 17});
    axisRadio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "axisRadio", "Расположение отверстий", {8, 60, 190, 17});
    NewSpcCheck({266, 136, 210, 17});
    NewAxisCheck({266, 158, 210, 17});
    NewPointGroup({8, 120, 250, 44}, 18, 100, 120);
    NewHatchGroup({8, 172, 250, 76}, 24, 0.01);

    // Creation: the diameters, the hole version, the thicknesses of the diameter.
    FillCombo(radCombo, element_.Diameters(), element_.r.Dn);
    if (!pad) {
      const int index = ispCombo->Items().IndexOf(std::to_string(element_.r.isp));
      ispCombo->SetItemIndex(index >= 0 ? index : 0);
    }
    FillThicknesses();
    ShowSectionViews({viewRadio, leftRadio, secCheck, axisRadio});
    ShowCommon(element_.r.hatchAngle, element_.r.hatchStep);
  }
  radCombo->OnChange = ui::Bind(this, &TOpr3283Dlg::radComboChange);
  sCombo->OnChange = ui::Bind(this, &TOpr3283Dlg::sComboChange);
  ispCombo->OnChange = ui::Bind(this, &TOpr3283Dlg::ispComboChange);
  // The pad plate's hole layout shows its slots.
  BindSectionViews({viewRadio, leftRadio, secCheck, axisRadio}, [this](int view) { SetView(view); }, [this] {
    if (element_.r.variant == kVariantPad) element_.r.isp = 1;
  });
  BindCommon(element_.r, [this] { return helpTopic_; });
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
  const auto before = Choose(radCombo, element_.r, element_.r.Dn, [this](float v) { element_.r.Dn = v; });
  if (!before) return;
  element_.LookupRow(*before);
  FillThicknesses();
  if (element_.r.kind != before->kind) UpdatePreview();
  SelectKeys();
  FillGrid();
  ApplyRules();
}

void TOpr3283Dlg::sComboChange(ui::TObject*) {
  const auto before = Choose(sCombo, element_.r, element_.r.s, [this](float v) { element_.r.s = v; });
  if (!before) return;
  element_.LookupRow(*before);
  if (element_.r.kind != before->kind) UpdatePreview();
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

}  // namespace ziru
