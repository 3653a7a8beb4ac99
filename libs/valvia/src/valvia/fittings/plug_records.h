#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The elliptic plug of the 1983 standard (command 10): the table's eight columns first (layout).
struct PlugParams {
  float pass, di, h, s, p1, p2, p3, m;
  float hatchAngle, hatchStep;
  std::uint32_t medium;  // 0 non-aggressive, 1 moderately aggressive, 3 steam or hot water
  float p;               // the pressure of the medium
};
static_assert(sizeof(PlugParams) == 48);
static_assert(offsetof(PlugParams, hatchAngle) + 9 == 41);
static_assert(offsetof(PlugParams, medium) + 9 == 49);

// The elliptic plug of the 2001 standard (command 37): the table's row first (layout).
struct Plug01Params {
  float pass, n, di, s, h;
  char m[6];  // the mass as the table writes it, "-" where it has none
  float hatchAngle, hatchStep;
};
static_assert(sizeof(Plug01Params) == 34);
static_assert(offsetof(Plug01Params, hatchAngle) + 9 == 35);

#pragma pack(pop)

inline constexpr int kPlugBlockSize = 57;
inline constexpr int kPlugRowSize = 32;    // the eight reals of a row
inline constexpr int kPlug01RowSize = 26;  // five reals and the mass text

void InitPlugParams(PlugParams& p);
void InitPlug01Params(Plug01Params& p);

}  // namespace valvia
