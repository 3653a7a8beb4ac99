#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The pipe's own record, after the 9-byte block header (layout; block offset = offset + 9).
struct PipeRecord {
  std::int32_t standard;  // 3262, 8732, 10704, or 1 for the S-bent pipe
  char designation[9];    // the S-bent pipe's standard: "3262-75", "8732-78" or "10704-91"
  float dy;               // nominal bore
  float d;                // outer diameter
  float l1;               // first straight
  float l2s;              // the S-bent pipe's last straight
  float a;                // bend angle
  float l3;               // straight after the (first) bend: an ordinary pipe's L2, the S-bent pipe's L3
  float s;                // wall thickness
  float m;                // mass of one metre, kg
  std::int32_t turn;      // the S-bent pipe's second bend: 0, 90, 180, 270
  float hatchAngle;
  float hatchStep;
  std::uint8_t part1;     // first straight present
  std::uint8_t part2;     // ordinary pipe: the bend; S-bent pipe: the last straight
  std::uint8_t part3;     // the straight at l3
  std::uint8_t reserved69;
  std::int16_t reserved70;
  std::int16_t reserved72;
  std::uint32_t reserved74;
  std::uint32_t reserved78;
  std::int16_t reserved82;
};
static_assert(sizeof(PipeRecord) == 75);
static_assert(offsetof(PipeRecord, designation) + 9 == 13);
static_assert(offsetof(PipeRecord, dy) + 9 == 22);
static_assert(offsetof(PipeRecord, l3) + 9 == 42);
static_assert(offsetof(PipeRecord, turn) + 9 == 54);
static_assert(offsetof(PipeRecord, part1) + 9 == 66);
static_assert(offsetof(PipeRecord, reserved82) + 9 == 82);

#pragma pack(pop)

// The sizes from block offset 22 to the end: saved and restored as one unit.
inline constexpr std::size_t kPipeSizesOffset = offsetof(PipeRecord, dy);
inline constexpr std::size_t kPipeSizesLength = sizeof(PipeRecord) - kPipeSizesOffset;
static_assert(kPipeSizesLength == 62);

}  // namespace valvia
