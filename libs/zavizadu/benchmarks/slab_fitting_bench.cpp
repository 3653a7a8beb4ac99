// "Подобрать" on a 12,000 mm section with six candidate widths: the exhaustive search over up to four
// groups. Goal under 100 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "zavizadu/slabs/slab_fitting.h"

namespace {

void BM_FitSixWidthsOn12m(benchmark::State& state) {
  const zavizadu::SlabSection section{12000.0, 10, state.range(0) != 0};
  const std::vector<std::int32_t> widths{990, 1000, 1190, 1200, 1490, 1500};
  for (auto _ : state) benchmark::DoNotOptimize(zavizadu::FitSlabs(section, widths, 6000));
}
BENCHMARK(BM_FitSixWidthsOn12m)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
