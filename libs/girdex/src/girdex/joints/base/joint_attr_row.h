#pragma once

#include <cstdint>

namespace girdex {

// The row of the joint attribute a joint's macro carries: the joint's id and its kind.
#pragma pack(push, 1)
struct JointAttrRow {
  double id;
  std::int32_t unitType;
};
#pragma pack(pop)
static_assert(sizeof(JointAttrRow) == 12);

}  // namespace girdex
