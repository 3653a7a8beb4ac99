#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The ball valve's record after the block header (layout): a table row (nine reals and the drive's low
// half), the product line, two reserved fields and the connected pipe's outer diameter.
struct CockParams {
  float dy, p, h, l, d, d1, a, b, m;
  std::int32_t drive;  // 1 manual, 2 pneumatic
  std::int32_t line;   // product line 0-5
  std::int32_t reserved;
  std::int16_t reserved2;
  float dn;
};
static_assert(sizeof(CockParams) == 54);
static_assert(offsetof(CockParams, drive) + 9 == 45);
static_assert(offsetof(CockParams, reserved2) + 9 == 57);
static_assert(offsetof(CockParams, dn) + 9 == 59);

#pragma pack(pop)

inline constexpr std::size_t kCockRowBytes = 38;  // Dy to the drive's low half
inline constexpr int kCockManual = 1;
inline constexpr int kCockPneumatic = 2;
inline constexpr int kCockLines = 6;

// A product line: its designation, table and default row.
struct CockLine {
  const char* designation;
  const char* table;
  float dy, p, h, l, d, d1, a, b, m;
  int drive;
  float dn;
};
// The line of a record; a line outside 0-5 is line 0.
const CockLine& CockLineOf(int line);

// The default row, drive and dn of the record's line, and 1 in the reserved 16-bit field.
void InitCockParams(CockParams& p);

}  // namespace valvia
