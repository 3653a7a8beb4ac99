#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "appbase/binding/host_binding.h"
#include "host/inspect.h"
#include "hostapi/documents.h"
#include "platform/host_executable.h"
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
  const char* root = std::getenv("DRAFTON_ROOT");
  platform::SetHostExecutablePath(std::string(root ? root : DRAFTON_ROOT_DEFAULT) + "/bin/drafton");
  platform::SetFolder(3, BenchSettingsFolder());
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSheetStandard;
  r.sheet.styleNumber = 1;
  r.sheet.format.standard = {3, 1, 1};
  dt::CreateDocument(r);
  appbase::ReleaseHostBindings();
}
