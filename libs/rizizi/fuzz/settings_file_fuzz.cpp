// Rizizi.cfg: any bytes are read or refused, and every development that takes its stored record from
// them ends with parameters its form accepts (the stored ones or its defaults).
#include <cstdint>
#include <cstdlib>
#include <span>

#include "rizizi/base/command_table.h"
#include "rizizi/base/draft.h"
#include "rizizi/base/library_config.h"
#include "rizizi/base/resource_ids.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rizizi::LibraryConfig config;
  if (!config.Read(std::span<const std::uint8_t>(data, size))) return 0;
  config.Write();
  rizizi::SetCurrentConfig(&config);
  for (int command = rizizi::cmd::kCutCylinder; command <= rizizi::cmd::kCone; ++command) {
    const auto draft = rizizi::CommandFactory(command);
    if (!draft) continue;
    draft->LoadParams();
    if (!draft->ParamsInRange()) std::abort();
  }
  rizizi::SetCurrentConfig(nullptr);
  return 0;
}
