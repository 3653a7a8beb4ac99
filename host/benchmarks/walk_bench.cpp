// Walking a large document with an iterator and querying every object, as a library that lists or
// measures a drawing does.
#include <benchmark/benchmark.h>

#include "fresh_fragment.h"
#include "hostapi/api2d.h"

namespace {

// A fragment of `count` segments, fresh for each size.
void BuildDocument(int count) {
  host::bench::OpenFreshFragment();
  for (int i = 0; i < count; ++i) dt::LineSeg(i, 0, i, 10, dt::kStyleMain);
}

// The walk alone, as a library steps a document's iterator. Goal: 100,000 objects under 2 ms.
void BM_Walk(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  BuildDocument(count);
  for (auto _ : state) {
    const dt::reference it = dt::CreateIterator(dt::ALL_OBJ, 0);
    int seen = 0;
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
      ++seen;
    dt::DeleteIterator(it);
    if (seen != count) state.SkipWithError("the walk missed objects");
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Walk)->Arg(16000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_WalkAndQuery(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  BuildDocument(count);
  for (auto _ : state) {
    const dt::reference it = dt::CreateIterator(dt::ALL_OBJ, 0);
    double sum = 0;
    int seen = 0;
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject)) {
      dt::LineSegParam seg;
      if (dt::ObjectType(o) == dt::LINESEG_OBJ && dt::GetObjParam(o, &seg, sizeof seg, 0) == dt::LINESEG_OBJ) {
        sum += seg.y2 - seg.y1;
      }
      ++seen;
    }
    dt::DeleteIterator(it);
    if (seen != count) state.SkipWithError("the walk missed objects");
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WalkAndQuery)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
