// The wall-network rebuild over generated plans, through the host as the library reaches it:
// - a grid of two-layer walls (300), with 60 columns at its nodes, 200 openings in its walls and 100
//   stairs of 20 steps in its bays (goal: under 1 s for the whole rebuild, walls and stairs);
// - 1200 walls, columns, windows and doors each, whose contour ids need ranges past 1000;
// - a grid of about 1000 and 4000 walls alone: the meetings are looked for among a wall's neighbours
//   (goal: linear, 4000 walls rebuilt under 2 s).
#include <benchmark/benchmark.h>

#include "roda/frame/entry.h"
#include "roda/frame/vore_app.h"
#include "roda/base/ids.h"
#include "appbase/binding/host_binding.h"
#include "roda/browser/browser.h"
#include "roda/columns/pole.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "roda/rebuild/wall_network.h"
#include "roda/stairs/ladder.h"
#include "roda/walls/wall.h"
#include "new_sheet.h"

namespace {

using namespace roda;

constexpr double kBay = 3000;

bool OpenPlan() {
  if (!bench::OpenNewSheet()) return false;
  GetVoreApp().context.settings.rebuildAfterPlacing = 0;
  CBrowser& browser = GetVoreApp().context.Styles();
  CWallStyle wall;
  wall.layers = {CWallLayer{1, 120, 20, 45}, CWallLayer{9, 250, 20, 135}};
  browser.wallStyles.documentStyles.Set("Plan", wall);
  CPoleStyle column;
  column.hatch = 6;
  column.depth = column.width = 500;
  browser.columnStyles.documentStyles.Set("Plan", column);
  CLadderStyle stair;
  stair.stepCount = 20;
  stair.rise = 3000;
  stair.run = 6000;
  stair.width = 1200;
  browser.stairStyles.documentStyles.Set("Plan", stair);
  return true;
}

void PlaceWall(double x1, double y1, double x2, double y2) {
  CWall w(GetVoreApp().context);
  w.Wall().styleName = "Plan";
  w.Wall().baseOffset = 0.5;
  w.SetPosition(x1, y1);
  w.SetEnd(x2, y2);
  w.Draw(false, false, 0);
  w.StoreParams(0);
}

void PlaceColumn(double x, double y) {
  CPole p(GetVoreApp().context);
  p.Pole().styleName = "Plan";
  p.Pole().anchor = 5;
  p.SetPosition(x, y);
  p.Draw(false, false, 0);
  p.StoreParams(0);
}

// An opening's object as its element stores it: a macro with the record's block.
template <class Record>
void PlaceOpening(Record record, int command, double x, double y, double angle) {
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  const auto params = host->NewParamStruct(dt::automation::param::kUserParams);
  params->Init();
  record.ReadParams(doc, *params, CElementData::kDeclare, false, 0);
  params->SetProperty(3, std::int32_t{command});
  record.x = x, record.y = y, record.angle = angle;
  record.depth = 370;
  doc->BeginGroup(1);
  doc->BeginMacro(0);
  doc->DrawLine(0, 0, record.width, 0, 1);
  const dt::reference macro = doc->EndText();
  record.WriteParams(doc, *params, macro, true, 0);
  doc->FixGroup(doc->EndGroup());
}

// Walls of one bay between the nodes of a grid, a column at every other node up to `columnCount`, a
// window and a door in the horizontal walls up to `openings`.
void BuildGrid(int rows, int columns, int columnCount, int openings) {
  int placedOpenings = 0, placedColumns = 0, node = 0;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c, ++node) {
      const double x = c * kBay, y = r * kBay;
      if (c + 1 < columns) PlaceWall(x, y, x + kBay, y);
      if (r + 1 < rows) PlaceWall(x, y, x, y + kBay);
      if (placedColumns < columnCount && node % 2 == 0) {
        PlaceColumn(x, y);
        ++placedColumns;
      }
      if (placedOpenings + 2 <= openings && c + 1 < columns) {
        PlaceOpening(CSlotData{}, kCmdWindow, x + 600, y - 185, 0);
        PlaceOpening(CDoorData{}, kCmdDoor, x + 1900, y - 185, 0);
        placedOpenings += 2;
      }
    }
  }
}

// Stairs in the bays, in turn in each of the four views.
void PlaceStairs(int count) {
  for (int i = 0; i < count; ++i) {
    CLadder stair(GetVoreApp().context);
    stair.Ladder().styleName = "Plan";
    stair.Ladder().view = i % 4;
    stair.SetPosition(kBay * (i % 14) + 500, kBay * (i / 14) + 500);
    stair.Draw(false, false, 0);
    stair.StoreParams(0);
  }
}

void Finish() {
  GetVoreApp().Reset();
  appbase::ReleaseHostBindings();
}

void BM_RebuildGridPlan(benchmark::State& state) {
  if (!OpenPlan()) {
    state.SkipWithError("no host");
    return;
  }
  // 11 x 15 nodes: 11 * 14 + 10 * 15 = 304 walls.
  BuildGrid(11, 15, 60, 200);
  PlaceStairs(100);
  CBrowser& browser = GetVoreApp().context.Styles();
  for (auto _ : state) {
    browser.RebuildWalls(-1, -1, -1, -1, -1);
    browser.RebuildStairs(-1, -1);
  }
  const WallNetwork& net = browser.Network();
  state.counters["walls"] = static_cast<double>(net.walls.size());
  state.counters["columns"] = static_cast<double>(net.columns.size());
  state.counters["openings"] = static_cast<double>(net.windows.size() + net.doors.size());
  state.counters["stairs"] = static_cast<double>(browser.stairs.size());
  Finish();
}
BENCHMARK(BM_RebuildGridPlan)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_RebuildThousandsOfEach(benchmark::State& state) {
  if (!OpenPlan()) {
    state.SkipWithError("no host");
    return;
  }
  // 1200 walls in rows, each with a column, a window and a door.
  for (int i = 0; i < 1200; ++i) {
    const double x = (i % 50) * kBay, y = (i / 50) * kBay * 2;
    PlaceWall(x, y, x + kBay, y);
    PlaceColumn(x, y);
    PlaceOpening(CSlotData{}, kCmdWindow, x + 600, y - 185, 0);
    PlaceOpening(CDoorData{}, kCmdDoor, x + 1900, y - 185, 0);
  }
  CBrowser& browser = GetVoreApp().context.Styles();
  for (auto _ : state) browser.RebuildWalls(-1, -1, -1, -1, -1);
  const WallNetwork& net = browser.Network();
  state.counters["elements"] =
      static_cast<double>(net.walls.size() + net.columns.size() + net.windows.size() + net.doors.size());
  state.counters["firstWallId"] = net.ids.wall;
  state.counters["objects"] = static_cast<double>(host::inspect::ActiveDocument()->objects.size());
  Finish();
}
BENCHMARK(BM_RebuildThousandsOfEach)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

void BM_RebuildWallGrid(benchmark::State& state) {
  if (!OpenPlan()) {
    state.SkipWithError("no host");
    return;
  }
  const int n = static_cast<int>(state.range(0));  // n x n nodes: 2n(n - 1) walls
  BuildGrid(n, n, 0, 0);
  CBrowser& browser = GetVoreApp().context.Styles();
  for (auto _ : state) browser.RebuildWalls(-1, -1, -1, -1, -1);
  state.counters["walls"] = static_cast<double>(browser.Network().walls.size());
  Finish();
}
BENCHMARK(BM_RebuildWallGrid)->Arg(23)->Arg(45)->Unit(benchmark::kMillisecond)->Iterations(1);
