#include "forms/switch_dlg.h"

#include "base/lib_strings.h"
#include "base/number_text.h"
#include "element/element.h"
#include "forms/combo_helpers.h"
#include "hostapi/tables.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "ui/application.h"
#include "valves/switch.h"
#include "valves/valve_ids.h"

namespace valvia {
namespace {

constexpr int kSwitchGridColumns = 16;

// The distinct "%g" texts of Dy (column 1) or p (column 0) over the rows the relation gives; answers
// the value selected.
float FillSwitchList(ui::TComboBox& combo, CSwitch& device, bool all, const std::string& condition, int column,
                     float value) {
  combo.Items().Clear();
  const bool ready = all ? dt::DoStatement(device.Db(), device.Relation(), "")
                         : dt::Condition(device.Db(), device.Relation(), condition);
  if (!ready) return value;
  SwitchParams row{};
  while (device.ReadRow(row)) {
    const std::string text = DoubleToStr(column == 0 ? row.p : row.dy);
    if (combo.Items().IndexOf(text) < 0) combo.Items().Add(text);
  }
  SelectComboFloat(combo, value);
  return value;
}

}  // namespace

TSwitchDlg::TSwitchDlg(ui::TComponent* owner, CSwitch* device) : TBaseDlg(owner, device), switch_(device) {
  const auto quiet = updating.Hold();
  SetName("TSwitchDlg");
  SetCaption("Переключающее устройство ПУ");
  pGroupBoxMain = ui::NewControl<ui::TGroupBox>(this, this, "pGroupBoxMain", "", {8, 4, 296, 66});
  pLabel_Dy = ui::NewControl<ui::TLabel>(this, pGroupBoxMain, "pLabel_Dy", "Проход условный Dy, мм", {8, 16, 170, 13});
  pComboBox_Dy = ui::NewControl<ui::TComboBox>(this, pGroupBoxMain, "pComboBox_Dy", {192, 12, 96, 21});
  pLabel_P = ui::NewControl<ui::TLabel>(this, pGroupBoxMain, "pLabel_P", "Условное давление P, МПа", {8, 42, 170, 13});
  pComboBox_P = ui::NewControl<ui::TComboBox>(this, pGroupBoxMain, "pComboBox_P", {192, 38, 96, 21});
  for (ui::TComboBox* c : {pComboBox_Dy, pComboBox_P}) c->SetStyle(ui::csDropDownList);
  pViewGroup = ui::NewControl<ui::TRadioGroup>(this, this, "pViewGroup", "Вид ", {8, 76, 150, 56});
  for (const char* item : {"Главный вид", "Вид сверху"}) pViewGroup->Items().Add(item);
  pPointGroup = ui::NewControl<ui::TRadioGroup>(this, this, "pPointGroup", "Привязка ", {164, 76, 140, 76});
  for (const char* item : {"Точка 1", "Точка 2", "Точка 3"}) pPointGroup->Items().Add(item);
  pTrendCheck = ui::NewControl<ui::TCheckBox>(this, this, "pTrendCheck", "Изменить направление", {8, 156, 150, 17});
  pAxisCheck = ui::NewControl<ui::TCheckBox>(this, this, "pAxisCheck", "Ось рисовать", {8, 176, 150, 17});
  pAttrCheck = ui::NewControl<ui::TCheckBox>(this, this, "pAttrCheck", "Создать объект спецификации", {8, 196, 200, 17});
  TranslateControls(this);

  pStringGridParam->SetColCount(kSwitchGridColumns);
  for (int c = 0; c < kSwitchGridColumns; ++c) pStringGridParam->SetCell(c, 0, LoadLibStr(ids::kSwitchColumnFirst + c));
  StretchParamGrid();
  const bool inPipeLine = device->GetMode() == kModePipeDock;
  if (inPipeLine && device->GetView() != 0) device->SetView(0);
  pViewGroup->SetItemIndex(device->GetView() == 2 ? 1 : 0);
  pPointGroup->SetItemIndex(device->GetBasePoint());
  pAxisCheck->SetChecked(device->GetAxis());
  pAttrCheck->SetChecked(device->GetSpc());
  pTrendCheck->SetChecked(device->GetTrend());
  EnableControls(!inPipeLine, pLabel_Dy, pComboBox_Dy);
  pViewGroup->SetEnabled(!inPipeLine);
  ViewPart();
  FillDy();
  FillP();
  ShowParams();

  pComboBox_Dy->OnChange = ui::Bind(this, &TSwitchDlg::OnChange_Dy);
  pComboBox_P->OnChange = ui::Bind(this, &TSwitchDlg::OnChange_P);
  pViewGroup->OnClick = ui::Bind(this, &TSwitchDlg::OnClickView);
  pPointGroup->OnClick = ui::Bind(this, &TSwitchDlg::OnClickBase);
  pAxisCheck->OnClick = ui::Bind(this, &TSwitchDlg::OnClickAxis);
  pTrendCheck->OnClick = ui::Bind(this, &TSwitchDlg::OnClickTrend);
  pAttrCheck->OnClick = ui::Bind(this, &TSwitchDlg::OnClickSpc);
}

void TSwitchDlg::FillDy() { switch_->Rec().dy = FillSwitchList(*pComboBox_Dy, *switch_, true, "", 1, switch_->Rec().dy); }

void TSwitchDlg::FillP() {
  SwitchParams& r = switch_->Rec();
  r.p = FillSwitchList(*pComboBox_P, *switch_, false, platform::Sprintf("Dy = %g", double{r.dy}), 0, r.p);
}

void TSwitchDlg::ReadRow() {
  if (!switch_->IsValid()) return;
  SwitchParams& r = switch_->Rec();
  if (!dt::Condition(switch_->Db(), switch_->Relation(), platform::Sprintf("p = %g && Dy = %g", double{r.p}, double{r.dy})))
    return;
  switch_->ReadRow(r);
}

void TSwitchDlg::ShowParams() {
  const SwitchParams& r = switch_->Rec();
  pStringGridParam->SetCell(0, 1, platform::GetFixedCp1251(r.designation, sizeof r.designation));
  const float values[] = {r.l, r.l1, r.l2, r.a, r.d1, r.d2, r.d3, r.d4, r.d, r.n, r.dd, r.h, r.b, r.bw, r.m};
  for (int c = 0; c < 15; ++c) pStringGridParam->SetCell(c + 1, 1, DoubleToStr(values[c]));
}

void TSwitchDlg::ViewPart() {
  const bool top = switch_->GetView() == 2;
  pPointGroup->SetEnabled(!top && switch_->GetMode() != kModePipeDock);
  if (top) {
    const auto quiet = updating.Hold();
    pPointGroup->SetItemIndex(0);
    switch_->SetBasePoint(0);
  }
  pTrendCheck->SetEnabled(!top);
  switch_->SetTrend(switch_->GetTrend() && !top);
  const auto quiet = updating.Hold();
  pTrendCheck->SetChecked(switch_->GetTrend());
}

void TSwitchDlg::OnChange_Dy(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  switch_->Rec().dy = static_cast<float>(StrToDouble(pComboBox_Dy->Text()));
  FillP();
  ReadRow();
  ShowParams();
}

void TSwitchDlg::OnChange_P(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  switch_->Rec().p = static_cast<float>(StrToDouble(pComboBox_P->Text()));
  ReadRow();
  ShowParams();
}

void TSwitchDlg::OnClickView(ui::TObject*) {
  if (updating) return;
  switch_->SetView(pViewGroup->ItemIndex() == 1 ? 2 : 0);
  UpdatePreview();
  ViewPart();
}

void TSwitchDlg::OnClickBase(ui::TObject*) {
  if (updating) return;
  const int item = pPointGroup->ItemIndex();
  switch_->SetBasePoint(item == 1 || item == 2 ? item : 0);
}

void TSwitchDlg::OnClickAxis(ui::TObject*) {
  if (updating) return;
  switch_->SetAxis(pAxisCheck->Checked());
  UpdatePreview();
}

void TSwitchDlg::OnClickTrend(ui::TObject*) {
  if (updating) return;
  switch_->SetTrend(pTrendCheck->Checked());
}

void TSwitchDlg::OnClickSpc(ui::TObject*) {
  if (updating) return;
  switch_->SetSpc(pAttrCheck->Checked());
}

void TSwitchDlg::pButtonHelpClick(ui::TObject*) { ui::Application().HelpContext(help::kSwitch); }

bool RunSwitchDialog(CSwitch& copy) {
  TSwitchDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
