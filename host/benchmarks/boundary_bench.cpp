// The boundary around a point in a drawing of N rooms (a grid of walls drawn as crossing lines, a door
// arc in each room), as the building plans' room dialog asks for each room. Goal: the time grows
// linearly with the drawing (a 400-room drawing no more than 12 times a 36-room one) and a boundary in
// 400 rooms takes under 20 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "geometry/contour.h"

namespace {

std::vector<geom::BoundaryCurve> Rooms(int side) {
  constexpr double kRoom = 4000;
  std::vector<geom::BoundaryCurve> curves;
  for (int i = 0; i <= side; ++i) {
    // Walls running past the outer corners, so that every line is cut by all that cross it.
    curves.push_back(geom::Segment{{-200, i * kRoom}, {side * kRoom + 200, i * kRoom}});
    curves.push_back(geom::Segment{{i * kRoom, -200}, {i * kRoom, side * kRoom + 200}});
  }
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j) curves.push_back(geom::Arc{{i * kRoom + 900, j * kRoom}, 800, 0, 90, 1});
  return curves;
}

void BM_BoundaryInRooms(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const std::vector<geom::BoundaryCurve> curves = Rooms(side);
  for (auto _ : state) benchmark::DoNotOptimize(geom::RegionAroundPoint(curves, {2000 + 4000.0 * (side / 2), 2500}));
  state.SetComplexityN(side * side);
}
BENCHMARK(BM_BoundaryInRooms)->Arg(6)->Arg(12)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
