// A large text table on the route a library takes: CreateDB and ConnectDB through the host, so the
// file is read, parsed and its rows built each time (the file's stamp changes between runs, so the
// host's cache parses it again). Goal: 300 MB/s. On a machine shared with other builds the figure
// swings by half from run to run: compare runs made together.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "hostapi/tables.h"
#include "platform/codepage.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRows = 1140000;  // five cells a row, about 50 MB

// A catalogue list as libraries ship them: a header comment, a designation in quotes with a blank,
// a standard as a bare word, three measures, CR LF line ends, Windows-1251 texts.
const std::string& TablePath() {
  static const std::string path = [] {
    const fs::path folder = fs::temp_directory_path() / ("drafton-table-route-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "large.loa";
    std::string out = platform::ToCp1251("/* Болты с шестигранной головкой\r\n   обозначение стандарт d l m */\r\n");
    const std::string bolt = platform::ToCp1251("\"Болт М");
    const std::string standard = platform::ToCp1251(" ГОСТ7798-70 ");
    for (int r = 0; r < kRows; ++r) {
      const int d = 6 + r % 30;
      const int l = 10 + (r / 30) % 290;
      out += bolt;
      out += std::to_string(d) + "x" + std::to_string(l) + ".58\"";
      out += standard;
      out += std::to_string(d) + '\t' + std::to_string(l) + '\t' + std::to_string(r % 997) + ".125\r\n";
    }
    std::ofstream(file, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
    return file.string();
  }();
  return path;
}

void ConnectLargeTable(benchmark::State& state) {
  const std::string& path = TablePath();
  const auto size = static_cast<std::int64_t>(fs::file_size(path));
  auto stamp = fs::last_write_time(path);
  for (auto _ : state) {
    state.PauseTiming();
    stamp += std::chrono::seconds(1);
    fs::last_write_time(path, stamp);
    state.ResumeTiming();
    const dt::reference db = dt::CreateDB("TXT_DB");
    if (!dt::ConnectDB(db, path)) state.SkipWithError("the table did not connect");
    dt::DeleteDB(db);
  }
  state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(ConnectLargeTable)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
