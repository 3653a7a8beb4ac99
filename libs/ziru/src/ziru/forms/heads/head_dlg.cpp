#include "ziru/forms/heads/head_dlg.h"

#include "ziru/base/element.h"
#include "ziru/base/number_text.h"
#include "platform/numtext.h"
#include "ui/form_kit.h"

namespace ziru {

double ComboNumber(const ui::TComboBox* combo) {
  double value = 0;
  const int index = combo->ItemIndex();
  platform::ParseLeadingDouble(index >= 0 ? combo->Items()[index] : combo->Text(), value);
  return value;
}

void FillCombo(ui::TComboBox* combo, const std::vector<std::string>& items, double selected) {
  combo->Items().Clear();
  for (const std::string& item : items) combo->Items().Add(item);
  const int index = combo->Items().IndexOf(DoubleToStr(selected));
  combo->SetItemIndex(index >= 0 ? index : (combo->Items().Count() > 0 ? 0 : -1));
}

THeadDlg::THeadDlg(ui::TComponent* owner, CElement& head, float& hatchAngle, float& hatchStep)
    : TBaseDlg(owner, &head), head_(head), hatchAngle_(&hatchAngle), hatchStep_(&hatchStep) {}

THeadDlg::THeadDlg(ui::TComponent* owner, CElement& head) : TBaseDlg(owner, &head), head_(head) {}

void THeadDlg::PlaceViewControls(int sectionWidth) {
  const auto quiet = updating.Hold();
  secCheck = ui::NewControl<ui::TCheckBox>(this, this, "secCheck", "Разрез", {240, 8, sectionWidth, 17});
  sizeCheck = ui::NewControl<ui::TCheckBox>(this, this, "sizeCheck", "Размеры", {240, 30, 100, 17});
  bindingGroup = ui::NewControl<ui::TGroupBox>(this, this, "bindingGroup", "Точка привязки", {240, 56, 210, 48});
  point1Radio = ui::NewControl<ui::TRadioButton>(this, bindingGroup, "point1Radio", "Точка 1", {8, 20, 90, 17});
  point2Radio = ui::NewControl<ui::TRadioButton>(this, bindingGroup, "point2Radio", "Точка 2", {104, 20, 90, 17});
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

void TDiameterHeadDlg::PlaceDiameterGroup(int top) {
  const auto quiet = updating.Hold();
  diamGroup = ui::NewControl<ui::TGroupBox>(this, this, "diamGroup", "Диаметр", {8, top, 220, 80});
  outerDiamRadio = ui::NewControl<ui::TRadioButton>(this, diamGroup, "outerDiamRadio", "Наружный Dн, мм", {8, 20, 120, 17});
  internalDiamRadio =
      ui::NewControl<ui::TRadioButton>(this, diamGroup, "internalDiamRadio", "Внутренний Dв, мм", {8, 48, 120, 17});
  outerDiamCombo = ui::NewControl<ui::TComboBox>(this, diamGroup, "outerDiamCombo", {132, 18, 80, 21});
  internalDiamCombo = ui::NewControl<ui::TComboBox>(this, diamGroup, "internalDiamCombo", {132, 46, 80, 21});
}

void TTypedSizeDlg::PlaceForm(const char* name, const char* caption, int width, int height, bool grid) {
  SetName(name);
  SetCaption(caption);
  SetClientWidth(width);
  SetClientHeight(height);
  PlaceBaseControls();
  if (!grid) pStringGridParam->SetVisible(false);
  const auto quiet = updating.Hold();
  diamGroup = ui::NewControl<ui::TGroupBox>(this, this, "diamGroup", "Диаметр", {8, 8, 220, 48});
  outerDiamRadio = ui::NewControl<ui::TRadioButton>(this, diamGroup, "outerDiamRadio", "Наружный", {8, 20, 100, 17});
  internalDiamRadio = ui::NewControl<ui::TRadioButton>(this, diamGroup, "internalDiamRadio", "Внутренний", {110, 20, 100, 17});
}

void TTypedSizeDlg::SetWallLimits(valvia::TValidEdit* diam, valvia::TValidEdit* wall, bool outer, double D, double s) {
  wall->SetMaxValue(outer ? D / 2 : kNoLimit);
  diam->SetMinValue(outer ? 2 * s : 0.0001);
}

void THeadDlg::BindViewControls(bool ownViewChecks) {
  if (!ownViewChecks) {
    secCheck->OnClick = [this](ui::TObject*) { SectionCheckClick(); };
    sizeCheck->OnClick = [this](ui::TObject*) { SizeCheckClick(); };
  }
  BindElementChecks(axisCheck, spcCheck, point1Radio, point2Radio);
  if (hatchAngle_ != nullptr) pButtonOk->OnClick = [this](ui::TObject*) { TakeHatch(); };
}

void THeadDlg::ShowViewChecks() {
  const auto quiet = updating.Hold();
  const int view = head_.GetView();
  secCheck->SetChecked(view == 1 || view == 14);
  sizeCheck->SetChecked(view == 14);
  sizeCheck->SetEnabled(view == 1 || view == 14);
}

void THeadDlg::ShowHeadState() { ShowHeadState(*hatchAngle_, *hatchStep_); }

void THeadDlg::ShowHeadState(double hatchAngle, double hatchStep) {
  const auto quiet = updating.Hold();
  axisCheck->SetChecked(head_.GetAxis());
  spcCheck->SetChecked(head_.GetSpc());
  anglEdit->SetValue(hatchAngle);
  stepEdit->SetValue(hatchStep);
  (head_.GetBasePoint() == 1 ? point2Radio : point1Radio)->SetChecked(true);
}

void THeadDlg::TakeHatch() {
  if (anglEdit->IsValid(false)) *hatchAngle_ = static_cast<float>(anglEdit->GetValue());
  if (stepEdit->IsValid(false)) *hatchStep_ = static_cast<float>(stepEdit->GetValue());
}

void THeadDlg::EnableHatch() {
  const bool on = head_.GetView() == 1 || head_.GetView() == 14;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{anglEdit, stepEdit, anglLabel, stepLabel, attrGroup})
    c->SetEnabled(on);
}

void THeadDlg::SectionCheckClick() {
  if (updating) return;
  head_.SetView(!secCheck->Checked() ? 0 : sizeCheck->Checked() ? 14 : 1);
  sizeCheck->SetEnabled(secCheck->Checked());
  UpdatePreview();
  EnableHatch();
}

void THeadDlg::SizeCheckClick() {
  if (updating) return;
  head_.SetView(sizeCheck->Checked() ? 14 : 1);
  UpdatePreview();
  EnableHatch();
}

}  // namespace ziru
