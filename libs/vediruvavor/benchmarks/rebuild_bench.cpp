// Rebuilding a round tee from a stored record (a changed view plane): the geometry is turned
// through up to 9 x 4 x 4 x 2 forms, three times over when the record's own anchor does not
// reproduce it. Goal: under 2 ms for a tee that needs every try.
#include <benchmark/benchmark.h>

#include "vediruvavor/elements/tees.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "bench_sheet.h"

namespace {

void RebuildSheet() { vent::bench::NewSheet(); }

// A vertical round tee with an inclined branch, as stored.
vent::CElemData StoredTee() {
  vent::CThreeCir t;
  t.data.conn1.width = 400, t.data.conn2.width = 200, t.data.conn3.width = 400;
  t.data.length = 600, t.data.dimension2 = 350;
  t.data.axis = 1, t.data.orientation = 2, t.data.direction = 1, t.data.anchor = 1;
  t.data.x = 1000, t.data.y = 500, t.data.angle = 30;
  t.UpdateGeometry(-1);
  return t.data;
}

void RebuildingATeeThatMatchesAtOnce(benchmark::State& state) {
  RebuildSheet();
  const vent::CElemData stored = StoredTee();
  for (auto _ : state) {
    vent::CThreeCir t;
    vent::CElemData record = stored;
    benchmark::DoNotOptimize(t.RebuildFromRecord(0, record, false, -1));
  }
}
BENCHMARK(RebuildingATeeThatMatchesAtOnce)->Unit(benchmark::kMicrosecond);

void RebuildingATeeThroughEveryTry(benchmark::State& state) {
  RebuildSheet();
  vent::CElemData stored = StoredTee();
  stored.conn2.z += 50;  // no form reproduces it: all three searches run to their end
  for (auto _ : state) {
    vent::CThreeCir t;
    vent::CElemData record = stored;
    benchmark::DoNotOptimize(t.RebuildFromRecord(0, record, false, -1));
  }
}
BENCHMARK(RebuildingATeeThroughEveryTry)->Unit(benchmark::kMicrosecond);

}  // namespace
