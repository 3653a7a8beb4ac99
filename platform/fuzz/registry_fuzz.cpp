// The registry file: reading any bytes, listing every key and value, and setting one value.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/registry.h"
#include "scratch_file.h"

namespace {

void Walk(const std::string& key, int depth) {
  if (depth > 600) std::abort();  // deeper than the registry's own limit
  for (const auto& name : platform::RegValueNames(key)) {
    platform::RegGetString(key, name);
    platform::RegGetDword(key, name);
  }
  for (const auto& sub : platform::RegSubKeys(key)) Walk(key + "\\" + sub, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    platform::SetFolder(platform::kSysFolder, fuzzing::ScratchFolder().string());
    return true;
  }();
  (void)once;
  fuzzing::WriteScratch("registry.reg", data, size);
  for (const char* root : {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE"}) Walk(root, 0);
  if (platform::RegSetString("HKCU\\Fuzz", "name", "value") &&
      platform::RegGetString("HKCU\\Fuzz", "name") != std::string("value"))
    std::abort();
  return 0;
}
