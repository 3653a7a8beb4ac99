#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The switching device's record after the block header (layout): one PU.loa row (87 bytes, the
// designation in the table's code page), then the connected pipe's outer diameter.
struct SwitchParams {
  char designation[15];
  float dy, p, l, l1, l2, a, d1, d2, d3, d4, d, n, dd, h, b, bw, f, m;  // dd: bolt holes; bw: handwheel B
  float dn;
};
static_assert(sizeof(SwitchParams) == 91);
static_assert(offsetof(SwitchParams, bw) + 9 == 84);
static_assert(offsetof(SwitchParams, dn) + 9 == 96);

#pragma pack(pop)

inline constexpr std::size_t kSwitchRowBytes = 87;

// The defaults of record offsets 0 to 86 ("ПУ50-16", Dy 50, p 1.6, B 240); Dn stays.
void InitSwitchParams(SwitchParams& p);

}  // namespace valvia
