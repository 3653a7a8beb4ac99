#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The brass shut-off valve's record after the block header (layout): one VL.loa row, texts in the
// table's code page.
struct ValveParams {
  char designation[10];
  float dy, p;
  char thread[10];
  float resistance, l, h, b, m, dn;
};
static_assert(sizeof(ValveParams) == 52);
static_assert(offsetof(ValveParams, thread) + 9 == 27);
static_assert(offsetof(ValveParams, dn) + 9 == 57);

#pragma pack(pop)

// The defaults: "ВЛ-15-00", Dy 15, p 10, "Труб 1/2", L 55, H 85; the text fields zeroed past their text.
void InitValveParams(ValveParams& p);

}  // namespace valvia
