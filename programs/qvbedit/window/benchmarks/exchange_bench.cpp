// Export then import of 3000 type sizes by 40 parameters through a written and read workbook.
// Goal: under 1 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "qvbedit/spreadsheet_exchange.h"

namespace {

// Builds the database once, outside the timed loop, so that only the export and the import are
// measured.
void BM_ExportThenImport(benchmark::State& state) {
  qvb::Database db;
  for (int c = 0; c < 40; ++c) {
    db.formats[static_cast<std::size_t>(c)] = c % 2 == 0 ? qvb::ParamFormat::Text : qvb::ParamFormat::Real;
    db.names[static_cast<std::size_t>(c)] = "Параметр " + std::to_string(c);
  }
  // Even columns hold text and odd ones a decimal with a comma, such as "7,5" in row 7, which
  // matches the formats set above.
  for (int r = 0; r < qvb::kMaxTypeSizes; ++r)
    for (int c = 0; c < 40; ++c) db.ValueSlot(r, c) = c % 2 == 0 ? "Текст " + std::to_string(r) : std::to_string(r) + ",5";
  const auto folder = std::filesystem::temp_directory_path() / ("qvbedit-exchange-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  for (auto _ : state) {
    {
      // The inner block destroys the writing application before the reader opens the workbook from
      // the same folder.
      spreadsheet::Application app(folder.string(), spreadsheet::Mode::Normal);
      app.WorkbooksAdd();
      qvbedit::ExportSheet(app, db, 1, nullptr, nullptr);
      app.SetVisible(true);
    }
    spreadsheet::Application reader("", spreadsheet::Mode::Normal);
    reader.WorkbooksOpen((folder / "DATA_1.xlsx").string());
    const qvbedit::SheetTable table = qvbedit::ReadSheet(reader, qvb::kMaxTypeSizes, nullptr, nullptr);
    benchmark::DoNotOptimize(table.rows.size());
  }
  std::filesystem::remove_all(folder);
}
// A fixed count of three replaces the library's own choice of iterations.
BENCHMARK(BM_ExportThenImport)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
