#include "boltset/frame/get_obj.h"

#include <cerrno>
#include <vector>

#include "boltset/core/module_state.h"
#include "boltset/frame/joint_factory.h"

namespace boltset {

std::int32_t GetObj(TabstractThing** out, TConfig* config, const fAnyThingParam* record) {
  if (out == nullptr || record == nullptr) return 0;
  *out = nullptr;
  // The record's parts are the caller's: a copy of them serves for the call.
  fAnyThingParam copy = *record;
  std::vector<std::int32_t> parts;
  if (record->parts != nullptr && record->partCount > 0) parts.assign(record->parts, record->parts + record->partCount);
  copy.parts = parts.data();
  copy.partCount = static_cast<std::int32_t>(parts.size());
  SetCurrentConfig(config);
  *out = CreateFromRecord(copy).release();
  return errno;
}

}  // namespace boltset
