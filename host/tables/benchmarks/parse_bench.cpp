// Parsing a large table: the bytes alone, and a load from the file through the cache (read and
// parse), then the first statement that converts every cell to its declared type.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/codepage.h"
#include "tables/database.h"
#include "tables/loa_parser.h"
#include "tables/table_cache.h"

namespace {

constexpr int kRows = 200000;  // about 16 MB

// A catalogue-like table: a header comment, a designation in quotes (Cyrillic, blanks), a grade as a
// bare word, ten measures, a line comment now and then, CRLF line ends.
const std::string& LargeTable() {
  static const std::string bytes = [] {
    std::string out = "/* Фланцы стальные плоские приварные\r\n   Dy D D1 D2 b h n d m */\r\n";
    const std::string flange = platform::ToCp1251("\"Фланец ");
    const std::string grade = platform::ToCp1251(" Ст3сп ");
    for (int r = 0; r < kRows; ++r) {
      out += flange;
      out += std::to_string(r % 400 + 10);
      out += "-6\"";
      out += grade;
      for (int c = 0; c < 10; ++c) {
        out += std::to_string((r * 7 + c * 13) % 2000);
        out += c % 3 == 0 ? ".5" : "";
        out += c == 9 ? "" : "\t";
      }
      out += r % 50 == 0 ? "  // ряд\r\n" : "\r\n";
    }
    return out;
  }();
  return bytes;
}

const std::string& LargeTablePath() {
  static const std::string path = [] {
    const auto file = std::filesystem::temp_directory_path() / ("htab-bench-large-" + std::to_string(::getpid()) + ".loa");
    std::ofstream(file, std::ios::binary).write(LargeTable().data(), static_cast<std::streamsize>(LargeTable().size()));
    return file.string();
  }();
  return path;
}

void ParseLargeTable(benchmark::State& state) {
  const std::string& bytes = LargeTable();
  for (auto _ : state) {
    tables::LoaError error;
    auto table = tables::ParseLoa(bytes, &error);
    if (!table || table->RowCount() != kRows) state.SkipWithError("the table did not parse");
    benchmark::DoNotOptimize(table);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ParseLargeTable)->Unit(benchmark::kMillisecond);

void LoadLargeTable(benchmark::State& state) {
  const std::string& path = LargeTablePath();
  for (auto _ : state) {
    tables::TableCache cache;
    std::string error;
    auto table = cache.Load(path, &error);
    if (!table) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(table);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * LargeTable().size()));
}
BENCHMARK(LoadLargeTable)->Unit(benchmark::kMillisecond);

// Connect, declare every column (a text, a text, ten reals) and run the statement: what a library's
// first query on a table costs, every cell converted. Counted in rows: the records it builds are
// larger than the file, and on a cold process most of this is the first touch of their memory.
void FirstQueryOnLargeTable(benchmark::State& state) {
  const std::string& path = LargeTablePath();
  for (auto _ : state) {
    tables::TableCache cache;
    tables::Database db(cache);
    if (!db.Connect(path)) state.SkipWithError(db.LastError().c_str());
    tables::Relation* r = db.NewRelation();
    r->AddText("name", 32);
    r->AddText("grade", 16);
    for (int c = 0; c < 10; ++c) r->AddReal("", 8);
    r->RunStatement("");
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(FirstQueryOnLargeTable)->Unit(benchmark::kMillisecond);

}  // namespace
