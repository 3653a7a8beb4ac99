#pragma once

#include <cstdint>

#include "girdex/joints/butt/butt_block.h"

// The request a butt joint writes on each of its two marking lines; the members lay their holes and
// their shortening by half the gap from it.
namespace girdex {

inline constexpr double kButtMarkKey = 154637231086.0;
inline constexpr int kButtMarkKind = 3;

#pragma pack(push, 1)
struct ButtMark {
  double id;
  std::int32_t end;  // 1: the attach point is the segment's first point; 2: it is not
  float boltDiameter;
  std::int32_t holes;
  float gap;
  std::int32_t arrangement;
  float cutSize;
  float firstRow;
  float rowDistance;
  float pitch;
  std::int32_t member;  // 1 or 2
};
static_assert(sizeof(ButtMark) == 48);
#pragma pack(pop)

// The mark of member 1 or 2 whose marking line ends (1 or 2) at the joint; `rowShift` of both.
ButtMark MakeButtMark(const ButtBlock& block, int member, int end, const float (&rowShift)[2]);

}  // namespace girdex
