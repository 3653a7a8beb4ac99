// The fastener settings file libs.cfg: any bytes give values or the keys' defaults, and writing them
// back reads the same values.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "boltset/core/config.h"
#include "platform/paths.h"
#include "fuzzing/scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = [] {
    platform::SetFolder(platform::kSysFolder, fuzzing::ScratchFolder().string());
    return boltset::TConfig::FilePath();
  }();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  boltset::TConfig config;
  config.Load();
  if (!config.Save()) return 0;
  boltset::TConfig again;
  again.Load();
  if (again.usSet != config.usSet || again.IndexStyle != config.IndexStyle || again.IndexPart != config.IndexPart)
    std::abort();
  return 0;
}
