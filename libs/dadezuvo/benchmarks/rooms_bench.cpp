// Fitting the rectangles of 200 room contours (91 turn-and-measure steps each), and reading the rooms
// of a plan of 200 rooms (each with its fill) among 5,000 other macro objects, contours found and
// measured. Goal: under 100 ms together.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

#include "bench_settings.h"
#include "appbase/binding/host_binding.h"
#include "host/inspect.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "platform/host_executable.h"
#include "platform/paths.h"
#include "dadezuvo/rooms/room_records.h"
#include "dadezuvo/rooms/room_rectangle.h"
#include "dadezuvo/rooms/vore_room_param.h"

namespace {

constexpr int kRooms = 200;
constexpr int kOtherMacros = 5000;

void FitRectangles(benchmark::State& state) {
  std::vector<dadezuvo::PointContour> rooms;
  for (int i = 0; i < kRooms; ++i) {
    const double a = (i % 90) * std::numbers::pi / 180, l = 4000 + 10 * i, w = 3000;
    rooms.push_back(dadezuvo::PointContour({{0, 0},
                                            {l * std::cos(a), l * std::sin(a)},
                                            {l * std::cos(a) - w * std::sin(a), l * std::sin(a) + w * std::cos(a)},
                                            {-w * std::sin(a), w * std::cos(a)}}));
  }
  for (auto _ : state) {
    for (auto& room : rooms) benchmark::DoNotOptimize(dadezuvo::FitRoomRectangle(room));
  }
}
BENCHMARK(FitRectangles)->Unit(benchmark::kMillisecond);

void ReadRooms(benchmark::State& state) {
  OpenBenchSheet();
  if (!appbase::AttachActiveDocument()) {
    state.SkipWithError("no host");
    return;
  }
  // Every room as the building-plan library draws it: its fill, and the room macro at its centre; the
  // other macros stand below the rooms.
  for (int i = 0; i < kRooms + kOtherMacros; ++i) {
    const bool room = i % 26 == 0 && i / 26 < kRooms;
    const double x = (i / 26 % 20) * 7000.0, y = (i / 26 / 20) * 5000.0;
    if (room) {
      dt::Hatch(0, 45, 250, 0, x, y);
      dt::LineSeg(x, y, x + 6000, y, 1);
      dt::LineSeg(x + 6000, y, x + 6000, y + 4000, 1);
      dt::LineSeg(x + 6000, y + 4000, x, y + 4000, 1);
      dt::LineSeg(x, y + 4000, x, y, 1);
      dt::EndObj();
    }
    dt::Macro(0);
    if (room) {
      dt::LineSeg(x + 2900, y + 2000, x + 3100, y + 2000, 1);
    } else {
      dt::LineSeg(i, -1000, i + 1, -1000, 1);
    }
    const dt::reference macro = dt::EndObj();
    if (!room) continue;
    dadezuvo::CVoreRoomParam block;
    block.roomKey = kRooms - i / 26;
    block.height = 3;
    block.WriteToMacroDoc(macro, dadezuvo::kRoomCommand, "Plandir\\Roda.dtw", "Помещение", true, false, false);
    dt::RecordMacroPlacement(macro, x + 3000, y + 2000, 0);
  }
  for (auto _ : state) {
    const auto rooms = dadezuvo::ReadVoreRooms({});
    if (rooms.size() != kRooms) state.SkipWithError("rooms missing");
    benchmark::DoNotOptimize(rooms);
  }
  appbase::ReleaseHostBindings();
}
BENCHMARK(ReadRooms)->Unit(benchmark::kMillisecond);

}  // namespace
