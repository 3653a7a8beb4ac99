#pragma once

#include <cstdint>

#include "zavizadu/plate_param.h"

// What the fake caller records and hands out to the tests that load it.
namespace distribu_fake {

// One call of the slab record's PlaceSlab: where, which width, and the slab reference it was given.
struct SlabCall {
  double x;
  double y;
  std::int32_t width;
  std::int32_t slabIn;
};

// The commands of its LIBRARYENTRY.
inline constexpr unsigned kCmdDistribution = 1;
inline constexpr unsigned kCmdDistributionNullBlock = 2;
inline constexpr unsigned kCmdPlate = 3;
inline constexpr unsigned kCmdPlateBothEnds = 4;

using SlabCallCountFn = int (*)();
using SlabCallAtFn = const SlabCall* (*)(int);
using BlockFn = const zavizadu::DistribParam* (*)();
using EditCountFn = int (*)();

}  // namespace distribu_fake
