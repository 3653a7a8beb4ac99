#pragma once

#include <cstddef>
#include <cstdint>

namespace valvia {

#pragma pack(push, 1)

// The header of an element's parameter block (layout): the block stored with the element's macro
// object and kept as its command's defaults is this header followed by the class's own record.
struct ElementHeader {
  std::uint32_t reserved;  // always 0
  std::uint16_t flags;     // kFlagSpc, kFlagAxis, kFlagTrend
  std::uint8_t view;       // 0-13: even a plain view, the next odd one the same in section
  std::uint8_t basePoint;  // 0-5
  std::uint8_t version;    // 3
};
static_assert(sizeof(ElementHeader) == 9);
static_assert(offsetof(ElementHeader, flags) == 4);
static_assert(offsetof(ElementHeader, view) == 6);
static_assert(offsetof(ElementHeader, version) == 8);

// The pipeline parameters an element carries (layout, 28 bytes).
struct PipeParams {
  float dy;         // nominal bore, mm
  float s;          // wall thickness, mm
  float p;          // nominal pressure, MPa
  std::uint32_t medium;  // 0 non-aggressive, 1 moderately aggressive, 3 steam or hot water
  float sTolerance;  // half-width of the accepted wall range
  float dn;          // outer diameter, mm
  float dnTolerance;
};
static_assert(sizeof(PipeParams) == 28);

#pragma pack(pop)

inline constexpr std::uint16_t kFlagSpc = 1;    // make specification objects
inline constexpr std::uint16_t kFlagAxis = 2;   // draw the axis
inline constexpr std::uint16_t kFlagTrend = 4;  // mirrored about the axis through the base point
inline constexpr std::uint8_t kBlockVersion = 3;
inline constexpr std::size_t kHeaderSize = sizeof(ElementHeader);

// Base-point position: element coordinates (mm) and the direction (degrees).
struct BasePosition {
  double x = 0, y = 0, angle = 0;
};

}  // namespace valvia
