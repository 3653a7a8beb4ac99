// Command 4 over a large drawing: 500 break lines among 20,000 objects, each line read from its block
// and redrawn in place. Goal: under 300 ms.
#include <benchmark/benchmark.h>


#include "symdoc/app/library_binding.h"
#include "symdoc/app/rebuild.h"
#include "symdoc/app/symdoc_app.h"
#include "appbase/binding/host_binding.h"
#include "host/inspect.h"
#include "symdoc/symbols/cut_line.h"
#include "new_sheet.h"

namespace {

// The setup outside the timed loop goes through the same CCutLine calls as an edit: BuildGroup
// draws the line and Store keeps it as a symbol, so RebuildAll has stored blocks to read.
void RebuildBreakLines(benchmark::State& state) {
  if (!symdoc::bench::BindNewSheetOrSkip(state)) return;
  constexpr int kLines = 500;
  int objects = 0;
  for (int i = 0; i < kLines; ++i) {
    symdoc::CCutLine line;
    // 25 columns by 20 rows at a pitch of 20: i = 499 lands at x = 480, y = 380. A length of 15 is
    // shorter than the pitch.
    line.Line().x = (i % 25) * 20.0;
    line.Line().y = (i / 25) * 20.0;
    line.Line().length = 15;
    line.skipDraw = 0;
    line.BuildGroup(true, true, 0);
    line.Store(true, true, true);
  }
  // Counted after the symbols are stored, since one break line may add several objects; the plain
  // segments then only fill up to 20,000.
  objects = static_cast<int>(host::inspect::ActiveDocument()->objects.size());
  auto& doc = appbase::GetDocument2D();
  for (int i = objects; i < 20000; ++i) doc->DrawLine(i * 0.01, -10, i * 0.01, -20, 1);
  state.counters["objects"] = static_cast<double>(host::inspect::ActiveDocument()->objects.size());
  int redrawn = 0;
  for (auto _ : state) redrawn = symdoc::RebuildAll(symdoc::kRebuildEverything);
  state.counters["redrawn"] = redrawn;
  symdoc::GetSymdocApp().Reset();
  appbase::ReleaseHostBindings();
}

BENCHMARK(RebuildBreakLines)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
