#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The bent bend of the 1983 standard (command 32) (layout). Dy to m are one row of its size table.
struct O22793Params {
  float Dy;
  char DxS[7];  // pipe size text, zero-terminated
  std::int16_t isp;
  float d0;
  std::int16_t tr;  // 0 single bevel, other compound bevel
  float D, s, r, L, L15, L30, L45, L60, L90, m;
  char grade[12];  // zero-terminated
  float hatchAngle, hatchStep;
  std::int32_t angle;  // 15, 30, 45, 60 or 90
  float L1;
  std::uint32_t reserved1;
  std::uint8_t reserved2;
  std::uint8_t simplified;
  float Py;
};
static_assert(sizeof(O22793Params) == 97);
static_assert(offsetof(O22793Params, grade) + 9 == 68);
static_assert(offsetof(O22793Params, angle) + 9 == 88);
static_assert(offsetof(O22793Params, simplified) + 9 == 101);
static_assert(offsetof(O22793Params, Py) + 9 == 102);

#pragma pack(pop)

inline constexpr int kO22793RowSize = 59;

void InitO22793Params(O22793Params& p);
// The views of a bent bend into the open group: 0 main, 1 its section, 4 from the left, 6 from the right.
void DrawO22793View(const O22793Params& p, int view, bool axis);

}  // namespace valvia
