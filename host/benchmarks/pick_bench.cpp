// Picking in an interactive command, as a pipe network's runs and joins do: a pick near a point, then a
// piece drawn there or an object moved, over and over in a drawing of N segments. Goal: a pick with its
// edit costs the same whatever the drawing holds (10,000 segments no more than twice 1,000) and under
// 50 us.
#include <benchmark/benchmark.h>

#include "fresh_fragment.h"
#include "hostapi/api2d.h"

namespace {

void FreshDrawing(int count) {
  host::bench::OpenFreshFragment();
  for (int i = 0; i < count; ++i) dt::LineSeg((i % 100) * 10.0, (i / 100) * 10.0, (i % 100) * 10.0 + 8, (i / 100) * 10.0, 1);
}

void BM_PickThenDraw(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  FreshDrawing(count);
  int k = 0;
  for (auto _ : state) {
    const double x = (k % 100) * 10.0 + 4, y = (k / 100 % (count / 100)) * 10.0;
    const dt::reference near = dt::FindObjectNear(x, y + 0.5, 1);
    benchmark::DoNotOptimize(near);
    if (k % 2 == 0) dt::LineSeg(x, y + 2, x + 3, y + 2, 1);
    else if (near != 0) dt::MoveObj(near, 0, 0.01);
    ++k;
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_PickThenDraw)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
