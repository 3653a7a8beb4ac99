#include "valvia/forms/switch_dlg.h"

#include "valvia/base/lib_strings.h"
#include "valvia/base/number_text.h"
#include "valvia/element/element.h"
#include "platform/codepage.h"
#include "ui/application.h"
#include "valvia/valves/switch.h"
#include "valvia/valves/valve_ids.h"

namespace valvia {
namespace {

constexpr int kSwitchGridColumns = 16;

}  // namespace

TSwitchDlg::TSwitchDlg(ui::TComponent* owner, CSwitch* device) : TTableValveDlg(owner, device, help::kSwitch) {
  const auto quiet = updating.Hold();
  SetName("TSwitchDlg");
  SetCaption("Переключающее устройство ПУ");
  PlaceSizeGroup(66);
  pViewGroup = ui::NewControl<ui::TRadioGroup>(this, this, "pViewGroup", "Вид ", {8, 76, 150, 56});
  for (const char* item : {"Главный вид", "Вид сверху"}) pViewGroup->Items().Add(item);
  pPointGroup = ui::NewControl<ui::TRadioGroup>(this, this, "pPointGroup", "Привязка ", {164, 76, 140, 76});
  for (const char* item : {"Точка 1", "Точка 2", "Точка 3"}) pPointGroup->Items().Add(item);
  PlaceFlags(8, 156, 150, 200);
  TranslateControls(this);

  pStringGridParam->SetColCount(kSwitchGridColumns);
  for (int c = 0; c < kSwitchGridColumns; ++c) pStringGridParam->SetCell(c, 0, LoadLibStr(ids::kSwitchColumnFirst + c));
  StretchParamGrid();
  const bool inPipeLine = device->GetMode() == kModePipeDock;
  if (inPipeLine && device->GetView() != 0) device->SetView(0);
  pViewGroup->SetItemIndex(device->GetView() == 2 ? 1 : 0);
  pPointGroup->SetItemIndex(device->GetBasePoint());
  ShowFlags();
  EnableControls(!inPipeLine, pLabel_Dy, pComboBox_Dy);
  pViewGroup->SetEnabled(!inPipeLine);
  ViewPart();
  FillDy();
  FillP();
  ShowParams();

  BindSizeAndFlags();
  pViewGroup->OnClick = ui::Bind(this, &TSwitchDlg::OnClickView);
  pPointGroup->OnClick = ui::Bind(this, &TSwitchDlg::OnClickBase);
}

void TSwitchDlg::ShowParams() {
  const SwitchParams& r = valve_->Rec();
  pStringGridParam->SetCell(0, 1, platform::GetFixedCp1251(r.designation, sizeof r.designation));
  const float values[] = {r.l, r.l1, r.l2, r.a, r.d1, r.d2, r.d3, r.d4, r.d, r.n, r.dd, r.h, r.b, r.bw, r.m};
  for (int c = 0; c < 15; ++c) pStringGridParam->SetCell(c + 1, 1, DoubleToStr(values[c]));
}

void TSwitchDlg::ViewPart() {
  const bool top = valve_->GetView() == 2;
  pPointGroup->SetEnabled(!top && valve_->GetMode() != kModePipeDock);
  if (top) {
    const auto quiet = updating.Hold();
    pPointGroup->SetItemIndex(0);
    valve_->SetBasePoint(0);
  }
  pTrendCheck->SetEnabled(!top);
  valve_->SetTrend(valve_->GetTrend() && !top);
  const auto quiet = updating.Hold();
  pTrendCheck->SetChecked(valve_->GetTrend());
}

void TSwitchDlg::OnClickView(ui::TObject*) {
  if (updating) return;
  valve_->SetView(pViewGroup->ItemIndex() == 1 ? 2 : 0);
  UpdatePreview();
  ViewPart();
}

void TSwitchDlg::OnClickBase(ui::TObject*) {
  if (updating) return;
  const int item = pPointGroup->ItemIndex();
  valve_->SetBasePoint(item == 1 || item == 2 ? item : 0);
}

bool RunSwitchDialog(CSwitch& copy) {
  TSwitchDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
