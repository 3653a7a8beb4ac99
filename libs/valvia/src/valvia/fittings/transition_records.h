#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The preparation of one end of a transition: the last five columns of an end-preparation row. The
// texts hold exactly their characters, with no terminator.
struct TrasitionEnd {
  float d0;        // bore at the end face
  char tol[5];     // tolerance text of d0
  char type;       // 'A' or 'B'
  float D;         // pipe outer diameter
  float s;         // pipe wall
};
static_assert(sizeof(TrasitionEnd) == 18);

// The transition of the 1983 standard (command 35) (layout). The first eleven fields are one row of
// its size table.
struct TrasitionParams {
  float pass_v, pass_y, n, D_out, D1_out, d_in, d1_in, L, l, r, m;
  float hatchAngle, hatchStep;
  char me[12];  // steel grade, zero-padded; all twelve may be characters
  float p;      // nominal pressure
  TrasitionEnd small, large;
  std::uint32_t detailed;  // 1: both end preparations drawn
};
static_assert(sizeof(TrasitionParams) == 108);
static_assert(offsetof(TrasitionParams, me) + 9 == 61);
static_assert(offsetof(TrasitionParams, small) + 9 == 77);
static_assert(offsetof(TrasitionParams, large) + 9 == 95);
static_assert(offsetof(TrasitionParams, detailed) + 9 == 113);

#pragma pack(pop)

inline constexpr int kTrasitionRowFloats = 11;

void InitTrasitionParams(TrasitionParams& p);
// The views of a transition into the open group: 0 and 1 (cut) main, 4 and 6 from either end.
void DrawTransition(const TrasitionParams& p, int view, bool axis);

}  // namespace valvia
