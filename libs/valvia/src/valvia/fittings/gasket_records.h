#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace valvia {

#pragma pack(push, 1)

// The flat elastic gasket (command 28): the table's row first (layout).
struct ProkParams {
  float dy, pMin, pMax, d, dIn, m, s;  // m: the mass of 1000 gaskets
  std::int16_t type;                   // version 1 to 6
  float hatchAngle, hatchStep;
  std::uint8_t reserved;
  std::uint32_t reserved2;
  float dn;  // the outer diameter of the connected pipe
};
static_assert(sizeof(ProkParams) == 47);
static_assert(offsetof(ProkParams, type) + 9 == 37);
static_assert(offsetof(ProkParams, dn) + 9 == 52);

#pragma pack(pop)

inline constexpr int kProkRowSize = 32;  // seven reals and the type (32-bit)

void InitProkParams(ProkParams& p);

// The version's label in the list ("А" ... "Д"), its letter in the specification, its material and the
// sealing surface it serves; empty for another type.
const char* ProkVersionLetter(int type);
const char* ProkMaterial(int type);
const char* ProkSurface(int type);
// The version of a label; 0 for a text that is none.
int ProkVersionOf(const std::string& label);

}  // namespace valvia
