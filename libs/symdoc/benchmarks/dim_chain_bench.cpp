// A chain of 500 reference points: the end of its input, a hot-point drag that re-sorts, and a redraw.
// Goal: under 100 ms together.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "symdoc/app/library_binding.h"
#include "symdoc/app/symdoc_app.h"
#include "appbase/binding/host_binding.h"
#include "symdoc/symbols/dim_chain.h"
#include "new_sheet.h"

namespace {

void DimensionChainOf500Points(benchmark::State& state) {
  if (!symdoc::bench::BindNewSheetOrSkip(state)) return;
  constexpr int kPoints = 500;
  std::size_t parts = 0;
  for (auto _ : state) {
    symdoc::CDimensionChain chain;
    chain.Data().inputType = symdoc::kInputStrain;
    chain.Chain().orientation = symdoc::kChainHorizontal;
    chain.skipDraw = 1;
    double x = 0, y = -100;
    chain.OnStrain(symdoc::kCommandPoint, &x, &y, nullptr, nullptr, 0);
    for (int i = 0; i < kPoints; ++i) {
      x = i * 10.0, y = 0;
      chain.OnStrain(symdoc::kCommandPoint, &x, &y, nullptr, nullptr, 0);
    }
    chain.AfterInput();
    const double to[2] = {5, 0};
    chain.SetHotPoint(to, 2 + 250);
    chain.EndHotPointMove(0, 1);
    chain.RedrawEdited();
    parts = chain.Chain().sizes.size();
    state.PauseTiming();
    appbase::GetDocument2D()->DeleteObject(chain.Data().obj);
    state.ResumeTiming();
  }
  state.counters["sizes"] = static_cast<double>(parts);
  symdoc::GetSymdocApp().Reset();
  appbase::ReleaseHostBindings();
}

BENCHMARK(DimensionChainOf500Points)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
