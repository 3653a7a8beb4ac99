// A straight axis grid of 100 x 100 axes with named markers at both ends of every axis, drawn through
// the host as the library reaches it (goal: under 100 ms a drawing).
#include <benchmark/benchmark.h>

#include <string>

#include "roda/frame/entry.h"
#include "roda/frame/vore_app.h"
#include "appbase/binding/host_binding.h"
#include "roda/grids/coord_mesh.h"
#include "host/inspect.h"
#include "new_sheet.h"

namespace {

using namespace roda;

bool OpenGridSheet() {
  if (!bench::OpenNewSheet()) return false;
  GetVoreApp().context.settings.viewScale = 0.01;
  return true;
}

void BM_DrawHundredByHundredGrid(benchmark::State& state) {
  if (!OpenGridSheet()) {
    state.SkipWithError("no host");
    return;
  }
  CCoordMesh grid(GetVoreApp().context);
  CCoordMeshData& g = grid.Mesh();
  g.steps1.clear();
  g.steps2.clear();
  for (int i = 0; i < CCoordMeshData::kMaxSteps; ++i) {
    g.steps1.emplace_back().Set(std::to_string(i + 1), i * 6000.0);
    g.steps2.emplace_back().Set(std::to_string(i + 1), i * 6000.0);
  }
  g.extent1 = g.extent2 = 99 * 6000.0 + 3000;
  g.extent3 = g.extent4 = 3000;
  g.markerMode1 = g.markerMode2 = 2;
  for (auto _ : state) grid.Draw(true, false, 0);
  // The last drawing stored, so the count shows what one drawing makes.
  appbase::GetDocument2D()->FixGroup(grid.group);
  state.counters["objects"] = static_cast<double>(host::inspect::ActiveDocument()->objects.size());
  GetVoreApp().Reset();
  appbase::ReleaseHostBindings();
}
BENCHMARK(BM_DrawHundredByHundredGrid)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
