#pragma once

#include <cstddef>
#include <cstdint>

// The support lug's parameters (GOST 26296-84): a row of 26296.loa (execution, load and 14 sizes),
// then the vessel, the pad and the hatch. A file format: packed, the 79 bytes after the header.

namespace ziru {

#pragma pack(push, 1)
struct LugRecord {
  std::int16_t isp;  // execution 1-4
  float Q;           // load, N
  float L, B1, B2, h1, H, c, e, s, d, t, m, Bp, Hp, k;
  float D;  // apparatus diameter
  float S;  // pad thickness
  std::uint8_t pad;
  float hatchAngle, hatchStep;
};
#pragma pack(pop)

static_assert(sizeof(LugRecord) == 79);
static_assert(offsetof(LugRecord, L) == 6);
static_assert(offsetof(LugRecord, k) == 58);
static_assert(offsetof(LugRecord, D) == 62);
static_assert(offsetof(LugRecord, pad) == 70);
static_assert(offsetof(LugRecord, hatchStep) == 75);

// What a table row fills of the record.
inline constexpr std::size_t kLugRowSize = offsetof(LugRecord, D);

}  // namespace ziru
