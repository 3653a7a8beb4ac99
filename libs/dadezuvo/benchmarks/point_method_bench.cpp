// The point method alone over one room: 50 x 50 points on each of the six surfaces and 100
// luminaires, about 10^6 terms. Goal: under 150 ms. The relief of its working surface with five
// isolux levels, built and cut in the host: goal under 100 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_settings.h"
#include "appbase/binding/host_binding.h"
#include "host/inspect.h"
#include "hostapi/documents.h"
#include "platform/host_executable.h"
#include "platform/paths.h"
#include "dadezuvo/pointcalc/relief_builder.h"

#include "dadezuvo/pointcalc/point_method.h"
#include "dadezuvo/pointcalc/sphere_matrix.h"

namespace {

constexpr int kSide = 10;  // 10 x 10 luminaires
constexpr int kPoints = 50;

// The input points at the lamp and rows members of the same object. A copied room would still
// point into the one it was copied from, so use it in place.
struct BenchRoom {
  dadezuvo::CLampTypeData lamp;
  std::vector<dadezuvo::UseFactorRow> rows = {{"Д", 0.7, 0.5, 0.3, 1.0, 0.6}, {"Д", 0, 0, 0, 1.0, 0.4}};
  dadezuvo::PointMethodInput input;
  BenchRoom();
};

BenchRoom::BenchRoom() {
  lamp.mountingHeight = 2800;
  lamp.curveType = "Д";
  lamp.transverse = {200, 190, 170, 140, 100, 60, 20};
  lamp.lampFlux = 1200;
  lamp.lampCount = 2;
  lamp.efficiency = {0.7f, 0.5f, 0.0f};
  input.room = {20000, 15000, 3200, 800, 1.5, {0.7, 0.5, 0.3}};
  input.counts = {kPoints, kPoints, kPoints};
  input.walls = input.ceiling = true;
  const double half[] = {0.925, 0.995, 0.947, 0.863, 0.77, 0.655, 0.486};
  const double full[] = {0.673, 0.724, 0.689, 0.63, 0.56, 0.477, 0.355};
  // Only the diagonals are filled here; both value lists must have at least kSphereTerms entries.
  for (std::size_t k = 0; k < dadezuvo::kSphereTerms; ++k) {
    input.halfSphere[k][k] = half[k];
    input.fullSphere[k][k] = full[k];
  }
  input.useFactors = &rows;
  // The luminaires stand half a step off the walls: 1000 to 19000 along the 20000 side and 750 to
  // 14250 along the 15000 side.
  for (int i = 0; i < kSide; ++i)
    for (int j = 0; j < kSide; ++j)
      input.lamps.push_back({"1", 0, 1000 + i * 2000.0, 750 + j * 1500.0, &lamp});
}

// The room is built once outside the loop, so only the calculation is timed.
void PointMethodOneRoom(benchmark::State& state) {
  const BenchRoom room;
  for (auto _ : state) benchmark::DoNotOptimize(dadezuvo::RunPointMethod(room.input));
}

void ReliefOfOneSurface(benchmark::State& state) {
  BenchRoom room;
  // The relief needs the working surface alone, so the walls and the ceiling are switched off for
  // this untimed calculation.
  room.input.walls = room.input.ceiling = false;
  const dadezuvo::PointMethodResult result = dadezuvo::RunPointMethod(room.input);
  OpenBenchSheet();
  // Binds only after the sheet is open, because opening it drops earlier bindings.
  if (!appbase::BindHost()) {
    state.SkipWithError("no host");
    return;
  }
  dadezuvo::ReliefInput input;
  // The relief input points into the result, which must therefore outlive the loop.
  input.values = &result.surfaces[dadezuvo::surface::kWork];
  input.axes = &result.axes;
  input.hw = room.input.room.hw;
  input.b = room.input.room.b;
  input.params.nScale1 = 1;
  input.params.nCountRow = 5;
  for (auto _ : state) {
    // Each round has its own builder and closes it within the loop, so the closing is timed too
    // and no builder stays open into the next round.
    dadezuvo::CReliefBuilder builder("");
    const dadezuvo::ReliefOutcome outcome = dadezuvo::BuildSurfaceRelief(builder, input);
    // A row count of 5 must come back as six levels; any other number means the relief was not
    // built as expected.
    if (outcome.levels.size() != 6) state.SkipWithError("levels missing");
    builder.Close();
  }
  appbase::ReleaseHostBindings();
}

}  // namespace

BENCHMARK(PointMethodOneRoom)->Unit(benchmark::kMillisecond);
BENCHMARK(ReliefOfOneSurface)->Unit(benchmark::kMillisecond);
