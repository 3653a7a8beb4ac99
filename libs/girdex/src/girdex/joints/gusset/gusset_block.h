#pragma once

#include <cstdint>

#include "girdex/base/records.h"
#include "girdex/joints/contour/member_records.h"

// The gusset joints' stored block and the request rows they write on their members. The header's
// bolt diameter is the plate thickness, its size 2 the middle member's hole-group offset and its
// size 3 the plate material (an index kept as a real).
namespace girdex {

inline constexpr std::uint8_t kGussetBlockVersion = 4;

#pragma pack(push, 1)
struct GussetBlock {
  UnitBaseStruct base;
  FashionBaseStruct plate;
  std::uint8_t buttKind;  // stored by the butt gusset joint only
  FashionJointStruct angle;
};
static_assert(sizeof(GussetBlock) == 240);
inline constexpr int kGussetBlockSize = 143;  // the gusset joint stores header and plate only

// On the middle member (kind 13): the hole group's position along its marking line.
struct GussetMiddleRow {
  double id;
  float boltDiameter;
  std::int32_t holes;
  std::int32_t arrangement;
  float cutSize;
  float a1;
  float a2;
  float pitch;
  float position;
  std::int32_t bolts;
};
static_assert(sizeof(GussetMiddleRow) == 44);
#pragma pack(pop)
// On an end member (kind 12); its end distance is signed.
using GussetEndRow = MemberEndRow;

inline constexpr double kGussetEndKey = 115970417007.0;
inline constexpr double kGussetMiddleKey = 214084816552.0;
inline constexpr int kGussetEndKind = 12, kGussetMiddleKind = 13;

GussetMiddleRow GussetMiddleRowOf(double id, const FashionStruct& record, float position);
void GussetRecordFromRow(const GussetMiddleRow& row, FashionStruct& record);

// Blocks before version 4 had no plate marking, designation nor material of their own.
void GussetAfterLoad(GussetBlock& block);
// The plate material outside the grades, an angle record the dialog cannot show, or a non-finite
// number.
bool GussetBlockIsSound(const GussetBlock& block, bool buttKind);
// A member record within the gusset dialog's ranges and lists.
bool GussetRecordIsSound(const FashionStruct& record);

}  // namespace girdex
