// A series of host moves: 50 of 2000 straight ducts moved together along their axis, the library
// object called once for each. Goal: the whole series under 250 ms. Every element of a drawing of 1k
// and 10k moved together: near linear, 10k under 1 s. One routing pair in the same view, a duct cut
// at the foot of a second pick on it: goal under 20 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>
#include <string>
#include <unistd.h>

#include "vediruvavor/elements/const_rect.h"
#include "vediruvavor/base/frame.h"
#include "host/inspect.h"
#include "host/macro_editing.h"
#include "hostapi/api2d.h"
#include "hostapi/lib_external_object.h"
#include "hostapi/selection.h"
#include "platform/paths.h"
#include "vediruvavor/moves/macro_exp.h"
#include "vediruvavor/routing/auto_draw.h"
#include "bench_sheet.h"

namespace {

// The library's files as installed (its attribute library among them); settings in a folder of its own.
void InstalledLibrary() {
  const char* root = std::getenv("DRAFTON_ROOT");
  platform::SetFolder(platform::kRootFolder, root ? root : DRAFTON_ROOT_DEFAULT);
  const std::filesystem::path settings = std::filesystem::temp_directory_path() / ("vediruvavor-move-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(settings);
  platform::SetFolder(platform::kSysFolder, settings.string());
}

void MoveSheet() {
  InstalledLibrary();
  vent::bench::NewSheet();
}

// Rows of ducts end to end, rows of 50 (40 rows: 2000 ducts).
std::vector<dt::reference> DuctRows(int rows = 40) {
  std::vector<dt::reference> out;
  vent::CConstRect duct;
  for (int row = 0; row < rows; ++row) {
    for (int i = 0; i < 50; ++i) {
      vent::CElemData d = vent::EmptyElemData();
      d.conn1.width = d.conn2.width = 200;
      d.conn1.height = d.conn2.height = 100;
      d.x = i * 300.0, d.y = row * 1000.0, d.length = 300, d.anchor = 1;
      out.push_back(duct.DrawFromRecord(d));
    }
  }
  return out;
}

void MovingFiftyOfTwoThousand(benchmark::State& state) {
  MoveSheet();
  vent::Frame::Instance().EnsureObjects();
  const std::vector<dt::reference> ducts = DuctRows();
  // Every 40th duct: one in each row and ten more.
  std::vector<dt::reference> moved;
  for (std::size_t i = 0; i < ducts.size() && moved.size() < 50; i += 40) moved.push_back(ducts[i]);
  for (auto _ : state) {
    dt::ClearSelection();
    for (dt::reference o : moved) dt::SelectObject(o, true);
    for (dt::reference o : moved) dt::MoveObj(o, 20, 0);
    void* out = nullptr;
    vent::LibObjectEntry(dt::kLibObjectExternal, 1, &out);
    auto* object = static_cast<dt::ILibExternalObject*>(out);
    for (dt::reference o : dt::SelectedObjects()) host::EditMacro(o, [&] { object->SelectionChanged(); });
    object->Release();
  }
  vent::Frame::Unload();
}
BENCHMARK(MovingFiftyOfTwoThousand)->Unit(benchmark::kMillisecond)->Iterations(3);

// The host's move of a whole drawing of N ducts: the library object is called once for each.
void MovingTheWholeDrawing(benchmark::State& state) {
  MoveSheet();
  vent::Frame::Instance().EnsureObjects();
  const std::vector<dt::reference> ducts = DuctRows(static_cast<int>(state.range(0)) / 50);
  for (auto _ : state) {
    state.PauseTiming();
    dt::ClearSelection();
    for (dt::reference o : ducts) dt::SelectObject(o, true);
    state.ResumeTiming();
    for (dt::reference o : dt::SelectedObjects()) dt::MoveObj(o, 20, 0);
    void* out = nullptr;
    vent::LibObjectEntry(dt::kLibObjectExternal, 1, &out);
    auto* object = static_cast<dt::ILibExternalObject*>(out);
    for (dt::reference o : dt::SelectedObjects()) host::EditMacro(o, [&] { object->SelectionChanged(); });
    object->Release();
  }
  state.SetComplexityN(state.range(0));
  vent::Frame::Unload();
}
BENCHMARK(MovingTheWholeDrawing)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void RoutingOnePairAmongTwoThousand(benchmark::State& state) {
  MoveSheet();
  vent::Frame::Instance().EnsureObjects();
  DuctRows();
  double x = 20 * 300.0 + 50;
  for (auto _ : state) {
    state.PauseTiming();
    vent::CAutoDraw routing;
    double x1 = x, y1 = 0, x2 = x + 100, y2 = 30;
    x += 0.5;  // each pair cuts the duct a little farther on
    state.ResumeTiming();
    routing.OnPickStep(dt::kCommandPick, &x1, &y1, 0);
    routing.OnPickStep(dt::kCommandPick, &x2, &y2, 0);
    benchmark::DoNotOptimize(routing.Route());
  }
  vent::Frame::Unload();
}
BENCHMARK(RoutingOnePairAmongTwoThousand)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
