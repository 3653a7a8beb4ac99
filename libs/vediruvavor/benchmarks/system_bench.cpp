// The element placement's hot paths: one cursor movement over a system of 4000 free connections
// (snap, marker, phantom; goal under 0.5 ms) and reading a view of 2000 placed ducts into the
// connection array (goal under 30 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "vediruvavor/elements/conn_array.h"
#include "vediruvavor/elements/const_rect.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/elements/main_vent.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "bench_sheet.h"

namespace {

void NewSheet() { vent::bench::NewSheet(); }

vent::CElemData DuctAt(double x, double y) {
  vent::CConstRect d;
  d.data.conn1.width = 40;
  d.data.conn1.height = 30;
  d.data.length = 100;
  d.data.anchor = 1;
  d.data.x = x;
  d.data.y = y;
  d.UpdateGeometry(-1);
  d.SetAxisCodes();
  return d.data;
}

void MovementOverALargeSystem(benchmark::State& state) {
  NewSheet();
  vent::Frame& frame = vent::Frame::Instance();
  frame.EnsureObjects();
  auto command = std::make_unique<vent::CMainVent>(frame);
  // 2000 ducts apart from each other: 4000 free ends.
  std::vector<vent::ParamTest> ends;
  for (int i = 0; i < 2000; ++i)
    command->connections.AddElementConnections(1, i + 1, DuctAt((i % 50) * 300.0, (i / 50) * 300.0), ends);
  vent::CArrVent::KeepUnmatched(ends, command->connections);
  frame.Adopt(std::move(command));
  vent::CConstRect duct;
  duct.data.conn1.width = 40;
  duct.data.conn1.height = 30;
  duct.data.length = 100;
  duct.data.anchor = 1;
  dt::RequestInfo request;
  request.libraryObject = &duct;
  double x = 49 * 300.0 + 101, y = 39 * 300.0 + 1;  // near the last duct's far end
  bool flip = false;
  for (auto _ : state) {
    double px = x + (flip ? 0.5 : 0), py = y;
    flip = !flip;
    benchmark::DoNotOptimize(duct.OnCursorStep(0, &px, &py, &request, &duct.phantom, 1));
  }
  duct.DeletePhantom();
  if (duct.phantomGroup) dt::DeleteGroup(duct.phantomGroup);
  frame.Adopt(nullptr);
  vent::Frame::Unload();
}
BENCHMARK(MovementOverALargeSystem)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void CollectingAViewOf2000Ducts(benchmark::State& state) {
  NewSheet();
  for (int i = 0; i < 2000; ++i) {
    vent::CConstRect d;
    d.data = DuctAt(0, 0);
    d.PlaceFinal((i % 50) * 300.0, (i / 50) * 300.0, 0);
  }
  for (auto _ : state) {
    vent::CArrVent array;
    benchmark::DoNotOptimize(array.Collect(0, 1, false));
  }
}
BENCHMARK(CollectingAViewOf2000Ducts)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
