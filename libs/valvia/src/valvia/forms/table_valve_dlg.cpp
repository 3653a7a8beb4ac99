#include "valvia/forms/table_valve_dlg.h"

#include "valvia/base/number_text.h"
#include "valvia/element/element.h"
#include "valvia/forms/combo_helpers.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"
#include "ui/application.h"
#include "valvia/valves/latch.h"
#include "valvia/valves/switch.h"
#include "valvia/valves/valve.h"

namespace valvia {
namespace {

// The distinct "%g" texts of a column (0 p, 1 Dy) over the rows the relation gives, in their order.
// Answers the value selected (the nearest one when the list lacks it).
template <class Valve>
float FillSizeList(ui::TComboBox& combo, Valve& valve, bool all, const std::string& condition, int column,
                   float value) {
  combo.Items().Clear();
  const bool ready = all ? dt::DoStatement(valve.Db(), valve.Relation(), "")
                         : dt::Condition(valve.Db(), valve.Relation(), condition);
  if (!ready) return value;
  typename Valve::Record row{};
  DistinctItems distinct(combo.Items());
  while (valve.ReadRow(row)) {
    const std::string text = DoubleToStr(column == 0 ? row.p : row.dy);
    distinct.Add(text);
  }
  SelectComboFloat(combo, value);
  return value;
}

}  // namespace

template <class Valve>
TTableValveDlg<Valve>::TTableValveDlg(ui::TComponent* owner, Valve* valve, int helpTopic)
    : TBaseDlg(owner, valve), valve_(valve), helpTopic_(helpTopic) {}

template <class Valve>
void TTableValveDlg<Valve>::PlaceSizeGroup(int height) {
  pGroupBoxMain = ui::NewControl<ui::TGroupBox>(this, this, "pGroupBoxMain", "", {8, 4, 296, height});
  pLabel_Dy = ui::NewControl<ui::TLabel>(this, pGroupBoxMain, "pLabel_Dy", "Проход условный Dy, мм", {8, 16, 170, 13});
  pComboBox_Dy = ui::NewControl<ui::TComboBox>(this, pGroupBoxMain, "pComboBox_Dy", {192, 12, 96, 21});
  pLabel_P = ui::NewControl<ui::TLabel>(this, pGroupBoxMain, "pLabel_P", "Условное давление P, МПа", {8, 42, 170, 13});
  pComboBox_P = ui::NewControl<ui::TComboBox>(this, pGroupBoxMain, "pComboBox_P", {192, 38, 96, 21});
  for (ui::TComboBox* c : {pComboBox_Dy, pComboBox_P}) c->SetStyle(ui::csDropDownList);
}

template <class Valve>
void TTableValveDlg<Valve>::PlaceFlags(int left, int top, int width, int specWidth) {
  pTrendCheck = ui::NewControl<ui::TCheckBox>(this, this, "pTrendCheck", "Изменить направление", {left, top, width, 17});
  pAxisCheck = ui::NewControl<ui::TCheckBox>(this, this, "pAxisCheck", "Ось рисовать", {left, top + 20, width, 17});
  pAttrCheck = ui::NewControl<ui::TCheckBox>(this, this, "pAttrCheck", "Создать объект спецификации",
                                             {left, top + 40, specWidth, 17});
}

template <class Valve>
void TTableValveDlg<Valve>::ShowFlags() {
  pAxisCheck->SetChecked(valve_->GetAxis());
  pAttrCheck->SetChecked(valve_->GetSpc());
  pTrendCheck->SetChecked(valve_->GetTrend());
}

template <class Valve>
void TTableValveDlg<Valve>::BindSizeAndFlags() {
  pComboBox_Dy->OnChange = ui::Bind(this, &TTableValveDlg::OnChange_Dy);
  pComboBox_P->OnChange = ui::Bind(this, &TTableValveDlg::OnChange_P);
  BindAxisBox(pAxisCheck);
  BindTrendBox(pTrendCheck);
  BindSpcBox(pAttrCheck);
}

template <class Valve>
void TTableValveDlg<Valve>::FillDy() {
  valve_->Rec().dy = FillSizeList(*pComboBox_Dy, *valve_, true, "", 1, valve_->Rec().dy);
}

template <class Valve>
void TTableValveDlg<Valve>::FillP() {
  auto& r = valve_->Rec();
  r.p = FillSizeList(*pComboBox_P, *valve_, false, platform::Sprintf("Dy = %g", double{r.dy}), 0, r.p);
}

template <class Valve>
void TTableValveDlg<Valve>::ReadRow() {
  if (!valve_->IsValid()) return;
  auto& r = valve_->Rec();
  if (!dt::Condition(valve_->Db(), valve_->Relation(), platform::Sprintf("p = %g && Dy = %g", double{r.p}, double{r.dy})))
    return;
  valve_->ReadRow(r);
}

template <class Valve>
void TTableValveDlg<Valve>::OnChange_Dy(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  valve_->Rec().dy = static_cast<float>(StrToDouble(pComboBox_Dy->Text()));
  FillP();
  ReadRow();
  RowRead();
  ShowParams();
}

template <class Valve>
void TTableValveDlg<Valve>::OnChange_P(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  valve_->Rec().p = static_cast<float>(StrToDouble(pComboBox_P->Text()));
  ReadRow();
  RowRead();
  ShowParams();
}

template <class Valve>
void TSimpleViewValveDlg<Valve>::TrendPart() {
  const bool enabled = pViewGroup->ItemIndex() != 1;
  pTrendCheck->SetEnabled(enabled);
  valve_->SetTrend(valve_->GetTrend() && enabled);
  const auto quiet = this->updating.Hold();
  pTrendCheck->SetChecked(valve_->GetTrend());
}

template <class Valve>
void TSimpleViewValveDlg<Valve>::OnClickTwoPoints(ui::TObject*) {
  if (this->updating) return;
  valve_->SetBasePoint(pPointGroup->ItemIndex() == 1 ? 1 : 0);
}

template <class Valve>
void TTableValveDlg<Valve>::pButtonHelpClick(ui::TObject*) {
  ui::Application().HelpContext(helpTopic_);
}

template <class Valve>
void TSimpleViewValveDlg<Valve>::PlaceViews(int top) {
  pViewGroup = ui::NewControl<ui::TRadioGroup>(this, this, "pViewGroup", "Вид ", {8, top, 150, 76});
  for (const char* item : {"Главный вид", "Вид сверху", "Вид слева"}) pViewGroup->Items().Add(item);
  simpleCheck = ui::NewControl<ui::TCheckBox>(this, this, "simpleCheck", "Упрощенное изображение", {8, top + 80, 170, 17});
  pPointGroup = ui::NewControl<ui::TRadioGroup>(this, this, "pPointGroup", "Привязка ", {164, top, 140, 56});
  for (const char* item : {"Точка 1", "Точка 2"}) pPointGroup->Items().Add(item);
  this->PlaceFlags(164, top + 60, 140, 140);
}

template <class Valve>
void TSimpleViewValveDlg<Valve>::ShowView() {
  const int view = valve_->GetView();
  pViewGroup->SetItemIndex(view == 2 || view == 3 ? 1 : view == 4 || view == 6 ? 2 : 0);
  // View 1 is the simplified main view the placement menu gives ("Главный вид / упрощенно").
  simpleCheck->SetChecked(view == 1 || view == 3 || view == 6 || view == options_.simpleMain);
  pPointGroup->SetItemIndex(valve_->GetBasePoint() == 1 ? 1 : 0);
}

template <class Valve>
void TSimpleViewValveDlg<Valve>::ShowAndBind() {
  ShowView();
  this->ShowFlags();
  EnableControls(valve_->GetMode() != kModePipeDock, this->pLabel_Dy, this->pComboBox_Dy);
  TrendPart();
  this->FillDy();
  this->FillP();
  this->ShowParams();
  EnablePointGroup();
  this->BindSizeAndFlags();
  pViewGroup->OnClick = ui::Bind(this, &TSimpleViewValveDlg::OnClickView);
  simpleCheck->OnClick = ui::Bind(this, &TSimpleViewValveDlg::OnClickView);
  pPointGroup->OnClick = ui::Bind(this, &TSimpleViewValveDlg::OnClickTwoPoints);
}

template <class Valve>
void TSimpleViewValveDlg<Valve>::EnablePointGroup() {
  const int view = valve_->GetView();
  pPointGroup->SetEnabled(view != 4 && view != 6 &&
                          !(options_.pointsFixedInPipeline && valve_->GetMode() == kModePipeDock));
}

template <class Valve>
void TSimpleViewValveDlg<Valve>::OnClickView(ui::TObject*) {
  if (this->updating) return;
  const int item = pViewGroup->ItemIndex();
  const bool simple = simpleCheck->Checked();
  const int view = item == 1 ? (simple ? 3 : 2) : item == 2 ? (simple ? 6 : 4) : (simple ? options_.simpleMain : 0);
  valve_->SetView(view);
  if (options_.resetsBasePoint && !valve_->CanBasePoint(valve_->GetBasePoint())) valve_->SetBasePoint(0);
  this->UpdatePreview();
  EnablePointGroup();
  this->TrendPart();
}

template class TTableValveDlg<CLatch>;
template class TTableValveDlg<CSwitch>;
template class TTableValveDlg<CValve>;
template class TSimpleViewValveDlg<CLatch>;
template class TSimpleViewValveDlg<CValve>;

}  // namespace valvia
