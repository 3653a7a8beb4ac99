#pragma once

#include <cstddef>
#include <cstdint>

#include "girdex/base/records.h"

// The butt joint's stored block: the header and the joint record with its formed geometry named.
namespace girdex {

inline constexpr std::uint8_t kButtBlockVersion = 7;

#pragma pack(push, 1)
struct ButtSegment {
  double x1, y1, x2, y2;
  std::uint16_t style;
};
static_assert(sizeof(ButtSegment) == 34);

struct ButtRecord {
  float gap;
  std::int32_t holes;
  std::int32_t arrangement;
  float a1, a2, pitch;
  float plateThickness;
  std::uint16_t angleGost;
  float angleHeight, angleWidth, angleThickness, angleRadius, angleRadius2;
  std::uint8_t angleFlags;
  std::uint8_t unused;
  float left, top, bottom;
  float markOffset;
  ButtSegment axis;
  std::uint8_t formFlags;
  std::int32_t boltCount;
  std::int32_t plateSteel;
  char plateMarking[20];
  float angleMassPerMetre;
  char plateDesignation[20];
  char angleDesignation[20];
  char angleMarking[20];
  std::int32_t angleSteel;
  float angleInner, angleOuter;
  std::int32_t plateCount;
  float right;
};
static_assert(sizeof(ButtRecord) == sizeof(JointStruct));
static_assert(offsetof(ButtRecord, angleFlags) == 50);
static_assert(offsetof(ButtRecord, left) == 52);
static_assert(offsetof(ButtRecord, axis) == 68);
static_assert(offsetof(ButtRecord, formFlags) == 102);
static_assert(offsetof(ButtRecord, boltCount) == 103);
static_assert(offsetof(ButtRecord, angleMassPerMetre) == 131);
static_assert(offsetof(ButtRecord, angleSteel) == 195);
static_assert(offsetof(ButtRecord, angleInner) == 199);
static_assert(offsetof(ButtRecord, plateCount) == 207);
static_assert(offsetof(ButtRecord, right) == 211);

struct ButtBlock {
  UnitBaseStruct base;
  ButtRecord joint;
};
static_assert(sizeof(ButtBlock) == 318);
#pragma pack(pop)

namespace butt_form {
inline constexpr std::uint8_t kInvisible = 0x01;       // the thicker member's "Невидимая"
inline constexpr std::uint8_t kFlangeReversed = 0x02;  // member 1's flange reversed
}  // namespace butt_form

// Brings an older block up to date (before version 7 the hardware fields were not stored).
void ButtAfterLoad(ButtBlock& block);
// After loading: holes, arrangement, bolts or plates the dialog does not offer, or a non-finite
// number, mark it damaged.
bool ButtBlockIsSound(const ButtBlock& block);
// Reads a stored block of `size` bytes; shorter older blocks keep the rest of `block`. False when
// the block is too short for its header.
bool ReadButtBlock(const void* data, std::size_t size, ButtBlock& block);

}  // namespace girdex
