// The fastener joint's stored block and its set files: the first byte chooses the reader (even: the
// block as a macro holds it, odd: the bytes as a set file). A block that reads is fitted and must
// read back from what it packs.
#include <cstdint>
#include <string>
#include <vector>

#include "boltset/joint/joint.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "installed_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  boltset::fuzz::UseInstalledLibrary();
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
