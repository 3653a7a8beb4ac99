#pragma once

#include <cstddef>
#include <cstdint>

#include "boltset/core/thing_blocks.h"

// The stored block of a generic part (112 bytes): the common block, then the part's own 16 bytes.
// A file format: the host keeps it with the part's macro object.

namespace manway {

#pragma pack(push, 1)

struct ThingTail {
  double length;          // FLength: free length (bolts, screws, spacing, shell height)
  std::int32_t material;  // FMaterial: gasket material of part 1016
  std::int32_t reserved;  // FReserved: stored, always 0
};
static_assert(sizeof(ThingTail) == 16);

struct ThingBlock {
  boltset::CommonBlock common;
  ThingTail tail;
};
static_assert(sizeof(ThingBlock) == 112);
static_assert(offsetof(ThingBlock, tail) == 96);

#pragma pack(pop)

// Gasket materials.
inline constexpr std::int32_t kMaterialRubber = 1100;
inline constexpr std::int32_t kMaterialCardboard = 1101;
inline constexpr std::int32_t kMaterialParonite = 1102;

}  // namespace manway
