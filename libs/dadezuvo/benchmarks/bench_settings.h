#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "appbase/binding/host_binding.h"
#include "host/testing/bench_sheet.h"
#include "platform/paths.h"

// The settings folder of a benchmark run: its own, since runs of other builds may go at the same time.
inline std::string BenchSettingsFolder() {
  const auto folder = std::filesystem::temp_directory_path() / ("dadezuvo-bench-settings-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder.string();
}

// A fresh host with one empty standard sheet open and no binding left from an earlier run; the caller binds.
inline void OpenBenchSheet() {
  host::inspect::Reset();
  host::testing::UseHostUnder(DRAFTON_ROOT_DEFAULT);
  platform::SetFolder(3, BenchSettingsFolder());
  host::testing::NewStandardSheet(host::testing::BenchSheet::kA3Landscape);
  appbase::ReleaseHostBindings();
}
