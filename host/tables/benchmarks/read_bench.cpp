// Costs of the patterns libraries use: a full scan into a row list, and a query per value
// (connect, declare, run, condition, first record) as the fittings and tube plates do in loops.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "tables/database.h"

namespace {

constexpr int kRows = 500;
constexpr int kColumns = 12;

const std::string& TablePath() {
  static const std::string path = [] {
    const auto file = std::filesystem::temp_directory_path() / ("htab-bench-" + std::to_string(::getpid()) + ".loa");
    std::ofstream out(file, std::ios::binary);
    out << "/* bench table */\r\n";
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kColumns; ++c) out << (c == 0 ? r : r * 0.5 + c * 1.25) << ' ';
      out << "\r\n";
    }
    return file.string();
  }();
  return path;
}

void ScanAllRecords(benchmark::State& state) {
  tables::Database db;
  db.Connect(TablePath());
  tables::Relation* r = db.NewRelation();
  for (int c = 0; c < kColumns; ++c) r->AddReal("", 8);
  r->RunStatement("");
  std::array<double, kColumns> record{};
  for (auto _ : state) {
    r->RunStatement("");
    while (r->Read(record.data()) > 0) benchmark::DoNotOptimize(record);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(ScanAllRecords);

void QueryPerValue(benchmark::State& state) {
  std::array<float, kColumns> record{};
  int value = 0;
  for (auto _ : state) {
    tables::Database db;
    db.Connect(TablePath());
    tables::Relation* r = db.NewRelation();
    r->AddReal("pass", 4);
    for (int c = 1; c < kColumns; ++c) r->AddReal("", 4);
    r->EndDeclaration();
    r->RunStatement("");
    r->SetCondition(tables::Condition::Equals("pass", value));
    benchmark::DoNotOptimize(r->Read(record.data()));
    value = (value + 37) % kRows;
  }
}
BENCHMARK(QueryPerValue);

}  // namespace
