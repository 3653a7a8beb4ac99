#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The spring safety valve's record after the block header (layout). A Kpp.loa row fills it with its
// first two unnamed reals exchanged (L, m in the table; m, L here).
struct KppParams {
  char name[20];
  float py, dy, m, l, l1, h, d, d34;  // d34: D3 for Py 16, else D4
  std::uint8_t reserved[8];
  std::uint8_t reservedByte;
  std::uint32_t reservedInt;
  float dn;
};
static_assert(sizeof(KppParams) == 69);
static_assert(offsetof(KppParams, m) + 9 == 37);
static_assert(offsetof(KppParams, dn) + 9 == 74);

// A Kpp.loa row as the table holds it.
struct KppRow {
  char name[20];
  float py, dy, l, m, l1, h, d, d34;
};
static_assert(sizeof(KppRow) == 52);

#pragma pack(pop)

// The defaults of the record's pressure class (Py cut to 40, 160, or any other).
void InitKppParams(KppParams& p);

}  // namespace valvia
