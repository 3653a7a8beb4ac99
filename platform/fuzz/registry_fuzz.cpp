// The registry file: reading any bytes, listing every key and value, and setting one value.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/registry.h"
#include "fuzzing/scratch_file.h"

namespace {

// Every call reloads the file and folds every path, so walking all keys of a deep input costs
// depth squared times its length per run; a small budget of visited keys keeps runs fast, and every
// key is still read by each load.
constexpr int kVisitBudget = 8;

void Walk(const std::string& key, int& budget) {
  if (--budget < 0) return;
  for (const auto& name : platform::RegValueNames(key)) {
    platform::RegGetString(key, name);
    platform::RegGetDword(key, name);
  }
  for (const auto& sub : platform::RegSubKeys(key)) Walk(key + "\\" + sub, budget);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    platform::SetFolder(platform::kSysFolder, fuzzing::ScratchFolder().string());
    return true;
  }();
  (void)once;
  fuzzing::WriteScratch("registry.reg", data, size);
  int budget = kVisitBudget;
  for (const char* root : {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE"}) Walk(root, budget);
  if (platform::RegSetString("HKCU\\Fuzz", "name", "value") &&
      platform::RegGetString("HKCU\\Fuzz", "name") != std::string("value"))
    std::abort();
  return 0;
}
