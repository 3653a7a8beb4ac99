#include "forms/valve_dlg.h"

#include "base/lib_strings.h"
#include "base/number_text.h"
#include "element/element.h"
#include "forms/combo_helpers.h"
#include "hostapi/tables.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "ui/application.h"
#include "valves/valve.h"
#include "valves/valve_ids.h"

namespace valvia {
namespace {

constexpr int kValveGridColumns[] = {0, 1, 5, 3, 4, 2, 6};  // after 5202

// The distinct "%g" texts of a column (0 p, 1 Dy) over the rows the relation gives, in their order.
// Answers the value selected (the nearest one when the list lacks it).
float FillValveList(ui::TComboBox& combo, CValve& valve, bool all, const std::string& condition, int column,
                   float value) {
  combo.Items().Clear();
  const bool ready = all ? dt::DoStatement(valve.Db(), valve.Relation(), "")
                         : dt::Condition(valve.Db(), valve.Relation(), condition);
  if (!ready) return value;
  ValveParams row{};
  while (valve.ReadRow(row)) {
    const std::string text = DoubleToStr(column == 0 ? row.p : row.dy);
    if (combo.Items().IndexOf(text) < 0) combo.Items().Add(text);
  }
  SelectComboFloat(combo, value);
  return value;
}

}  // namespace

TValveDlg::TValveDlg(ui::TComponent* owner, CValve* valve) : TBaseDlg(owner, valve), valve_(valve) {
  const auto quiet = updating.Hold();
  SetName("TValveDlg");
  SetCaption("Клапан (вентиль) запорный муфтовый латунный ВЛ");
  pGroupBoxMain = ui::NewControl<ui::TGroupBox>(this, this, "pGroupBoxMain", "", {8, 4, 296, 66});
  pLabel_Dy = ui::NewControl<ui::TLabel>(this, pGroupBoxMain, "pLabel_Dy", "Проход условный Dy, мм", {8, 16, 170, 13});
  pComboBox_Dy = ui::NewControl<ui::TComboBox>(this, pGroupBoxMain, "pComboBox_Dy", {192, 12, 96, 21});
  pLabel_P = ui::NewControl<ui::TLabel>(this, pGroupBoxMain, "pLabel_P", "Условное давление P, МПа", {8, 42, 170, 13});
  pComboBox_P = ui::NewControl<ui::TComboBox>(this, pGroupBoxMain, "pComboBox_P", {192, 38, 96, 21});
  for (ui::TComboBox* c : {pComboBox_Dy, pComboBox_P}) c->SetStyle(ui::csDropDownList);
  pViewGroup = ui::NewControl<ui::TRadioGroup>(this, this, "pViewGroup", "Вид ", {8, 76, 150, 76});
  for (const char* item : {"Главный вид", "Вид сверху", "Вид слева"}) pViewGroup->Items().Add(item);
  simpleCheck = ui::NewControl<ui::TCheckBox>(this, this, "simpleCheck", "Упрощенное изображение", {8, 156, 170, 17});
  pPointGroup = ui::NewControl<ui::TRadioGroup>(this, this, "pPointGroup", "Привязка ", {164, 76, 140, 56});
  for (const char* item : {"Точка 1", "Точка 2"}) pPointGroup->Items().Add(item);
  pTrendCheck = ui::NewControl<ui::TCheckBox>(this, this, "pTrendCheck", "Изменить направление", {164, 136, 140, 17});
  pAxisCheck = ui::NewControl<ui::TCheckBox>(this, this, "pAxisCheck", "Ось рисовать", {164, 156, 140, 17});
  pAttrCheck = ui::NewControl<ui::TCheckBox>(this, this, "pAttrCheck", "Создать объект спецификации", {164, 176, 140, 17});
  TranslateControls(this);

  pStringGridParam->SetColCount(7);
  for (int c = 0; c < 7; ++c) pStringGridParam->SetCell(c, 0, LoadLibStr(ids::kValveColumnFirst + kValveGridColumns[c]));
  StretchParamGrid();
  const int view = valve->GetView();
  pViewGroup->SetItemIndex(view == 2 || view == 3 ? 1 : view == 4 || view == 6 ? 2 : 0);
  simpleCheck->SetChecked(view == 3 || view == 6 || view == CValve::kSimpleMain);
  pPointGroup->SetItemIndex(valve->GetBasePoint() == 1 ? 1 : 0);
  pAxisCheck->SetChecked(valve->GetAxis());
  pAttrCheck->SetChecked(valve->GetSpc());
  pTrendCheck->SetChecked(valve->GetTrend());
  EnableControls(valve->GetMode() != kModePipeDock, pLabel_Dy, pComboBox_Dy);
  TrendPart();
  FillDy();
  FillP();
  ShowParams();
  EnablePointGroup();

  pComboBox_Dy->OnChange = ui::Bind(this, &TValveDlg::OnChange_Dy);
  pComboBox_P->OnChange = ui::Bind(this, &TValveDlg::OnChange_P);
  pViewGroup->OnClick = ui::Bind(this, &TValveDlg::OnClickView);
  simpleCheck->OnClick = ui::Bind(this, &TValveDlg::OnClickView);
  pPointGroup->OnClick = ui::Bind(this, &TValveDlg::OnClickBase);
  pAxisCheck->OnClick = ui::Bind(this, &TValveDlg::OnClickAxis);
  pTrendCheck->OnClick = ui::Bind(this, &TValveDlg::OnClickTrend);
  pAttrCheck->OnClick = ui::Bind(this, &TValveDlg::OnClickSpc);
}

void TValveDlg::FillDy() { valve_->Rec().dy = FillValveList(*pComboBox_Dy, *valve_, true, "", 1, valve_->Rec().dy); }

void TValveDlg::FillP() {
  ValveParams& r = valve_->Rec();
  r.p = FillValveList(*pComboBox_P, *valve_, false, platform::Sprintf("Dy = %g", double{r.dy}), 0, r.p);
}

void TValveDlg::ReadRow() {
  if (!valve_->IsValid()) return;
  ValveParams& r = valve_->Rec();
  if (!dt::Condition(valve_->Db(), valve_->Relation(), platform::Sprintf("p = %g && Dy = %g", double{r.p}, double{r.dy})))
    return;
  valve_->ReadRow(r);
}

void TValveDlg::ShowParams() {
  const ValveParams& r = valve_->Rec();
  pStringGridParam->SetCell(0, 1, platform::GetFixedCp1251(r.designation, sizeof r.designation));
  pStringGridParam->SetCell(1, 1, platform::GetFixedCp1251(r.thread, sizeof r.thread));
  const float values[] = {r.b, r.l, r.h, r.resistance, r.m};
  for (int c = 0; c < 5; ++c) pStringGridParam->SetCell(c + 2, 1, DoubleToStr(values[c]));
}

void TValveDlg::EnablePointGroup() {
  const int view = valve_->GetView();
  pPointGroup->SetEnabled(view != 4 && view != 6);
}

void TValveDlg::TrendPart() {
  const bool enabled = pViewGroup->ItemIndex() != 1;
  pTrendCheck->SetEnabled(enabled);
  valve_->SetTrend(valve_->GetTrend() && enabled);
  const auto quiet = updating.Hold();
  pTrendCheck->SetChecked(valve_->GetTrend());
}

void TValveDlg::OnChange_Dy(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  valve_->Rec().dy = static_cast<float>(StrToDouble(pComboBox_Dy->Text()));
  FillP();
  ReadRow();
  ShowParams();
}

void TValveDlg::OnChange_P(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  valve_->Rec().p = static_cast<float>(StrToDouble(pComboBox_P->Text()));
  ReadRow();
  ShowParams();
}

void TValveDlg::OnClickView(ui::TObject*) {
  if (updating) return;
  const int item = pViewGroup->ItemIndex();
  const bool simple = simpleCheck->Checked();
  const int view = item == 1 ? (simple ? 3 : 2) : item == 2 ? (simple ? 6 : 4) : (simple ? CValve::kSimpleMain : 0);
  valve_->SetView(view);
  if (!valve_->CanBasePoint(valve_->GetBasePoint())) valve_->SetBasePoint(0);
  UpdatePreview();
  EnablePointGroup();
  TrendPart();
}

void TValveDlg::OnClickBase(ui::TObject*) {
  if (updating) return;
  valve_->SetBasePoint(pPointGroup->ItemIndex() == 1 ? 1 : 0);
}

void TValveDlg::OnClickAxis(ui::TObject*) {
  if (updating) return;
  valve_->SetAxis(pAxisCheck->Checked());
  UpdatePreview();
}

void TValveDlg::OnClickTrend(ui::TObject*) {
  if (updating) return;
  valve_->SetTrend(pTrendCheck->Checked());
}

void TValveDlg::OnClickSpc(ui::TObject*) {
  if (updating) return;
  valve_->SetSpc(pAttrCheck->Checked());
}

void TValveDlg::pButtonHelpClick(ui::TObject*) { ui::Application().HelpContext(help::kValve); }

bool RunValveDialog(CValve& copy) {
  TValveDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
