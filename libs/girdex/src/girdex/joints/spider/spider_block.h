#pragma once

#include <cstddef>
#include <cstdint>

#include "girdex/base/records.h"

// The spider joint's stored block and the hole requests it writes on its five members.
namespace girdex {

inline constexpr std::uint8_t kSpiderBlockVersion = 4;

#pragma pack(push, 1)
struct SpiderBlock {
  UnitBaseStruct base;
  SpiderStruct spider;
};
static_assert(sizeof(SpiderBlock) == 353);

// On the middle member (kind 5): its holes centred on the joint point.
struct SpiderMiddleMark {
  double id;
  float boltDiameter;
  float pitch;
  float distance;  // from the marking line's first point to the joint point
  std::int32_t holes;
};
static_assert(sizeof(SpiderMiddleMark) == 24);
// On each end member (kind 4): its holes from the cut point along the marking line.
struct SpiderEndMark {
  double id;
  std::int32_t end;  // 1: the joint point is the line's first point; 2: it is not
  float boltDiameter;
  std::int32_t holes;
  float cutBack;
  float edge;
  float pitch;
  std::int32_t position;  // 1..4
};
static_assert(sizeof(SpiderEndMark) == 36);
#pragma pack(pop)

inline constexpr double kSpiderMiddleKey = 111275411453.0;
inline constexpr double kSpiderEndKey = 174221554441.0;
inline constexpr int kSpiderMiddleKind = 5, kSpiderEndKind = 4;

// Blocks before version 4 had no bolt counts nor plate data of their own.
void SpiderAfterLoad(SpiderBlock& block);
// After loading: hole counts the dialog does not offer, a steel grade outside its list or a
// non-finite number mark it damaged.
bool SpiderBlockIsSound(const SpiderBlock& block);

}  // namespace girdex
