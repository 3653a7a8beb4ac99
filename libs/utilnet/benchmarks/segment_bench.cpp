// The library item under both ends of each of 2,000 stored segments (goal under 50 ms for all), and one
// cursor step of command 2 with a segment of 20 pieces (goal under 1 ms).
#include <benchmark/benchmark.h>

#include "hostapi/documents.h"
#include "hostapi/object_picking.h"
#include "hostapi/records.h"
#include "utilnet/items/segment.h"
#include "bench_support.h"

namespace {

void BM_FindItemAtBothEnds(benchmark::State& state) {
  utilnet::bench::NewA3Sheet();
  std::vector<utilnet::coord> ends;
  for (int i = 0; i < 2000; ++i) {
    // A grid of short pipes, each end 100 mm from the next pipe's.
    const double x = (i % 50) * 400.0, y = (i / 50) * 300.0;
    utilnet::CSegment s(0);
    s.segPar.diameter = 20;
    s.segPar.pieces = {utilnet::bench::Piece({x, y}, {x + 300, y})};
    s.segPar.RecomputeJoints();
    s.CreateMacro(false);
    ends.push_back({x, y});
    ends.push_back({x + 300, y});
  }
  utilnet::CSegment probe(0);
  // As a rebuild or the host's tools on a selection look: with the host's pick index open.
  dt::BeginPickIndex();
  for (auto _ : state) {
    int found = 0;
    for (const auto& p : ends) {
      dt::reference object = 0;
      found += probe.FindItemAt(object, p, -1) != -1 ? 1 : 0;
    }
    benchmark::DoNotOptimize(found);
  }
  dt::EndPickIndex();
}
BENCHMARK(BM_FindItemAtBothEnds)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CursorStepOfTwentyPieces(benchmark::State& state) {
  utilnet::bench::NewA3Sheet();
  utilnet::CSegment s(0);
  s.segPar.displayName = "57х3,5";
  for (int i = 0; i < 20; ++i) {
    s.segPar.pieces.push_back(utilnet::bench::Piece({i * 100.0, (i % 2) * 100.0}, {(i + 1) * 100.0, ((i + 1) % 2) * 100.0}));
  }
  s.segPar.RecomputeJoints();
  s.current.start = s.segPar.pieces.back().end;
  s.current.end = s.current.start;
  s.phantom.kind = dt::kPhantomGroupOnly;
  double x = 2100, y = 50;
  for (auto _ : state) {
    x += 0.001;
    benchmark::DoNotOptimize(s.OnCursor(x, y, 1));
  }
}
BENCHMARK(BM_CursorStepOfTwentyPieces)->Unit(benchmark::kMicrosecond);

}  // namespace
