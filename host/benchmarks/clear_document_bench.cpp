// Clearing a small region of the whole drawing, as a cut line clears its removal area: the drawing has
// N segments, the region meets none of them. Goal: the time grows no faster than the drawing (a box
// test per object, no walk with parts or gathering group) and a clear in 10,000 segments under 2 ms.
#include <benchmark/benchmark.h>

#include "fresh_fragment.h"
#include "hostapi/api2d.h"
#include "host/region/document_clear.h"

namespace {

void BM_ClearRegionOfDrawing(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  host::bench::OpenFreshFragment();
  for (int i = 0; i < count; ++i) dt::LineSeg((i % 100) * 10.0, (i / 100) * 10.0, (i % 100) * 10.0 + 8, (i / 100) * 10.0, 1);
  const dt::reference outline = dt::NewGroup(0);
  dt::LineSeg(-50, -50, -20, -50, 1);
  dt::LineSeg(-20, -50, -20, -20, 1);
  dt::LineSeg(-20, -20, -50, -20, 1);
  dt::LineSeg(-50, -20, -50, -50, 1);
  dt::EndGroup();
  for (auto _ : state) benchmark::DoNotOptimize(dt::ClearRegionOfDocument(outline, dt::kClearInside));
  state.SetComplexityN(count);
}
BENCHMARK(BM_ClearRegionOfDrawing)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
