// Reading a wall style file of N one-layer styles: the cost of a style must not grow with the file.
#include <benchmark/benchmark.h>

#include <string>

#include "roda/styles/style_file.h"

namespace {

void BM_ReadWallStyles(benchmark::State& state) {
  roda::StyleMap<roda::CWallStyle> styles;
  roda::CWallStyle one;
  one.Resize(1);
  one.layers[0].Set(1, 250, 2.0, 45.0);
  for (int i = 0; i < state.range(0); ++i) styles.Set("Стена " + std::to_string(i), one);
  const auto bytes = roda::WriteStyles(styles);
  for (auto _ : state) {
    roda::StyleMap<roda::CWallStyle> read;
    benchmark::DoNotOptimize(roda::ReadStyles(bytes, read));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadWallStyles)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
