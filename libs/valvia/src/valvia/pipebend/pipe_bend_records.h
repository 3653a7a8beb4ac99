#pragma once

#include <cstddef>
#include <cstdint>

#include "valvia/fittings/bend_records.h"

namespace valvia {

#pragma pack(push, 1)

// The pipe part that both pipes with a bend share (layout; block offset = offset + 9).
struct PipeBendPipePart {
  float dy, d, s, m;
  float l;         // blank length: spacing of the joint lines
  float l1, l2;    // pipe pieces 1 and 2
  std::uint8_t piece1, piece2, bend;  // presence
  float hatchAngle, hatchStep;
  char standard[9];  // "3262-75", "8732-78" or "10704-91"
};
static_assert(sizeof(PipeBendPipePart) == 48);
static_assert(offsetof(PipeBendPipePart, piece1) + 9 == 37);
static_assert(offsetof(PipeBendPipePart, hatchAngle) + 9 == 40);

// The pipe with a bend of the 1983 bend standard (command 27): the whole bend record embedded.
struct PipeOtvodRecord {
  PipeBendPipePart pipe;
  std::uint8_t agreement;  // the bend matched the pipe at the last dialog change
  OtvodParams bend;
};
static_assert(sizeof(PipeOtvodRecord) == 122);
static_assert(offsetof(PipeOtvodRecord, bend) + 9 == 58);
static_assert(offsetof(PipeOtvodRecord, bend.angle) + 9 == 114);

// The pipe with a bend of the 2001 bend standards (command 42): the bend's own short part.
struct PipeOtvod01Record {
  PipeBendPipePart pipe;
  char bendStandard[11];  // "17375-2001" or "30753-2001"
  std::uint8_t agreement;
  float bendDy, bendDn, n, bendS, r;
  char b[5];
  std::int32_t angle;  // 45, 60, 90 or 180
  char mass[8];        // kg, or "-"
};
static_assert(sizeof(PipeOtvod01Record) == 97);
static_assert(offsetof(PipeOtvod01Record, agreement) + 9 == 68);
static_assert(offsetof(PipeOtvod01Record, b) + 9 == 89);
static_assert(offsetof(PipeOtvod01Record, mass) + 9 == 98);

#pragma pack(pop)

inline constexpr const char* kBendStandard17375 = "17375-2001";
inline constexpr const char* kBendStandard30753 = "30753-2001";

}  // namespace valvia
