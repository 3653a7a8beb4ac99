#pragma once

#include <cstdint>

#include "girdex/base/records.h"
#include "girdex/joints/contour/member_records.h"

// The shoe joint's stored block and the request rows it writes on its members.
namespace girdex {

inline constexpr std::uint8_t kShoeBlockVersion = 3;

#pragma pack(push, 1)
struct ShoeBlock {
  UnitBaseStruct base;
  ShoeUnitStruct shoe;
};
static_assert(sizeof(ShoeBlock) == 198);
#pragma pack(pop)
// On each member (kind 10 for the belt, 11 for the others).
using ShoeMemberRow = MemberEndRow;

inline constexpr double kShoeBeltKey = 297978854768.0;
inline constexpr double kShoeMemberKey = 249427001750.0;
inline constexpr int kShoeBeltKind = 10, kShoeMemberKind = 11;

// Blocks before version 3 had no materials nor marking of their own.
void ShoeAfterLoad(ShoeBlock& block);
// A steel grade outside the lists, an offset flag other than 0 or 1, or a non-finite number.
bool ShoeBlockIsSound(const ShoeBlock& block);
// A member record within the shoe dialog's ranges and lists (a stored row is outside input).
bool ShoeRecordIsSound(const ShoeProfileStruct& record);

}  // namespace girdex
