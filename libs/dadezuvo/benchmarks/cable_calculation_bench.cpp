// The cable calculation of one group on a plan of 10 boards with 30 groups of 50 objects each (15,000
// objects and their segments): classifying the group, walking its runs back to the board, assigning
// the cables and placing the lengths. Goal: under 200 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_settings.h"
#include "appbase/binding/host_binding.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/grouplines/cable_calculation.h"
#include "dadezuvo/grouplines/link_attrs.h"
#include "host/inspect.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "platform/host_executable.h"
#include "platform/paths.h"

namespace {

constexpr int kBenchBoards = 10;
constexpr int kBenchGroups = 30;
constexpr int kBenchObjects = 50;  // a box and 49 luminaires in a chain

// Objects and segments draw their ids from this one counter, so no two records of the plan share
// an id.
double g_benchId = 1;

// Draws a one-line macro around the point and writes its record with the next id. The id is not
// returned: the caller reads it as g_benchId - 1, and must do so before anything else takes an id.
dt::reference BenchObject(double x, double y, double kind) {
  dt::Macro(0);
  dt::LineSeg(x - 50, y - 50, x + 50, y + 50, 1);
  const dt::reference object = dt::EndObj();
  dadezuvo::WriteObjectRecord(object, {g_benchId++, kind, 1, 1, 1, 0});
  return object;
}

// A run from `from` to `to`: one segment with its links, as the route building leaves them.
void BenchLink(dt::reference from, double fromId, double x1, double y1, dt::reference to, double toId, double x2, double y2,
               bool branching) {
  using namespace dadezuvo;
  // The link is written from both sides: the segment stores the ids of its two ends, and each end
  // stores the id of the segment. A walk can therefore go from a luminaire back to the board as
  // well as outwards.
  const dt::reference s = dt::LineSeg(x1, y1, x2, y2, 2);
  const double id = g_benchId++;
  WriteObjectRecord(s, {id, 1.001, 0, 0, 0, 0});
  WriteAttrRow(from, attrtype::kEndLinks, {id, x1, y1}, branching);
  WriteAttrRow(s, attrtype::kStartLinks, {fromId, x1, y1}, false);
  WriteAttrRow(s, attrtype::kEndLinks, {toId, x2, y2}, false);
  WriteAttrRow(to, attrtype::kStartLinks, {id, x2, y2}, true);
}

// The board and group that the calculation is run on.
struct CBenchPlan {
  dt::reference board = 0, group = 0;
};

// Builds the whole plan but returns only its first board and group; the other 299 groups are there
// as the mass of objects the calculation has to cope with.
CBenchPlan BuildPlan() {
  CBenchPlan first;
  for (int b = 0; b < kBenchBoards; ++b) {
    const double by = b * 100000.0;
    const dt::reference board = BenchObject(0, by, 4.0);
    const double boardId = g_benchId - 1;
    for (int g = 0; g < kBenchGroups; ++g) {
      // Groups lie 2,000 apart and boards 100,000, so the last group of a board, at 58,000, stays
      // clear of the next board.
      const double gy = by + g * 2000.0;
      dt::NewGroup(0);
      // The group starts empty. The box and the luminaires are added one by one, while the board
      // and the segments stay outside it.
      const dt::reference group = dt::EndGroup();
      dt::reference previous = BenchObject(1000, gy, 2.001);
      double previousId = g_benchId - 1;
      dt::AddObjGroup(group, previous);
      BenchLink(board, boardId, 0, by, previous, previousId, 1000, gy, true);
      // Starts at 1 because the box is already the first of the 50 objects. Luminaire 1 stands at
      // x = 2000 and is linked from the box at x = 1000; each later one is linked from the
      // luminaire before it.
      for (int i = 1; i < kBenchObjects; ++i) {
        const dt::reference lamp = BenchObject(1000 + 1000.0 * i, gy, 3.001);
        const double lampId = g_benchId - 1;
        BenchLink(previous, previousId, 1000 + 1000.0 * (i - 1), gy, lamp, lampId, 1000 + 1000.0 * i, gy, i == 1);
        dt::AddObjGroup(group, lamp);
        previous = lamp;
        previousId = lampId;
      }
      if (b == 0 && g == 0) first = {board, group};
    }
  }
  return first;
}

void CableCalculation(benchmark::State& state) {
  // Must come before the attach below, since opening the sheet releases the host bindings.
  OpenBenchSheet();
  if (!appbase::AttachActiveDocument()) {
    state.SkipWithError("no host");
    return;
  }
  dadezuvo::App().settings.latPath = std::string(DADEZUVO_DATA) + "/Sys/dovozoze.lat";
  // Built once ahead of the loop, so drawing the plan is not part of the measured time.
  const CBenchPlan plan = BuildPlan();
  dadezuvo::CGroupCables cables;
  dadezuvo::CableRow row;
  row[dadezuvo::cablecol::kMark] = "ВВГ 3х1,5";
  row[dadezuvo::cablecol::kCheck] = "1";
  row[dadezuvo::cablecol::kOrigin] = "1";
  row[dadezuvo::cablecol::kMainCores] = "3";
  row[dadezuvo::cablecol::kExtraCores] = "0";
  cables.rows = {row};
  std::string prefix = "гр.";
  dadezuvo::CCableCalcInput in;
  in.group = plan.group;
  in.board = plan.board;
  in.groupNumber = "1";
  // The input keeps pointers to the prefix and the cables, so both must live until the last round
  // is over.
  in.prefix = &prefix;
  in.cables = &cables;
  in.additional = 0.5;
  for (auto _ : state) {
    const auto result = dadezuvo::RunCableCalculation(in);
    if (result.status != dadezuvo::CableCalcStatus::Done) state.SkipWithError("not calculated");
    benchmark::DoNotOptimize(result.runs.size());
  }
  appbase::ReleaseHostBindings();
}
// The number of rounds is fixed at three instead of being found from the running time.
BENCHMARK(CableCalculation)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
