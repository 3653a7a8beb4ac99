#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The pipe with a branch incut: its record after the 9-byte block header (layout; block offset =
// offset + 9).
struct IncutRecord {
  float dy, d, s, m;       // the main pipe
  float l;                 // from the main pipe's start to the branch axis, on its upper outline
  float lt;                // the main pipe's length
  float lp;                // the branch's length from the main pipe's upper outline
  float a;                 // the incut angle, from the main pipe's start side
  float hatchAngle, hatchStep;
  char designation[9];     // the main pipe's standard
  std::int32_t joint;      // 0 branch through the wall, 1 branch outside, 2 angle cut
  float dyb, db, sb, mb;   // the branch
  char designationB[9];    // the branch's standard
};
static_assert(sizeof(IncutRecord) == 78);
static_assert(offsetof(IncutRecord, l) + 9 == 25);
static_assert(offsetof(IncutRecord, designation) + 9 == 49);
static_assert(offsetof(IncutRecord, joint) + 9 == 58);
static_assert(offsetof(IncutRecord, dyb) + 9 == 62);
static_assert(offsetof(IncutRecord, designationB) + 9 == 78);

#pragma pack(pop)

inline constexpr std::int32_t kJointInside = 0;
inline constexpr std::int32_t kJointOutside = 1;
inline constexpr std::int32_t kJointAngleCut = 2;

}  // namespace valvia
