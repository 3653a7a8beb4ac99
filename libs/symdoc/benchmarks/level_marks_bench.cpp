// Command 4 over a large drawing: 20,000 objects holding 200 level marks and 20 detail references with
// their views (regions of about 500 objects each). Goals: the whole command under 2 s, the level-mark
// step alone under 200 ms.
#include <benchmark/benchmark.h>


#include "symdoc/app/library_binding.h"
#include "symdoc/app/layer_views.h"
#include "symdoc/app/rebuild.h"
#include "symdoc/app/symdoc_app.h"
#include "appbase/binding/host_binding.h"
#include "host/inspect.h"
#include "symdoc/levels/level_mark.h"
#include "symdoc/symbols/element.h"
#include "symdoc/symbols/external_element.h"
#include "new_sheet.h"

namespace {

constexpr int kBenchMarks = 200, kBenchReferences = 20, kBenchRegionObjects = 500, kBenchObjects = 20000;

int ClickReference(symdoc::CExternalElement& e, double x, double y) {
  return e.OnStrain(symdoc::kCommandPoint, &x, &y, nullptr, nullptr, 0);
}

bool MakeDrawing(benchmark::State& state) {
  if (!symdoc::bench::BindNewSheetOrSkip(state)) return false;
  auto& doc = appbase::GetDocument2D();
  // The regions the references frame: a dense patch of segments each.
  for (int k = 0; k < kBenchReferences; ++k) {
    const double cx = 1000.0 + k * 200.0, cy = 1000.0;
    for (int i = 0; i < kBenchRegionObjects; ++i) doc->DrawLine(cx - 15 + (i % 25), cy - 15 + i / 25 * 1.5, cx - 14 + (i % 25), cy - 15 + i / 25 * 1.5, 1);
  }
  for (int k = 0; k < kBenchReferences; ++k) {
    symdoc::CExternalElement e;
    symdoc::CExternalElementData& d = e.Ref();
    d.boundaryShape = symdoc::kBoundaryCircle, d.detailScale = 0.5, d.number = k + 1;
    d.inputType = symdoc::kInputStrain;
    const double cx = 1000.0 + k * 200.0, cy = 1000.0;
    ClickReference(e, cx, cy);
    ClickReference(e, cx + 20, cy);
    ClickReference(e, cx + 40, cy + 40);
    ClickReference(e, cx, cy + 5000);
  }
  // Views end with the layers locked; the drawing is opened again as a person would before command 4.
  symdoc::SaveLayerStates(nullptr);
  symdoc::dtOrdDim& model = symdoc::LevelModel();
  model.Reset();
  auto click = [&](double x, double y) { model.OnMarkCursor(symdoc::kCommandPoint, &x, &y, nullptr, nullptr, 0); };
  for (int i = 0; i < kBenchMarks; ++i) {
    const double x = (i % 20) * 60.0, y = -2000.0 - (i / 20) * 40.0;
    click(x, y);
    click(x + 30, y + 15);
  }
  const int objects = static_cast<int>(host::inspect::ActiveDocument()->objects.size());
  for (int i = objects; i < kBenchObjects; ++i) doc->DrawLine(i * 0.01, -10, i * 0.01, -20, 1);
  state.counters["objects"] = static_cast<double>(host::inspect::ActiveDocument()->objects.size());
  return true;
}

void RebuildLevelMarks(benchmark::State& state) {
  if (!MakeDrawing(state)) return;
  int rebuilt = 0;
  for (auto _ : state) {
    symdoc::LevelModel().Reset();
    rebuilt = symdoc::LevelModel().RebuildLevelMarks();
  }
  state.counters["marks"] = rebuilt;
  symdoc::GetSymdocApp().Reset();
  appbase::ReleaseHostBindings();
}

void RebuildCommand(benchmark::State& state) {
  if (!MakeDrawing(state)) return;
  int redrawn = 0, marks = 0;
  for (auto _ : state) {
    symdoc::SaveLayerStates(nullptr);
    redrawn = symdoc::RebuildAll(symdoc::kRebuildEverything);
    // The views' re-placement leaves the document's layers locked (this host's layers are the
    // document's, not a view's): they are opened so that the level-mark step does its work.
    symdoc::SaveLayerStates(nullptr);
    symdoc::LevelModel().Reset();
    marks = symdoc::LevelModel().RebuildLevelMarks();
  }
  state.counters["symbols"] = redrawn;
  state.counters["marks"] = marks;
  symdoc::GetSymdocApp().Reset();
  appbase::ReleaseHostBindings();
}

BENCHMARK(RebuildLevelMarks)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(RebuildCommand)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
