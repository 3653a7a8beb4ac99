#pragma once

#include <cstddef>
#include <cstdint>

// The records the concrete library hands to the layout helper: their layouts cross the module boundary
// and are fixed byte for byte (little-endian).
namespace zavizadu {

#pragma pack(push, 1)
// The layout of copies of an element (command 109): the helper copies it in when it starts and leaves the
// user's final choices in it.
struct DistribParam {
  std::uint8_t bDistByPoint = 0;
  std::uint8_t bDrawBothDir = 0;
  std::uint8_t bDrawEndObjInDir = 1;
  std::uint8_t padding0 = 0;
  std::int32_t nCountObjInOneDirFix = 5;
  std::uint8_t bUseContur = 0;
  std::uint8_t bDrawInsideContur = 1;
  std::uint8_t bUseColoringContur = 0;
  std::uint8_t bDelBaseMacro = 1;
  std::uint8_t bLimCount = 0;
  std::uint8_t padding1[3] = {0, 0, 0};
  double dDistBeetwenObjX = 0.0;
  double dDistBeetwenObjY = 0.0;
};
#pragma pack(pop)

static_assert(sizeof(DistribParam) == 32);
static_assert(offsetof(DistribParam, bDrawEndObjInDir) == 2);
static_assert(offsetof(DistribParam, nCountObjInOneDirFix) == 4);
static_assert(offsetof(DistribParam, bUseContur) == 8);
static_assert(offsetof(DistribParam, bLimCount) == 12);
static_assert(offsetof(DistribParam, dDistBeetwenObjX) == 16);
static_assert(offsetof(DistribParam, dDistBeetwenObjY) == 24);

// The export of the layout helper that runs command 109.
using DistributionEntry = void (*)(DistribParam*);
inline constexpr const char* kDistributionExport = "DISTRIBUTION";

}  // namespace zavizadu
