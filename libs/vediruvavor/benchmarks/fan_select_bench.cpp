// "Выбрать" of the axial fan's dialog over 1000 rows with two motors a size: the lists, the grid
// row and the preview are rebuilt from all rows (goal under 5 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "axial_fan_dlg.h"
#include "frame.h"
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

void AxialFanSelect(benchmark::State& state) {
  host::inspect::Reset();
  dt::DocumentRecord doc;
  dt::ZeroRecord(doc);
  doc.type = dt::kDocFragment;
  dt::CreateDocument(doc);
  vent::Frame& frame = vent::Frame::Instance();
  frame.EnsureObjects();
  frame.Adopt(std::make_unique<vent::CMainVent>(frame));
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

}  // namespace
