#pragma once

#include <cstdint>

#include "girdex1/records.h"

// The shoe joint's stored block and the request rows it writes on its members.
namespace girdex {

inline constexpr std::uint8_t kShoeBlockVersion = 3;

#pragma pack(push, 1)
struct ShoeBlock {
  UnitBaseStruct base;
  ShoeUnitStruct shoe;
};
static_assert(sizeof(ShoeBlock) == 198);

// On each member (kind 10 for the belt, 11 for the others): its holes from the joint end.
struct ShoeMemberRow {
  double id;
  std::int32_t jointEnd;
  float boltDiameter;
  std::int32_t holes;
  float endDistance;
  std::int32_t arrangement;
  float cutSize;
  float a1;
  float a2;
  float pitch;
  std::int32_t bolts;
};
static_assert(sizeof(ShoeMemberRow) == 48);
#pragma pack(pop)

inline constexpr double kShoeBeltKey = 297978854768.0;
inline constexpr double kShoeMemberKey = 249427001750.0;
inline constexpr int kShoeBeltKind = 10, kShoeMemberKind = 11;

ShoeMemberRow ShoeRowOf(double id, const ShoeProfileStruct& record);
void ShoeRecordFromRow(const ShoeMemberRow& row, ShoeProfileStruct& record);

// Blocks before version 3 had no materials nor marking of their own.
void ShoeAfterLoad(ShoeBlock& block);
// A steel grade outside the lists, an offset flag other than 0 or 1, or a non-finite number.
bool ShoeBlockIsSound(const ShoeBlock& block);
// A member record within the shoe dialog's ranges and lists (a stored row is outside input).
bool ShoeRecordIsSound(const ShoeProfileStruct& record);

}  // namespace girdex
