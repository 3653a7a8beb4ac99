#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The steep bend of type 2D (command 41), also embedded by the 2001 pipe with a bend: the table's
// thirteen columns first; n and di stand in the other order than in the 3D bend's record (layout).
struct Otvod30753Params {
  float pass, n, di, s, r;
  char w[5], h[5];  // tangent distances of the 60° and 45° bends, or "-"
  float c;
  char b[5];  // height of the 180° bend, or "-"
  char m1[8], m2[8], m3[8], m4[8];
  float hatchAngle, hatchStep;
  std::int32_t angle;
  char mass[9];
};
static_assert(sizeof(Otvod30753Params) == 92);
static_assert(offsetof(Otvod30753Params, c) + 9 == 39);
static_assert(offsetof(Otvod30753Params, hatchAngle) + 9 == 80);
static_assert(offsetof(Otvod30753Params, mass) + 9 == 92);

#pragma pack(pop)

inline constexpr int kOtvod30753RowSize = 71;

void InitOtvod30753Params(Otvod30753Params& p);
void DrawOtvod30753View(const Otvod30753Params& p, int view, bool axis);
// The straight legs of a 180° bend whose height exceeds the torus (0 without).
double Otvod30753Legs(const Otvod30753Params& p);

}  // namespace valvia
