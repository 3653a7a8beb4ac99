// Reading a bar catalogue of 2,000 rows and 500 row look-ups, as the bar pages and the specification do.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "zavizadu/catalogue/bar_catalogue.h"
#include "platform/codepage.h"

namespace {

// Writes the database into a folder named after the process id, so parallel runs do not collide,
// and returns a path to bars.lfr one level above; no file is created at that path.
std::string WriteCatalogue() {
  const auto folder = std::filesystem::temp_directory_path() / ("zavizadu-bench-" + std::to_string(::getpid())) / "bars";
  std::filesystem::create_directories(folder);
  std::string text = "[DATA_1]\nTYPES=SSSSSFFFSSSSFIIISI\n";
  const char* classes[] = {"А-I", "А-II", "А-III", "Вр-I"};
  for (int i = 0; i < 2000; ++i) {
    const std::string cls = classes[i % 4];
    // Class and diameter both follow from i % 40, so there are 40 distinct pairs, each in 50 rows.
    const int d = 3 + i % 40;
    text += "\"" + std::to_string(i) + "\" a b c d 1000 " + std::to_string(d) + " " + std::to_string(d) +
            " e f g h 0,617 1 0 0 \"" + cls + "\" " + std::to_string(d) + "\n";
  }
  text += "[END]\n";
  std::ofstream(folder / "bars.qvb", std::ios::binary) << platform::ToCp1251(text);
  return (folder.parent_path() / "bars.lfr").string();
}

void BM_ReadBarCatalogueAndFindRows(benchmark::State& state) {
  const std::string path = WriteCatalogue();
  const char* classes[] = {"А-I", "А-II", "А-III", "Вр-I"};
  for (auto _ : state) {
    // A new catalogue each pass, so the reading is timed along with the look-ups.
    zavizadu::CBarCatalogue bars;
    bars.SetLibraryPath(path);
    bars.Load();
    int found = 0;
    for (int i = 0; i < 500; ++i) {
      bars.AddCondition(classes[i % 4], zavizadu::CBarCatalogue::kFieldClass, true);
      // Only even i ask for a pair that was written: i = 2 gives А-III with 17, as in row 14,
      // while i = 1 gives А-II with 10, a diameter written only with Вр-I.
      bars.AddCondition(std::to_string(3 + (i * 7) % 40), zavizadu::CBarCatalogue::kFieldDiameter, false);
      found += bars.FindRow(0) >= 0 ? 1 : 0;
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_ReadBarCatalogueAndFindRows)->Unit(benchmark::kMillisecond);

}  // namespace
