// Laying out and drawing a large tube plate: nominal bore 2200 (boundary 2176 mm), tubes of 19 mm at
// pitch 25, several thousand holes.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "platform/paths.h"
#include "sheetgrid/plate/sheetgrid.h"

namespace {

std::string Folder() {
  const char* root = std::getenv("DRAFTON_ROOT");
  return platform::JoinPath(root ? root : DRAFTON_ROOT_DEFAULT, "libs/Sheetgrid");
}

void NewFragment() {
  host::inspect::Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  dt::CreateDocument(r);
}

std::unique_ptr<sheetgrid::TSheetgrid> LargePlate() {
  auto plate = std::make_unique<sheetgrid::TSheetgrid>(Folder());
  plate->DyText = "2200";
  plate->TubeDiameterText = "19";
  plate->TubeLengthText = "6000";
  plate->AngleText = "60";
  plate->ReadBoundaryTable();
  plate->ReadPitchTable();
  plate->Block.Triangular = 1;
  plate->Block.AskPlace = 0;
  plate->Block.Placed = 1;
  plate->Block.PlaceX = 500;
  plate->Block.PlaceY = 400;
  return plate;
}

// One drawing into an empty document.
void LayOutAndDraw(benchmark::State& state) {
  int holes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    NewFragment();
    auto plate = LargePlate();
    state.ResumeTiming();
    plate->DrawPlate();
    holes = plate->Block.HolesLaidOut;
  }
  state.counters["holes"] = holes;
}
BENCHMARK(LayOutAndDraw)->Unit(benchmark::kMillisecond);

// A drawing that replaces the plate drawn before it.
void Redraw(benchmark::State& state) {
  NewFragment();
  auto plate = LargePlate();
  plate->DrawPlate();
  for (auto _ : state) plate->DrawPlate();
  state.counters["holes"] = plate->Block.HolesLaidOut;
}
BENCHMARK(Redraw)->Unit(benchmark::kMillisecond);

}  // namespace
