#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The tee of the 1983 standard (command 11): its record after the block header (layout).
struct TeeParams {
  float dyRun, dyBranch;  // nominal bores
  float dnRun, dnBranch;  // outer diameters
  float l, h;             // branch axis to each run end; run axis to the branch end
  float s, r;             // wall; fillet radius
  float p, m;             // nominal pressure; mass
  std::uint32_t medium;   // 0 non-aggressive, 1 moderately aggressive, 3 steam or hot water
  std::uint32_t reducing;
  float hatchAngle, hatchStep;
  std::uint16_t kept;
};
static_assert(sizeof(TeeParams) == 58);
static_assert(offsetof(TeeParams, medium) + 9 == 49);
static_assert(offsetof(TeeParams, hatchAngle) + 9 == 57);
static_assert(offsetof(TeeParams, kept) + 9 == 65);

// The tee of the 2001 standard (command 38): the table's eleven columns first (layout).
struct Tee01Params {
  float dy, dm, dn, n, s, dn1, s2, l, h, r, m;
  std::uint32_t reducing;
  float hatchAngle, hatchStep;
  std::uint16_t kept;
};
static_assert(sizeof(Tee01Params) == 58);
static_assert(offsetof(Tee01Params, reducing) + 9 == 53);
static_assert(offsetof(Tee01Params, hatchAngle) + 9 == 57);

#pragma pack(pop)

void InitTeeParams(TeeParams& p);
void InitTee01Params(Tee01Params& p);

}  // namespace valvia
