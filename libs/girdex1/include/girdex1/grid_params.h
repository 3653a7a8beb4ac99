#pragma once

#include <cstdint>

#include "girdex1/sarray.h"

// The lattice's parameter records, one per kind (the scheme itself is kind 0, the segments' kinds
// 1 to 5). Kinds 0, 1, 3 and 4 are packed bytes as girdex.cfg keeps them; kinds 2 and 5 carry lists.
namespace girdex1 {

#pragma pack(push, 1)
struct GridWidthsParam {  // kind 0
  float topWidth;
  float bottomWidth;
};
static_assert(sizeof(GridWidthsParam) == 8);

struct SegmentLengthParam {  // kind 1, segment A
  float length;
};
static_assert(sizeof(SegmentLengthParam) == 4);

struct SegmentValueParam {  // kinds 3 (segment B: brace distance) and 4 (segment C: gusset height)
  float length;
  std::uint16_t flags;
  float value;
};
static_assert(sizeof(SegmentValueParam) == 10);
#pragma pack(pop)

// Kind 2, segment E.
struct Segment2Param {
  float length = 100;
  std::uint16_t flags = 24;
  girdex1::SArray<float> lowerSpans{0, 1};
  girdex1::SArray<float> upperSpans{0, 1};
};

// Kind 5, segment D.
struct Segment5Param {
  float length = 100;
  std::uint16_t flags = 2;
  girdex1::SArray<float> spans{0, 1};
};

inline constexpr int kGridKindScheme = 0;
inline constexpr int kGridKindA = 1;
inline constexpr int kGridKindE = 2;
inline constexpr int kGridKindB = 3;
inline constexpr int kGridKindC = 4;
inline constexpr int kGridKindD = 5;
inline constexpr int kGridKinds = 6;

}  // namespace girdex1
