// Vediruvavor.cfg: a file that reads is written whole, and what is written reads back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/vent_config.h"
#include "platform/paths.h"
#include "fuzzing/scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    platform::SetFolder(platform::kSysFolder, fuzzing::ScratchFolder().string());
    vent::Frame::Instance().EnsureObjects();
    return true;
  }();
  (void)once;
  vent::VentConfig config;
  if (!config.Read(std::span<const std::uint8_t>(data, size))) return 0;
  const std::vector<std::uint8_t> written = config.Write();
  vent::VentConfig back;
  if (!back.Read(written) || back.Write() != written) std::abort();
  return 0;
}
