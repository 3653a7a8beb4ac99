// Clearing regions from a large group, as a fastener joint does for each element it stacks: 20
// outlines cleared from a group of 5,000 segments and arcs (goal: under 20 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "fresh_fragment.h"
#include "hostapi/api2d.h"

namespace {

constexpr int kRows = 50;
constexpr int kColumns = 50;  // 2,500 segments and 2,500 arcs

void FreshDocument() {
  host::bench::OpenFreshFragment();
}

// The drawing to clear: a macro of short segments and arcs on a grid of 10 mm.
dt::reference Drawing(dt::reference& macro) {
  const dt::reference group = dt::NewGroup(1);
  dt::Macro(0);
  for (int i = 0; i < kRows; ++i) {
    for (int j = 0; j < kColumns; ++j) {
      dt::LineSeg(j * 10.0, i * 10.0, j * 10.0 + 8, i * 10.0, dt::kStyleMain);
      dt::ArcByAngle(j * 10.0 + 4, i * 10.0 + 4, 3, 0, 180, 1, dt::kStyleMain);
    }
  }
  macro = dt::EndObj();
  dt::EndGroup();
  return group;
}

dt::reference Square(double x, double y, double size) {
  const dt::reference g = dt::NewGroup(1);
  dt::LineSeg(x, y, x + size, y, 1);
  dt::LineSeg(x + size, y, x + size, y + size, 1);
  dt::LineSeg(x + size, y + size, x, y + size, 1);
  dt::LineSeg(x, y + size, x, y, 1);
  dt::EndGroup();
  return g;
}

void BM_ClearTwentyOutlines(benchmark::State& state) {
  FreshDocument();
  for (auto _ : state) {
    state.PauseTiming();
    dt::reference macro = 0;
    const dt::reference group = Drawing(macro);
    std::vector<dt::reference> outlines;
    for (int k = 0; k < 20; ++k) outlines.push_back(Square(k * 23.0 + 3, k * 21.0 + 5, 25));
    state.ResumeTiming();
    for (dt::reference outline : outlines) {
      dt::OpenMacro(macro);
      dt::ClearRegion(group, outline, dt::kClearInside);
      dt::EndObj();
    }
    state.PauseTiming();
    for (dt::reference outline : outlines) dt::DeleteGroup(outline);
    dt::DeleteGroup(group);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ClearTwentyOutlines)->Unit(benchmark::kMillisecond);

}  // namespace

