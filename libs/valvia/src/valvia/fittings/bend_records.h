#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The steep bend of the 1983 standard (command 5), also embedded by the pipe with a bend: the table's
// twelve columns first (layout).
struct OtvodParams {
  float pass, di, l1, l2, l3, s, p1, p2, p3, m1, m2, m3;
  float hatchAngle, hatchStep;
  std::int32_t angle;   // 45, 60 or 90
  std::int32_t medium;  // 1 non-aggressive, 2 moderately aggressive, 3 steam or hot water
  float p, m;           // the medium's pressure, the angle's mass
  std::uint8_t reserved;
};
static_assert(sizeof(OtvodParams) == 73);
static_assert(offsetof(OtvodParams, angle) + 9 == 65);
static_assert(offsetof(OtvodParams, reserved) + 9 == 81);

#pragma pack(pop)

inline constexpr int kOtvodRowSize = 48;

void InitOtvodParams(OtvodParams& p);
// The bend of a record in its own coordinates: view 0 outline, 1 section, 4 the back of end 2, any
// other the view into end 2.
void DrawOtvodView(const OtvodParams& p, int view, bool axis);

}  // namespace valvia
