#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The elbow of the 1983 standard (command 34) (layout). Dy to m are one row of its size table.
struct AnglesParams {
  float Dy, i, D, d, L, l, B, r, m;
  float reserved1, reserved2;  // 10 and 100, never read
  float Py, Pp;
  std::int32_t reserved3;  // 1, never read
  float hatchAngle, hatchStep;
  float d0;
  std::int32_t t;   // preparation type, 1 or 2
  char grade[31];   // zero-terminated
  std::int32_t standard, year;
  std::int32_t reserved4;
  std::int32_t flags;  // bit 0: simplified
};
static_assert(sizeof(AnglesParams) == 119);
static_assert(offsetof(AnglesParams, Py) + 9 == 53);
static_assert(offsetof(AnglesParams, d0) + 9 == 73);
static_assert(offsetof(AnglesParams, grade) + 9 == 81);
static_assert(offsetof(AnglesParams, flags) + 9 == 124);

#pragma pack(pop)

inline constexpr int kAnglesRowFloats = 9;
inline constexpr std::int32_t kAnglesSimplified = 1;

void InitAnglesParams(AnglesParams& p);
// The views of an elbow into the open group: 0 main, 1 its section, 4 from the left, 6 from the right.
void DrawAnglesView(const AnglesParams& p, int view, bool axis);

}  // namespace valvia
