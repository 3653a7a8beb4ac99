// The readers on the tables a library meets: a catalogue section of 20,000 rows read with one filter,
// and a text table of 20,000 lines. Goal: under 50 ms each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "appbase/files/qvb_file.h"
#include "appbase/text/text_table.h"

namespace {

constexpr int kRows = 20000;

std::filesystem::path BenchFolder() {
  const auto folder = std::filesystem::temp_directory_path() / "appbase-bench";
  std::filesystem::create_directories(folder / "Lamps");
  return folder;
}

// Writes the database into the folder named like the library: the returned path ends in Lamps.lfr,
// a file not created here. The stream closes on return, so the rows are written out before a read
// starts.
std::string WriteCatalogue() {
  const auto folder = BenchFolder();
  std::ofstream out(folder / "Lamps" / "lamps.qvb", std::ios::binary);
  out << "[TREE]\r\n1#0#Lamps#\r\n2#1#Row#a#b#DATA_1\r\n[END]\r\n[DATA_1]\r\nTYPES=S S R R\r\n"
      << "COMMENT_FIELD1=Type\r\nEDIT_1=x\r\n";
  // Row 0 reads "LPO 0" IP20 1,5 0, four fields as TYPES declares; every third row has IP20, 6,667
  // of the 20,000.
  for (int i = 0; i < kRows; ++i) out << "\"LPO " << i << "\" " << (i % 3 == 0 ? "IP20" : "IP54") << " 1,5 " << i << "\r\n";
  out << "[END]\r\n";
  return (folder / "Lamps.lfr").string();
}

std::string WriteTable() {
  const auto path = BenchFolder() / "table.prm";
  std::ofstream out(path, std::ios::binary);
  out << "/* a table */\r\n";
  // Row 105 reads 105 0,5 "name 105" 12.5: four fields, matching the count given to Load.
  for (int i = 0; i < kRows; ++i) out << i << " 0," << i % 100 << " \"name " << i << "\" 12.5\r\n";
  return path.string();
}

class CountingTable : public appbase::CTextTable {
 public:
  // Summing the lengths gives the benchmark a result that depends on every parsed field.
  void ParseRow(const std::string& field, int /*column*/) override { bytes += field.size(); }
  std::size_t bytes = 0;
};

void BM_QvbSectionWithOneFilter(benchmark::State& state) {
  const std::string library = WriteCatalogue();
  for (auto _ : state) {
    // A new tree for each pass keeps sections, filters and collected rows from carrying over into
    // the next one.
    appbase::CQvbTree tree;
    tree.AddSectionName("DATA_1", true);
    tree.AddFilter("IP20", 1, true);
    appbase::CObjLibRecord record;
    record.texts[0] = library;
    tree.ReadRecords(record, true, 4);
    benchmark::DoNotOptimize(tree.CollectedRows().GetCount());
  }
}
BENCHMARK(BM_QvbSectionWithOneFilter)->Unit(benchmark::kMillisecond);

void BM_TextTable(benchmark::State& state) {
  const std::string path = WriteTable();
  for (auto _ : state) {
    CountingTable table;
    table.Load(path, 4, true);
    benchmark::DoNotOptimize(table.bytes);
  }
}
BENCHMARK(BM_TextTable)->Unit(benchmark::kMillisecond);

}  // namespace
