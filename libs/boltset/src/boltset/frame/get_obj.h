#pragma once

#include <cstdint>

#include "boltset/core/abstract_thing.h"
#include "boltset/core/config.h"

namespace boltset {

// GETOBJ: the caller's settings become current; out := the thing for the record (nil for a type
// not built here). Answers the thread's last system error, which the caller does not use.
std::int32_t GetObj(TabstractThing** out, TConfig* config, const fAnyThingParam* record);

}  // namespace boltset
