// A lintel schedule of 30 groups of 4 lintels (two positions in each) drawn into a sheet through the
// automation object as the library reaches it: the table, the schemes and their leaders, the stored
// record. Goal under 100 ms.
#include <benchmark/benchmark.h>

#include "appbase/binding/host_binding.h"
#include "zavizadu/lintels/lintel_catalog.h"
#include "zavizadu/forms/commands/lintel_command.h"
#include "zavizadu/lintels/lintel_data.h"
#include "host/inspect.h"
#include "hostapi/automation.h"
#include "hostapi/documents.h"
#include "fresh_sheet.h"

namespace {

constexpr int kLintelBenchGroups = 30, kLintelBenchPerGroup = 4;

zavizadu::CLintelSchedule ThirtyGroups() {
  zavizadu::CLintelSchedule schedule;
  for (int p = 1; p <= 2 * kLintelBenchGroups; ++p) {
    zavizadu::CLintelPosition position;
    position.number = p;
    position.code = "КЖ#007#ПБ#" + std::to_string(p);
    schedule.positions.push_back(position);
  }
  for (int g = 0; g < kLintelBenchGroups; ++g) {
    zavizadu::CLintelGroup group;
    group.mark = "Пр-" + std::to_string(g + 1);
    group.specification = 0;
    for (int i = 0; i < kLintelBenchPerGroup; ++i) {
      zavizadu::CLintel l;
      l.position = 2 * g + 1 + i / 2;
      l.width = i < 2 ? 120 : 250;
      l.height = i < 2 ? 140 : 220;
      group.lintels.push_back(l);
    }
    schedule.groups.push_back(group);
  }
  return schedule;
}

void LintelSchedule(benchmark::State& state) {
  zavizadu::bench::FreshSheet();
  const auto& document = appbase::GetDocument2D();
  zavizadu::CLintelSchedule schedule = ThirtyGroups();
  zavizadu::CLintelCatalog catalog;
  for (auto _ : state) {
    const zavizadu::DrawnSchedule drawn = zavizadu::DrawLintelSchedule(document, schedule, catalog, 10);
    benchmark::DoNotOptimize(drawn.macro);
    state.PauseTiming();
    document->DeleteObject(drawn.group);
    state.ResumeTiming();
  }
  appbase::GetDocument2D().reset();
  appbase::GetDraftonObject().reset();
}
BENCHMARK(LintelSchedule)->Unit(benchmark::kMillisecond);

}  // namespace
