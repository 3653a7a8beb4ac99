// The settings tree written and read back (5 sections of 40 systems, 200 parameters in every map;
// goal under 20 ms each way), in memory and through Utilnet.cfg, and a QVB database of 5,000 rows
// read with the ini reader (goal under 30 ms).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "utilnet/host/ini_reader.h"
#include "platform/codepage.h"
#include "utilnet/settings/lib_param.h"

namespace {

// Builds the tree all four settings benchmarks share. Each system map gets 200 distinct keys, so
// one map field adds 5 × 40 × 200 = 40,000 parameters over the whole tree.
utilnet::CLibParam LargeTree() {
  utilnet::CLibParam root;
  for (int p = 0; p < 5; ++p) {
    utilnet::CPart part;
    part.common.name = "Раздел " + std::to_string(p);
    for (int s = 0; s < 40; ++s) {
      utilnet::CSystemProp system("Система " + std::to_string(s));
      for (auto& map : system.paramMaps) {
        for (int k = 0; k < 200; ++k) {
          utilnet::CQvbParam param;
          // Odd k stores a number and even k a text, so both kinds of value are written and read:
          // k = 3 gives 4.5, k = 4 the word.
          param.value = k % 2 ? utilnet::QvbValue(k * 1.5) : utilnet::QvbValue(std::string("Значение"));
          param.propRef = "P" + std::to_string(k);
          map.params["Параметр " + std::to_string(k)] = param;
        }
      }
      part.systems.push_back(system);
    }
    root.parts.push_back(part);
  }
  return root;
}

void BM_WriteSettings(benchmark::State& state) {
  utilnet::CLibParam root = LargeTree();
  for (auto _ : state) benchmark::DoNotOptimize(root.ToBytes());
  // This extra ToBytes only supplies the size; it runs after the loop has ended and so outside the
  // measured time.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * root.ToBytes().size()));
}
BENCHMARK(BM_WriteSettings)->Unit(benchmark::kMillisecond);

void BM_ReadSettings(benchmark::State& state) {
  utilnet::CLibParam root = LargeTree();
  const auto bytes = root.ToBytes();
  for (auto _ : state) {
    // A fresh tree each round keeps one read from meeting the parts of the last; its destruction
    // falls inside the timed loop as well.
    utilnet::CLibParam read;
    read.FromBytes(bytes);
    benchmark::DoNotOptimize(read.parts.size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadSettings)->Unit(benchmark::kMillisecond);

// The same through Utilnet.cfg, as a command saves the settings and the next process reads them.
std::string BenchFile() {
  // The process id keeps two runs at the same time off each other's file. Within one process both
  // file benchmarks get the same path, so each removes the file when it ends.
  return (std::filesystem::temp_directory_path() / ("utilnet-bench-" + std::to_string(::getpid()) + ".cfg")).string();
}

void BM_SaveSettingsFile(benchmark::State& state) {
  utilnet::CLibParam root = LargeTree();
  root.cfgPath = BenchFile();
  // From the second round on, the save meets the file left by the round before.
  for (auto _ : state) root.Save();
  std::filesystem::remove(root.cfgPath);
}
BENCHMARK(BM_SaveSettingsFile)->Unit(benchmark::kMillisecond);

void BM_ReadSettingsFile(benchmark::State& state) {
  utilnet::CLibParam root = LargeTree();
  root.cfgPath = BenchFile();
  // Written once ahead of the loop so that ReadFile has a file to find; only the reading is timed.
  root.Save();
  for (auto _ : state) {
    utilnet::CLibParam read;
    read.cfgPath = root.cfgPath;
    read.ReadFile();
    benchmark::DoNotOptimize(read.parts.size());
  }
  std::filesystem::remove(root.cfgPath);
}
BENCHMARK(BM_ReadSettingsFile)->Unit(benchmark::kMillisecond);

void BM_ReadQvbRows(benchmark::State& state) {
  std::string text = "[ID]\r\nBASE_TYPE=ELEMENT\r\n[DATA_1]\r\nTYPES=SSSSSFFFFFIIIIIF\r\n";
  text += "[PROPERTIES_1]\r\n";
  for (int a = 16; a < 40; ++a)
    text += "EDIT \"Свойство " + std::to_string(a) + "\" A" + std::to_string(a) + " L1 G2 P[X]\r\n";
  text += "[ROWS]\r\n";
  for (int r = 0; r < 5000; ++r)
    text += "ROW_" + std::to_string(r) + "=\"Задвижка 30с41нж\";\"Ду " + std::to_string(r % 400) +
            "\";16;1,6;250;/* комментарий */ 80;90;210\r\n";
  // Converted once before timing, since the reader is fed code-page bytes, not the UTF-8 of the
  // literals.
  const std::string bytes = platform::ToCp1251(text);
  for (auto _ : state) {
    // Reading uses up a stream, so each round opens a new one over the same bytes.
    std::istringstream in(bytes);
    utilnet::IniReader reader;
    reader.Read(in);
    // Rows run from 0 to 4999, so this looks up the last one; the lookup counts in the measured
    // time.
    benchmark::DoNotOptimize(reader.FindSection("ROWS").GetParam("ROW_4999"));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadQvbRows)->Unit(benchmark::kMillisecond);

}  // namespace
