#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "vediruvavor/elements/elem_records.h"
#include "rizizi/external_records.h"

namespace vent {

// One development handed to the Rizizi library: the export, the record's bytes (its material-array
// field still empty) and the material items that go into the array.
struct DevelopmentCall {
  const char* exportName = nullptr;
  std::vector<std::uint8_t> record;
  std::size_t arrayOffset = 0;
  std::vector<rizizi::MatParam> materials;
};

// The development of a round element by its type: 5 rectangle-to-round transition, 6 round duct,
// 7 and 14 round bends, 8 round tee, 9 round transition (symmetric for variant 3). None for any
// other type.
std::optional<DevelopmentCall> DevelopmentOf(int type, const CElemData& p);

}  // namespace vent
