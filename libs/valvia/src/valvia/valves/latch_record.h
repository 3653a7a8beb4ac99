#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The wedge gate valve's record after the block header (layout): the fifteen columns of a ZKL.loa row,
// then the connected pipe's outer diameter and the drive flags.
struct LatchParams {
  float p, dy, l, d, d1, d2, h, h1, hh, b, dd, n, d0, m, h2;  // hh: raised-face width; dd: bolt holes
  float dn;
  std::uint8_t drive;  // bit 1: electric drive
};
static_assert(sizeof(LatchParams) == 65);
static_assert(offsetof(LatchParams, dn) + 9 == 69);
static_assert(offsetof(LatchParams, drive) + 9 == 73);

#pragma pack(pop)

inline constexpr std::size_t kLatchRowBytes = 15 * sizeof(float);
inline constexpr std::uint8_t kLatchElectric = 2;

// The sixteen reals of a new valve (P 1.6, Dy 50, handwheel Do 240); the drive flags stay.
void InitLatchParams(LatchParams& p);

}  // namespace valvia
