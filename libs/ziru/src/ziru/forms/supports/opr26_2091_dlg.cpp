#include "ziru/forms/supports/opr26_2091_dlg.h"

#include <cmath>

#include "ziru/base/lib_strings.h"
#include "ziru/base/number_text.h"
#include "ziru/forms/heads/head_dlg.h"
#include "platform/numtext.h"
#include "ziru/supports/support_ids.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

constexpr int kOstHelpTopic = 13;
constexpr float kDlgNarrowAngle = 140, kDlgWideAngle = 180;

int ComboInt(const ui::TComboBox* combo) { return static_cast<int>(std::lround(ComboNumber(combo))); }

}  // namespace

TOpr26_2091Dlg::TOpr26_2091Dlg(ui::TComponent* owner, Opr26_2091& element)
    : TSupportDlg(owner, element), element_(element) {
  SetName("TOpr26_2091Dlg");
  SetCaption("Опоры горизонтальных сосудов и аппаратов по ОСТ26-2091-93");
  SetClientWidth(700);
  SetClientHeight(420);
  PlaceBaseControls();
  const auto& r = element_.r;
  {
    const auto quiet = updating.Hold();
    paramGroup = ui::NewControl<ui::TGroupBox>(this, this, "paramGroup", "", {8, 8, 330, 236});
    ui::NewControl<ui::TLabel>(this, paramGroup, "TypeLabel", "Тип опоры", {8, 20, 200, 13});
    TypeCombo = ui::NewControl<ui::TComboBox>(this, paramGroup, "TypeCombo", {240, 16, 80, 21});
    ui::NewControl<ui::TLabel>(this, paramGroup, "IspLabel", "Исполнение", {8, 46, 200, 13});
    IspCombo = ui::NewControl<ui::TComboBox>(this, paramGroup, "IspCombo", {240, 42, 80, 21});
    DinRadio = ui::NewControl<ui::TRadioButton>(this, paramGroup, "DinRadio", "Внутренний диаметр аппарата, мм", {8, 70, 228, 17});
    DinCombo = ui::NewControl<ui::TComboBox>(this, paramGroup, "DinCombo", {240, 68, 80, 21});
    DoutButton = ui::NewControl<ui::TRadioButton>(this, paramGroup, "DoutButton", "Наружный диаметр аппарата, мм", {8, 96, 228, 17});
    DoutCombo = ui::NewControl<ui::TComboBox>(this, paramGroup, "DoutCombo", {240, 94, 80, 21});
    ui::NewControl<ui::TLabel>(this, paramGroup, "RLabel", "Радиус опорного листа, мм", {8, 124, 228, 13});
    RCombo = ui::NewControl<ui::TComboBox>(this, paramGroup, "RCombo", {240, 120, 80, 21});
    ui::NewControl<ui::TLabel>(this, paramGroup, "sLabel", "Толщина опорного листа, мм", {8, 150, 228, 13});
    sCombo = ui::NewControl<ui::TComboBox>(this, paramGroup, "sCombo", {240, 146, 80, 21});
    ScopeCheck = ui::NewControl<ui::TCheckBox>(this, paramGroup, "ScopeCheck", "Угол охвата 180", {8, 174, 200, 17});
    MoveCheck = ui::NewControl<ui::TCheckBox>(this, paramGroup, "MoveCheck", "Подвижная опора", {8, 194, 200, 17});
    PutCheck = ui::NewControl<ui::TCheckBox>(this, paramGroup, "PutCheck", "Подкладной лист ", {8, 214, 200, 17});
    for (auto* combo : {DinCombo, DoutCombo, sCombo}) combo->SetStyle(ui::csDropDownList);
    viewGroup = ui::NewControl<ui::TGroupBox>(this, this, "viewGroup", "", {346, 8, 220, 92});
    viewRadio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "viewRadio", "Главный вид", {8, 16, 200, 17});
    leftRadio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "leftRadio", "Вид слева", {8, 38, 100, 17});
    secCheck = ui::NewControl<ui::TCheckBox>(this, viewGroup, "secCheck", "Разрез", {112, 38, 90, 17});
    axisRadio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "axisRadio", "Расположение отверстий", {8, 60, 200, 17});
    NewPointGroup({346, 104, 220, 40}, 16, 90, 110);
    NewHatchGroup({346, 148, 220, 72}, 22, 0.01);
    NewAxisCheck({346, 226, 200, 17});
    NewSpcCheck({346, 248, 220, 17});

    Fill(TypeCombo, element_.Types(), std::to_string(r.type));
    FillExecutions(false);
    const bool inner = r.keyD == 1 || r.type != 1;
    SelectKind(inner);
    DoutButton->SetEnabled(r.type == 1);
    FillRadii();
    FillThicknesses();
    // A stored 180° contact angle is shown as it is, so OK keeps the support it was.
    ScopeCheck->SetChecked(r.angle == kDlgWideAngle);
    MoveCheck->SetChecked(r.movable != 0);
    PutCheck->SetChecked(r.withPad != 0);
    ShowSectionViews({viewRadio, leftRadio, secCheck, axisRadio});
    ShowCommon(r.hatchAngle, r.hatchStep);
  }
  TypeCombo->OnChange = ui::Bind(this, &TOpr26_2091Dlg::TypeComboChange);
  IspCombo->OnChange = ui::Bind(this, &TOpr26_2091Dlg::IspComboChange);
  DinCombo->OnChange = [this](ui::TObject*) { DiameterChange(DinCombo); };
  DoutCombo->OnChange = [this](ui::TObject*) { DiameterChange(DoutCombo); };
  RCombo->OnChange = ui::Bind(this, &TOpr26_2091Dlg::RComboChange);
  sCombo->OnChange = ui::Bind(this, &TOpr26_2091Dlg::sComboChange);
  DinRadio->OnClick = [this](ui::TObject*) {
    if (!updating) SelectKind(true);
  };
  DoutButton->OnClick = [this](ui::TObject*) {
    if (!updating) SelectKind(false);
  };
  ScopeCheck->OnClick = [this](ui::TObject*) {
    if (!updating) element_.r.angle = ScopeCheck->Checked() ? kDlgWideAngle : kDlgNarrowAngle;
  };
  MoveCheck->OnClick = [this](ui::TObject*) {
    if (!updating) element_.r.movable = MoveCheck->Checked() ? 1 : 0;
  };
  PutCheck->OnClick = [this](ui::TObject*) {
    if (updating) return;
    element_.r.withPad = PutCheck->Checked() ? 1 : 0;
    UpdatePreview();
  };
  BindSectionViews({viewRadio, leftRadio, secCheck, axisRadio}, [this](int view) { SetView(view); },
                   nullptr);
  BindCommon(element_.r, [] { return kOstHelpTopic; });
  FillGrid();
  FitParamGrid(0);
  EnableHatch();
  TranslateControls(this);
  UpdatePreview();
}

void TOpr26_2091Dlg::Fill(ui::TComboBox* combo, const std::vector<std::string>& items, const std::string& selected) {
  const auto quiet = updating.Hold();
  combo->Items().Clear();
  for (const std::string& item : items) combo->Items().Add(item);
  const int index = combo->Items().IndexOf(selected);
  combo->SetItemIndex(index >= 0 ? index : (combo->Items().Count() > 0 ? 0 : -1));
}

void TOpr26_2091Dlg::FillExecutions(bool fromRows) {
  Fill(IspCombo, fromRows ? element_.ExecutionsFromRows() : element_.Executions(), std::to_string(element_.r.isp));
}

void TOpr26_2091Dlg::FillDiameters() {
  const bool inner = DinRadio->Checked();
  Fill(inner ? DinCombo : DoutCombo, element_.Diameters(inner ? 1 : 0), DoubleToStr(element_.r.Dn));
}

void TOpr26_2091Dlg::FillRadii() { Fill(RCombo, element_.Radii(), DoubleToStr(element_.r.R)); }
void TOpr26_2091Dlg::FillThicknesses() { Fill(sCombo, element_.Thicknesses(), DoubleToStr(element_.r.s)); }

void TOpr26_2091Dlg::SelectKind(bool inner) {
  const auto quiet = updating.Hold();
  (inner ? DinRadio : DoutButton)->SetChecked(true);
  DinCombo->SetEnabled(inner);
  DoutCombo->SetEnabled(!inner);
  // The other kind's list is emptied; the record's keyD changes with the next row read.
  (inner ? DoutCombo : DinCombo)->Items().Clear();
  (inner ? DoutCombo : DinCombo)->SetItemIndex(-1);
  FillDiameters();
}

void TOpr26_2091Dlg::FillGrid() {
  const auto& r = element_.r;
  SetParamGrid({LoadLibStr(ids::kSupportGridDesignation), LoadLibStr(ids::kSupportGridLength),
                LoadLibStr(ids::kSupportGridHeight), LoadLibStr(ids::kSupportGridWidth)},
               {LoadLibStr(ids::kOst2091), DoubleToStr(r.length), DoubleToStr(r.H), DoubleToStr(r.width)});
}

void TOpr26_2091Dlg::EnableHatch() {
  const bool on = element_.GetView() == 1;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{hatchGroup, angleEdit, stepEdit}) c->SetEnabled(on);
}

void TOpr26_2091Dlg::SetView(int view) {
  element_.SetView(view);
  UpdatePreview();
  EnableHatch();
}

// A row of another execution found by a lookup is drawn at once.
void TOpr26_2091Dlg::Redraw(int ispBefore) {
  if (element_.r.isp != ispBefore) UpdatePreview();
}

void TOpr26_2091Dlg::TypeComboChange(ui::TObject*) {
  if (updating) return;
  const int type = ComboInt(TypeCombo);
  auto& r = element_.r;
  if (type == r.type) return;
  r.type = static_cast<std::int16_t>(type);
  const int level = element_.LookupRow();
  FillExecutions(true);
  if (level < 3) sCombo->Items().Clear();
  {
    const auto quiet = updating.Hold();
    DoutButton->SetEnabled(r.type == 1);
  }
  SelectKind(r.type != 1 || r.keyD == 1);
  FillRadii();
  if (level < 3) FillThicknesses();
  FillGrid();
  element_.SetCounts();
  UpdatePreview();
}

void TOpr26_2091Dlg::IspComboChange(ui::TObject*) {
  if (updating) return;
  const int isp = ComboInt(IspCombo);
  auto& r = element_.r;
  if (isp == r.isp) return;
  r.isp = static_cast<std::int16_t>(isp);
  const int level = element_.LookupRow();
  FillExecutions(false);
  if (level < 4) FillDiameters();
  if (level < 3) FillThicknesses();
  FillRadii();
  FillGrid();
  UpdatePreview();
}

void TOpr26_2091Dlg::DiameterChange(ui::TComboBox* combo) {
  const auto before = Choose(combo, element_.r, element_.r.Dn, [this](float v) { element_.r.Dn = v; });
  if (!before) return;
  const int ispBefore = before->isp;
  if (element_.LookupRowByS() < 4) FillThicknesses();
  if (element_.LookupRowByR() < 4) FillRadii();
  FillThicknesses();
  FillExecutions(false);
  FillGrid();
  element_.SetCounts();
  Redraw(ispBefore);
  UpdatePreview();
}

void TOpr26_2091Dlg::RComboChange(ui::TObject*) {
  if (!Choose(RCombo, element_.r, element_.r.R, [this](float v) { element_.r.R = v; })) return;
  if (element_.LookupRowByR() < 4) FillRadii();
  FillThicknesses();
  FillRadii();
  FillGrid();
  UpdatePreview();
}

void TOpr26_2091Dlg::sComboChange(ui::TObject*) {
  if (!Choose(sCombo, element_.r, element_.r.s, [this](float v) { element_.r.s = v; })) return;
  element_.LookupRowByS();
  FillThicknesses();
  FillGrid();
  UpdatePreview();
}

}  // namespace ziru
