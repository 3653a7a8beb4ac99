// Reading and writing a catalogue database of 20000 lines: six internal databases of 3000 type
// sizes each, as large as the format allows. Goal: under 50 ms each way.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/clock.h"
#include "qvb/reader.h"
#include "qvb/writer.h"

namespace {

// Builds the model in memory with row n, list position n - 1 and database n all tied to the same
// number. Six databases of 3000 give 18000 type sizes; a seventh would make 21000, above
// kMaxLines.
qvb::Catalogue LargeCatalogue() {
  qvb::Catalogue m;
  m.headerComment = "/*   | Каталог: Проверка скорости |\r\n*/";
  m.databaseId = "ELEMENT";
  // One letter per column, in the same order as the eight entries of values below; a change to one
  // needs the other changed too.
  const char* types = "SSIFFSSI";
  for (int n = 1; n <= 6; ++n) {
    m.databaseList[static_cast<std::size_t>(n - 1)] = static_cast<std::int16_t>(n);
    // Slot 0 is the root and never a row, so rows start at slot 1, while the database list starts
    // at 0.
    qvb::TreeRow& row = m.tree[static_cast<std::size_t>(n)];
    row.record = static_cast<std::int16_t>(n);
    row.name = "010" + std::to_string(n) + " Объект";
    row.views[1] = "010" + std::to_string(n) + "01";
    row.link = static_cast<std::int16_t>(n);
    qvb::Database& db = m.DatabaseSlot(n);
    for (int c = 0; types[c] != 0; ++c) {
      db.formats[static_cast<std::size_t>(c)] =
          types[c] == 'I' ? qvb::ParamFormat::Integer
          : types[c] == 'F' ? qvb::ParamFormat::Real
                            : qvb::ParamFormat::Text;
      db.names[static_cast<std::size_t>(c)] = "Параметр " + std::to_string(c);
    }
    for (int r = 0; r < qvb::kMaxTypeSizes; ++r) {
      const std::string id = std::to_string(r);
      // With r = 7 the integer column gets "7" and the first real column "7,25", with a decimal
      // comma.
      const std::string values[] = {"010" + std::to_string(n), "Типоразмер " + id, id,
                                    id + ",25", "0,5", "Сталь 20", "ГОСТ 8732-78", "1"};
      for (int c = 0; c < 8; ++c) db.ValueSlot(r, c) = values[c];
    }
  }
  return m;
}

// Built on the first call and kept, so both benchmarks work on the same bytes.
const std::string& LargeFile() {
  static const std::string bytes = [] {
    qvb::Catalogue m = LargeCatalogue();
    return *qvb::ToFileBytes(qvb::BuildCatalogueText(m, 0, platform::Now()));
  }();
  return bytes;
}

void BM_ReadCatalogue(benchmark::State& state) {
  // Fetched before the loop so that building the file is not timed.
  const std::string& bytes = LargeFile();
  for (auto _ : state) {
    qvb::ReadOutcome r = qvb::ReadCatalogueBytes(bytes);
    if (r.status != qvb::ReadStatus::Loaded) state.SkipWithError("not loaded");
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadCatalogue)->Unit(benchmark::kMillisecond);

void BM_WriteCatalogue(benchmark::State& state) {
  // Parsed once outside the timing; each pass then covers building the text and converting it to
  // bytes.
  qvb::ReadOutcome r = qvb::ReadCatalogueBytes(LargeFile());
  for (auto _ : state) {
    auto bytes = qvb::ToFileBytes(qvb::BuildCatalogueText(r.catalogue, 0, platform::Now()));
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_WriteCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace

