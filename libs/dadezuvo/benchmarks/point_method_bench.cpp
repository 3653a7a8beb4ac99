// The point method alone over one room: 50 x 50 points on each of the six surfaces and 100
// luminaires, about 10^6 terms. Goal: under 150 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "pointcalc/point_method.h"
#include "pointcalc/sphere_matrix.h"

namespace {

constexpr int kSide = 10;  // 10 x 10 luminaires
constexpr int kPoints = 50;

void PointMethodOneRoom(benchmark::State& state) {
  dadezuvo::CLampTypeData lamp;
  lamp.mountingHeight = 2800;
  lamp.curveType = "Д";
  lamp.transverse = {200, 190, 170, 140, 100, 60, 20};
  lamp.lampFlux = 1200;
  lamp.lampCount = 2;
  lamp.efficiency = {0.7f, 0.5f, 0.0f};
  const std::vector<dadezuvo::UseFactorRow> rows = {{"Д", 0.7, 0.5, 0.3, 1.0, 0.6}, {"Д", 0, 0, 0, 1.0, 0.4}};

  dadezuvo::PointMethodInput input;
  input.room = {20000, 15000, 3200, 800, 1.5, {0.7, 0.5, 0.3}};
  input.counts = {kPoints, kPoints, kPoints};
  input.walls = input.ceiling = true;
  input.halfSphere = {0.925, 0.995, 0.947, 0.863, 0.77, 0.655, 0.486};
  input.fullSphere = {0.673, 0.724, 0.689, 0.63, 0.56, 0.477, 0.355};
  input.useFactors = &rows;
  for (int i = 0; i < kSide; ++i)
    for (int j = 0; j < kSide; ++j)
      input.lamps.push_back({"1", 0, 1000 + i * 2000.0, 750 + j * 1500.0, &lamp});
  for (auto _ : state) benchmark::DoNotOptimize(dadezuvo::RunPointMethod(input));
}

}  // namespace

BENCHMARK(PointMethodOneRoom)->Unit(benchmark::kMillisecond);
