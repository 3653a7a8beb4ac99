#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The check valve's record after the block header (layout): one KOP.loa row (texts in the table's code
// page), reserved fields and the connected pipe's outer diameter.
struct KopParams {
  char name[16];
  float p, dy, l, m, d;
  char file[20];
  std::uint8_t reserved[8];
  std::uint8_t reservedByte;
  std::int32_t reservedInt;
  float dn;
};
static_assert(sizeof(KopParams) == 73);
static_assert(offsetof(KopParams, file) + 9 == 45);
static_assert(offsetof(KopParams, dn) + 9 == 78);

#pragma pack(pop)

inline constexpr std::size_t kKopRowBytes = 56;

// The defaults of the record's pressure class (p cut to 16, or any other); the 8 reserved bytes and dn
// stay as they are.
void InitKopParams(KopParams& p);

}  // namespace valvia
