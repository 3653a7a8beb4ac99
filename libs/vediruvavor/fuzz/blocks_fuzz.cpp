// The stored blocks of the placed elements, fittings and equipment: the first byte chooses the type,
// the rest is the block a macro holds. A block that reads is read back from the host as the library reads a placed
// element, and what it stores reads again.
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "vediruvavor/base/frame.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/equipment/equipment_registry.h"
#include "hostapi/api2d.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "platform/paths.h"
#include "fuzzing/scratch_file.h"
#include "fuzz_document.h"

namespace {

constexpr int kTypes = 40;  // past the last type: types without a class are refused
constexpr int kFlags = 4;

std::vector<std::uint8_t> StoredBlock(dt::reference object) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max(dt::GetMacroParamSize(object), 0)));
  bytes.resize(static_cast<std::size_t>(std::max(dt::GetMacroParam(object, bytes.data(), static_cast<int>(bytes.size())), 0)));
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    vent::fuzz::OpenFragment();
    vent::equip::RegisterEquipment();
    return true;
  }();
  (void)once;
  if (size < 1) return 0;
  const int type = data[0] % kTypes + 1;
  const std::unique_ptr<vent::CElement> element(vent::CreateElementByType(type));
  if (!element) return 0;
  // A placed macro of this library holding the block.
  dt::Macro(0);
  dt::LineSeg(0, 0, 10, 0, 1);
  const dt::reference object = dt::EndObj();
  if (object == 0) return 0;
  dt::SetMacroParam(object, data + 1, static_cast<int>(size - 1), vent::kLibraryFile, "fuzz", type, kFlags);
  vent::CElemData record = vent::EmptyElemData();
  if (vent::ElementParamsOfObject(type, object, record, 1) != 0 && element->ReadStored(object)) {
    // What the element stores reads again, and a second store keeps the block's size.
    element->StoreParams(object);
    const std::vector<std::uint8_t> stored = StoredBlock(object);
    const std::unique_ptr<vent::CElement> again(vent::CreateElementByType(type));
    if (!again->ReadStored(object)) std::abort();
    again->StoreParams(object);
    if (StoredBlock(object).size() != stored.size()) std::abort();
  }
  dt::DeleteObj(object);
  return 0;
}
