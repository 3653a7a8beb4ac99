// The room dialog's collection and refresh over 300 rooms, each in its own colour fill, through the
// host as the library reaches it: every room read and measured, then every one redrawn (a refresh
// after a scale change). Goal: under 300 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "roda/frame/entry.h"
#include "roda/frame/vore_app.h"
#include "appbase/binding/host_binding.h"
#include "host/inspect.h"
#include "roda/rooms/room.h"
#include "new_sheet.h"

namespace {

using namespace roda;

constexpr int kRoomColumns = 20, kRoomRows = 15;
constexpr double kRoomSide = 3000;

bool OpenRoomPlan() {
  if (!bench::OpenNewSheet()) return false;
  auto& doc = *appbase::GetDocument2D();
  CRoom room(GetVoreApp().context);
  for (int i = 0; i < kRoomColumns; ++i) {
    for (int j = 0; j < kRoomRows; ++j) {
      const double x = i * kRoomSide, y = j * kRoomSide;
      doc.BeginColourFill(0x00FF00 + i * 16 + j);
      doc.DrawLine(x, y, x + kRoomSide, y, 1);
      doc.DrawLine(x + kRoomSide, y, x + kRoomSide, y + kRoomSide, 1);
      doc.DrawLine(x + kRoomSide, y + kRoomSide, x, y + kRoomSide, 1);
      doc.DrawLine(x, y + kRoomSide, x, y, 1);
      doc.EndText();
      CRoomData record;
      record.x = x + kRoomSide / 2;
      record.y = y + kRoomSide / 2;
      record.number = std::to_string(i * kRoomRows + j + 1);
      record.roomName = "Кабинет";
      record.roomKey = i * kRoomRows + j + 1;
      room.Redraw(record);
    }
  }
  return true;
}

void BM_CollectAndRefreshRooms(benchmark::State& state) {
  if (!OpenRoomPlan()) {
    state.SkipWithError("no host");
    return;
  }
  CRoom room(GetVoreApp().context);
  for (auto _ : state) {
    room.CollectRooms();
    for (CRoomData& r : room.rooms) room.Redraw(r);
    benchmark::DoNotOptimize(room.rooms.size());
  }
  if (room.rooms.size() != kRoomColumns * kRoomRows) state.SkipWithError("rooms were lost");
  state.counters["rooms"] = static_cast<double>(room.rooms.size());
  GetVoreApp().Reset();
  appbase::ReleaseHostBindings();
}
BENCHMARK(BM_CollectAndRefreshRooms)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
