// "Выбрать" of the axial fan's dialog and the radial fan dialog's selection, each over 1000 rows with
// two motors a size: the lists, the grid row and the preview are rebuilt from all rows (goal under
// 5 ms each).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "vediruvavor/forms/equipment/axial_fan_dlg.h"
#include "vediruvavor/forms/equipment/radial_fan_dlg.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/elements/main_vent.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "platform/codepage.h"

namespace {

std::vector<vent::equip::CRecordVentOs> Rows(int count) {
  std::vector<vent::equip::CRecordVentOs> rows;
  for (int i = 0; i < count; ++i) {
    vent::equip::CRecordVentOs r{};
    const int size = i / 2;
    std::snprintf(r.MK_VENT, sizeof r.MK_VENT, "VO-%d", size);
    std::snprintf(r.MK_Motor, sizeof r.MK_Motor, "M-%d-%d", size, i % 2);
    r.kIsp = static_cast<float>(1 + size % 2);
    r.kNazn = static_cast<float>(size % 3);
    r.N_Vent = 2.5f + 0.01f * static_cast<float>(size);
    r.Min_Work = static_cast<float>(500 + 10 * size), r.Max_Work = r.Min_Work + 3000;
    r.Min_Pres = static_cast<float>(50 + i % 7), r.Max_Pres = 600;
    r.D = 400, r.L = 500, r.H = 300, r.B = 440, r.m = 20, r.n = 1400, r.P = 0.55f;
    rows.push_back(r);
  }
  return rows;
}

void OpenFragment() {
  host::inspect::Reset();
  dt::DocumentRecord doc;
  dt::ZeroRecord(doc);
  doc.type = dt::kDocFragment;
  dt::CreateDocument(doc);
  vent::Frame& frame = vent::Frame::Instance();
  frame.EnsureObjects();
  frame.Adopt(std::make_unique<vent::CMainVent>(frame));
}

void AxialFanSelect(benchmark::State& state) {
  OpenFragment();
  vent::equip::CRecordVentOs start{};
  start.kIsp = 1, start.kNazn = 0;
  {
    vent::equip::TVentOsDlg4 dialog(nullptr, start, vent::EmptyElemData(), 1);
    vent::equip::TCommonDlg::FillPurposeList(dialog.PurposeList);
    dialog.allRows = Rows(1000);
    dialog.pComboBoxIspKonstr->Items().Add("1");
    dialog.pComboBoxIspKonstr->SetItemIndex(0);
    dialog.pComboBoxIspNazn->Items().Add(dialog.PurposeList[0]);
    dialog.pComboBoxIspNazn->SetItemIndex(0);
    dialog.pEditWork->SetText("2500");
    dialog.pEditPres->SetText("300");
    dialog.Updating = false;
    for (auto _ : state) {
      dialog.Select();
      benchmark::DoNotOptimize(dialog.fitRows.size());
    }
    state.counters["fitting"] = static_cast<double>(dialog.fitRows.size());
  }
  vent::Frame::Unload();
}
BENCHMARK(AxialFanSelect)->Unit(benchmark::kMillisecond);

// Radial rows of design 1: 500 sizes, two motors each, both directions and every casing position.
std::vector<vent::equip::CRecordVentRad> RadialRows(int count) {
  std::vector<vent::equip::CRecordVentRad> rows;
  for (int i = 0; i < count; ++i) {
    vent::equip::CRecordVentRad r{};
    const int size = i / 2;
    std::snprintf(r.MK_VENT, sizeof r.MK_VENT, "VR-%d", size);
    std::snprintf(r.MK_Motor, sizeof r.MK_Motor, "M-%d-%d", size, i % 2);
    r.kIsp = 1, r.kNazn = 0, r.N_Vent = 2.5f + 0.01f * static_cast<float>(size);
    r.Min_Work = static_cast<float>(500 + 10 * size), r.Max_Work = r.Min_Work + 3000;
    r.Min_Pres = static_cast<float>(50 + i % 7), r.Max_Pres = 600;
    r.Dir_Rot = 2, r.m = 40, r.n = 1400, r.P = 1.1f;
    for (int a = 0; a < 7; ++a) r.R[a] = r.L[a] = 1;
    const float dims[9] = {250, 280, 240, 440, 340, 400, 120, 180, 990};
    std::memcpy(r.dims, dims, sizeof dims);
    rows.push_back(r);
  }
  return rows;
}

void RadialFanSelect(benchmark::State& state) {
  OpenFragment();
  {
    vent::equip::CParamVentRad chosen{};
    chosen.design = 1, chosen.purpose = 0, chosen.flow = 2500, chosen.pressure = 300;
    vent::equip::TVentRadDlg2 dialog(nullptr, chosen, vent::EmptyElemData(), 1);
    dialog.AllRows = RadialRows(1000);
    dialog.SelRec.flow = 2500, dialog.SelRec.pressure = 300, dialog.SelRec.design = 1, dialog.SelRec.purpose = 0;
    dialog.pEditWork->SetText("2500");
    dialog.pEditPres->SetText("300");
    dialog.Updating = false;
    for (auto _ : state) {
      dialog.SelectFans();
      benchmark::DoNotOptimize(dialog.FitRows.size());
    }
    state.counters["fitting"] = static_cast<double>(dialog.FitRows.size());
  }
  vent::Frame::Unload();
}
BENCHMARK(RadialFanSelect)->Unit(benchmark::kMillisecond);

}  // namespace
