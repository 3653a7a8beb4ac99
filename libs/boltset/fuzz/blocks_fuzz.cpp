// Stored blocks of the fasteners: a block of exactly a thing's size is taken, anything else leaves the
// defaults; a taken block is recalculated and described without harm.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "boltset/core/resource_ids.h"
#include "boltset/core/thing_factory.h"
#include "installed_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  boltset::fuzz::UseInstalledLibrary();
  if (size < 1) return 0;
  static const int kCommands[] = {boltset::cmd::kBolt,       boltset::cmd::kNut2038,    boltset::cmd::kNut2041,
                                  boltset::cmd::kNut9064,    boltset::cmd::kWasher2042, boltset::cmd::kWasher9065};
  auto thing = boltset::CreateThing(kCommands[data[0] % std::size(kCommands)]);
  if (!thing) return 0;
  ++data;
  --size;
  if (static_cast<std::size_t>(thing->GetParamSize()) != size) return 0;
  std::memcpy(thing->GetParamData(), data, size);
  thing->Recalc();
  thing->GetHeight();
  thing->GetEndPos();
  std::vector<std::string> list;
  thing->GetDiameterList(list);
  boltset::CaptionTexts captions;
  thing->GetCaptions(captions);
  return 0;
}
