// The step rule's 1-mm searches, each candidate a full change of the style, from the default stair.
#include <benchmark/benchmark.h>

#include "roda/styles/style_records.h"

namespace {

using roda::CLadderStyle;

void Unlocked() {
  for (const char* key : {"Hom", "Lom", "N", "S", "H"}) roda::StairLocks()[key] = 0;
}

// A new rise height: every tread from 100 to Pmax - 100 is tried through the tread change.
void BM_RiseHeightSearch(benchmark::State& state) {
  Unlocked();
  for (auto _ : state) {
    CLadderStyle s;
    benchmark::DoNotOptimize(s.SetRiseHeight(3000, false));
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_RiseHeightSearch)->Unit(benchmark::kMicrosecond);

// A new rise length: every riser from 50 to (Pmax - 100) / 2 is tried through the riser change.
void BM_RiserSearch(benchmark::State& state) {
  Unlocked();
  for (auto _ : state) {
    CLadderStyle s;
    benchmark::DoNotOptimize(s.SetRiseLength(4000, false));
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_RiserSearch)->Unit(benchmark::kMicrosecond);

// A new step count with the tread locked: the riser search again, under the step count's lock.
void BM_StepCountRiserSearch(benchmark::State& state) {
  Unlocked();
  roda::StairLocks()["S"] = 1;
  roda::StairLocks()["N"] = 1;
  for (auto _ : state) {
    CLadderStyle s;
    benchmark::DoNotOptimize(s.SetStepCount(10, false));
    benchmark::DoNotOptimize(s);
  }
  Unlocked();
}
BENCHMARK(BM_StepCountRiserSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
