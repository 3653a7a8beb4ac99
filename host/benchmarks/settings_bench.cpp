// A library command that saves its settings key by key, as the lighting library does (26 keys of a
// 60-line file). Goal: one atomic write of the file a command (its two flushes, not 26 times two), the
// 26 keys under 2 ms of CPU, and a command whose keys leave the file as it was writes nothing. The
// same keys outside a command, each written through, are the measure to compare with.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/ini.h"

namespace {

constexpr int kKeys = 26;

std::string SettingsFile() {
  static const std::string path = [] {
    const auto file = std::filesystem::temp_directory_path() / ("settings-bench-" + std::to_string(::getpid()) + ".ini");
    std::string text = "[Main]\r\n";
    for (int i = 0; i < 60; ++i) text += "key" + std::to_string(i) + "=" + std::to_string(i * 3) + "\r\n";
    platform::WriteFileAtomic(file.string(), text);
    return file.string();
  }();
  return path;
}

void BM_CommandSavesItsSettings(benchmark::State& state) {
  const std::string file = SettingsFile();
  int round = 0;
  for (auto _ : state) {
    const platform::ProfileWriteBatch command;
    // Every other round writes the values back as they were: no write at all.
    for (int i = 0; i < kKeys; ++i)
      platform::WritePrivateProfileString("Main", "key" + std::to_string(i), std::to_string(i * 3 + round % 2), file);
    ++round;
  }
}
BENCHMARK(BM_CommandSavesItsSettings)->Unit(benchmark::kMillisecond);

void BM_KeysWrittenThroughOneByOne(benchmark::State& state) {
  const std::string file = SettingsFile();
  int round = 0;
  for (auto _ : state) {
    for (int i = 0; i < kKeys; ++i)
      platform::WritePrivateProfileString("Main", "key" + std::to_string(i), std::to_string(i * 3 + round % 2), file);
    ++round;
  }
}
BENCHMARK(BM_KeysWrittenThroughOneByOne)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
