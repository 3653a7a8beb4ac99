#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The double bend of the 1983 standard (command 31) (layout). Dy to m are one row of its size table.
struct BendsParams {
  float Dy, i, D, D1, d, L, r, A, s, s1, m;
  float reserved1, reserved2;  // 10 and 100, never read
  float Py, Pp;
  std::int32_t reserved3;  // 1, never read
  float hatchAngle, hatchStep;
  float d0;
  std::int32_t kind;  // 1 single bevel, 2 compound bevel
  char grade[31];     // zero-terminated
  std::int32_t standard, year;
  std::int32_t reserved4;
  std::int32_t flags;  // bit 0: simplified
  std::uint8_t reserved5;
};
static_assert(sizeof(BendsParams) == 128);
static_assert(offsetof(BendsParams, Py) + 9 == 61);
static_assert(offsetof(BendsParams, d0) + 9 == 81);
static_assert(offsetof(BendsParams, grade) + 9 == 89);
static_assert(offsetof(BendsParams, standard) + 9 == 120);
static_assert(offsetof(BendsParams, flags) + 9 == 132);

#pragma pack(pop)

inline constexpr int kBendsRowFloats = 11;
inline constexpr std::int32_t kBendsSimplified = 1;

void InitBendsParams(BendsParams& p);
// The views of a double bend into the open group: 0 main, 1 its section, 2 top, 4 side.
void DrawBendsView(const BendsParams& p, int view, bool axis);

}  // namespace valvia
