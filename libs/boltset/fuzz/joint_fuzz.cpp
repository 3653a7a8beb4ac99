// The fastener joint's stored block and its set files: the first byte chooses the reader (even: the
// block as a macro holds it, odd: the bytes as a set file). A block that reads is fitted and must
// read back from what it packs.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "boltset/core/config.h"
#include "boltset/core/library_dir.h"
#include "boltset/core/module_state.h"
#include "boltset/joint/joint.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "fuzzing/scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static boltset::TConfig config;
  static const bool once = [] {
    platform::SetFolder(platform::kSysFolder, fuzzing::ScratchFolder().string());
    const char* root = std::getenv("DRAFTON_ROOT");
    boltset::SetLibraryDirForTests(std::string(root ? root : "") + "/libs/Boltset");
    boltset::SetCurrentConfig(&config);
    return true;
  }();
  (void)once;
  if (size < 1) return 0;
  const bool asSet = (data[0] & 1) != 0;
  std::vector<std::uint8_t> bytes(data + 1, data + size);
  if (asSet) {
    const std::string path = platform::JoinPath(boltset::TAssmFix::SetFolder(), "fuzz.set");
    if (!platform::WriteFileAtomic(path, bytes)) return 0;
    auto loaded = boltset::TAssmFix::LoadSet("fuzz");
    if (!loaded) return 0;
    bytes = std::move(*loaded);
  }
  boltset::TAssmFix joint;
  joint.Create(0);
  if (!joint.UnpackJointBlock(bytes)) return 0;
  joint.FitAll();
  joint.HeightAbove();
  joint.HeightBelow();
  boltset::TAssmFix again;
  again.Create(0);
  if (!again.UnpackJointBlock(joint.PackJointBlock()) || again.GetCount() != joint.GetCount()) std::abort();
  return 0;
}
