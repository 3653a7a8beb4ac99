// Loading a cable catalogue of 15,000 lines into the cable tables with the de-duplication of cable kinds,
// as the library settings do when the cable library changes. Goal: under 150 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "dadezuvo/cables/cable_catalogue.h"
#include "dadezuvo/cables/cable_tables.h"
#include "platform/codepage.h"
#include "dadezuvo/settings/cfg_dovozoze.h"

namespace {

constexpr int kLines = 15000;

// Builds one catalogue line of quoted fields parted by blanks. Columns without a value of their
// own get a filler that suits their type: a dash for 'S', otherwise 0.
std::string Line(int i) {
  const char* sections[] = {"1.5", "2.5", "4", "6", "10", "16", "25", "35", "50", "70", "95", "120"};
  std::string row;
  for (int c = 0; c < dadezuvo::kCableColumns; ++c) {
    std::string v = dadezuvo::kCableRecordTypes[c] == 'S' ? "-" : "0";
    if (c == 8) v = "Кабель " + std::to_string(i);
    // Kind, material, insulation, cores and section depend only on i % 12 and i % 5, so they
    // repeat every 60 lines. The 15,000 lines thus hold 60 different combinations, 250 times each,
    // which gives the de-duplication its work.
    if (c == dadezuvo::kCableKindColumn) v = i % 2 ? "Кабель" : "Провод";
    if (c == dadezuvo::kCableMaterialColumn) v = i % 3 ? "Медь" : "Алюминий";
    if (c == dadezuvo::kCableInsulationColumn) v = i % 5 ? "ПВХ" : "Резина";
    if (c == dadezuvo::kCableCoresColumn) v = std::to_string(1 + i % 5);
    if (c == dadezuvo::kCableSectionColumn) v = sections[i % 12];
    if (c == dadezuvo::kCableTemperatureColumn) v = "70";
    row += (c ? " \"" : "\"") + v + "\"";
  }
  return row + "\r\n";
}

void LoadCableCatalogue(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() / ("dadezuvo-cable-bench-" + std::to_string(::getpid()) + ".qvb");
  {
    std::string text = "[DATA_1]\r\nTYPES=" + std::string(dadezuvo::kCableRecordTypes) + "\r\n";
    for (int i = 0; i < kLines; ++i) text += Line(i);
    text += "[END]\r\n";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // first read.
    std::ofstream(path, std::ios::binary) << platform::ToCp1251(text);
  }
  dadezuvo::CCfgDovozoze settings;
  dadezuvo::CCableTables tables(settings);
  for (auto _ : state) {
    // The tables live through all rounds; without clearing, a later round would start with the
    // kinds of the one before.
    tables.ClearCatalogue();
    dadezuvo::ReadCableDatabase(tables, path.string());
    tables.BuildSheathList();
    benchmark::DoNotOptimize(tables.catalogueKinds.size());
  }
  std::filesystem::remove(path);
}

BENCHMARK(LoadCableCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
