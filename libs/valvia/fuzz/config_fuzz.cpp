// Valvia.cfg: what reads is written whole, and what is written reads back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "valvia/base/library_config.h"
#include "platform/paths.h"
#include "fuzzing/scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    platform::SetFolder(platform::kSysFolder, fuzzing::ScratchFolder().string());
    return true;
  }();
  (void)once;
  valvia::LibraryConfig config;
  const std::vector<std::uint8_t> bytes(data, data + size);
  config.Read(bytes);
  const std::vector<std::uint8_t> written = config.Write();
  valvia::LibraryConfig back;
  if (!back.Read(written) || back.Write() != written) std::abort();
  // Neither writes its file when it goes.
  config.changed = back.changed = 0;
  return 0;
}
