// Load and save of a radial-fan list file of 5000 records of 43 columns (goal: under 50 ms each).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "vediruvavor_editor/data/field_list.h"

namespace {

// Column 0 holds a text and the others numbers that differ from cell to cell: row 1, column 2
// gives 1 * 43 + 2 = 45.
vedit::TFieldListV FanTable() {
  vedit::TFieldListV t;
  t.Init(43, {"0", "7", "15", "42"}, true);
  for (int r = 0; r < 5000; ++r)
    for (int c = 0; c < 43; ++c) {
      // SetValue gets a copy, so the loop counter can't be changed by the call.
      int row = r;
      t.SetValue(c == 0 ? "ВР 80-75 №" + std::to_string(r) : std::to_string(r * 43 + c), c, row);
    }
  return t;
}

std::string Path() { return (std::filesystem::temp_directory_path() / ("vedit_bench-" + std::to_string(::getpid()) + ".l15")).string(); }

void BM_SaveFanList(benchmark::State& state) {
  // Built before the loop, so only saving is timed.
  const vedit::TFieldListV t = FanTable();
  for (auto _ : state) benchmark::DoNotOptimize(t.SaveToFile(Path(), "/* header */", true));
}
BENCHMARK(BM_SaveFanList)->Unit(benchmark::kMillisecond);

void BM_LoadFanList(benchmark::State& state) {
  // Writes its own file, so this benchmark also runs when it is selected alone.
  FanTable().SaveToFile(Path(), "/* header */", true);
  vedit::TFieldListV t;
  for (auto _ : state) benchmark::DoNotOptimize(t.LoadFromFile(Path()));
  std::filesystem::remove(Path());
}
BENCHMARK(BM_LoadFanList)->Unit(benchmark::kMillisecond);

}  // namespace
