#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The reducer of the 1983 standard (commands 7 and 21) (layout).
struct ReducerParams {
  std::uint32_t kind;  // 1 concentric, 2 eccentric
  float dyLarge, dySmall, dnLarge, dnSmall, l, s, s1, p, m;
  std::uint32_t medium;
  float hatchAngle, hatchStep;
  std::uint16_t reserved;
};
static_assert(sizeof(ReducerParams) == 54);
static_assert(offsetof(ReducerParams, medium) + 9 == 49);
static_assert(offsetof(ReducerParams, reserved) + 9 == 61);

// The reducer of the 2001 standard (commands 39 and 40): the table's nine columns after the kind (layout).
struct Reducer01Params {
  std::uint32_t kind;
  float dy, dm, n, d1, s1, d2, s2, l, m;
  float r1, r2;  // surface radii, shown in the dialog
  float hatchAngle, hatchStep;
};
static_assert(sizeof(Reducer01Params) == 56);
static_assert(offsetof(Reducer01Params, r1) + 9 == 49);

#pragma pack(pop)

inline constexpr std::uint32_t kConcentric = 1;
inline constexpr std::uint32_t kEccentric = 2;

// Defaults of everything but the kind.
void InitReducerParams(ReducerParams& p);
void InitReducer01Params(Reducer01Params& p);

// A reducer's profile: one open smooth curve through six points (y negated with `mirror`).
void DrawProfileCurve(const double x[6], const double y[6], bool mirror, int style);

}  // namespace valvia
