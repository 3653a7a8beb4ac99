// Fitting the rectangles of 200 room contours (91 turn-and-measure steps each), and reading the rooms
// of a plan of 200 rooms among 5,000 other macro objects. Goal: under 100 ms together.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

#include "binding/host_binding.h"
#include "host/inspect.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "platform/host_executable.h"
#include "platform/paths.h"
#include "rooms/room_records.h"
#include "rooms/room_rectangle.h"
#include "rooms/vore_room_param.h"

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
  host::inspect::Reset();
  const char* root = std::getenv("DRAFTON_ROOT");
  platform::SetHostExecutablePath(std::string(root ? root : DRAFTON_ROOT_DEFAULT) + "/bin/drafton");
  platform::SetFolder(3, std::filesystem::temp_directory_path().string());
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSheetStandard;
  r.sheet.styleNumber = 1;
  r.sheet.format.standard = {3, 1, 1};
  dt::CreateDocument(r);
  appbase::ReleaseHostBindings();
  if (!appbase::AttachActiveDocument()) {
    state.SkipWithError("no host");
    return;
  }
  for (int i = 0; i < kRooms + kOtherMacros; ++i) {
    dt::Macro(0);
    dt::LineSeg(i, 0, i + 1, 0, 1);
    const dt::reference macro = dt::EndObj();
    if (i % 26 != 0 || i / 26 >= kRooms) continue;
    dadezuvo::CVoreRoomParam block;
    block.roomKey = kRooms - i / 26;
    block.height = 3;
    block.WriteToMacroDoc(macro, dadezuvo::kRoomCommand, "Plandir\\Roda.dtw", "Помещение", true, false, false);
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
