#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The steep bend of type 3D to the 2001 standard (command 36), also embedded by the 2001 pipe with a
// bend: the table's thirteen columns first (layout).
struct Otvod01Params {
  float pass, di, n, s, r;
  char w[3];  // tangent distance of the 60° bend, or "-"
  float h, c;
  char b[5];  // height of the 180° bend, or "-"
  char m1[8], m2[8], m3[8], m4[8];
  float hatchAngle, hatchStep;
  std::int32_t angle;  // 45, 60, 90 or 180
  char mass[9];        // the chosen angle's mass, or "-"
};
static_assert(sizeof(Otvod01Params) == 89);
static_assert(offsetof(Otvod01Params, b) + 9 == 40);
static_assert(offsetof(Otvod01Params, hatchAngle) + 9 == 77);
static_assert(offsetof(Otvod01Params, mass) + 9 == 89);

#pragma pack(pop)

inline constexpr int kOtvod01RowSize = 68;

void InitOtvod01Params(Otvod01Params& p);
void DrawOtvod01View(const Otvod01Params& p, int view, bool axis);
// The length of the straight legs of a 180° bend (0 without).
double Otvod01Legs(const Otvod01Params& p);

}  // namespace valvia
