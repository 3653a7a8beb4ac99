#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

// The settings folder of a benchmark run: its own, since runs of other builds may go at the same time.
inline std::string BenchSettingsFolder() {
  const auto folder = std::filesystem::temp_directory_path() / ("dadezuvo-bench-settings-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder.string();
}
