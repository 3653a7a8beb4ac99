#pragma once

#include <cstddef>
#include <cstdint>

// The manhole's parameters: one row of 13533.loa or 13616.loa as the full relation reads it, then the
// rubber-lining flag no table holds. A file format: packed, the 193 bytes stored after the header.

namespace ziru {

#pragma pack(push, 1)
struct HatchRecord {
  std::int16_t Gost;  // 13533, 13616, 13617 or 13618
  char gost[7];       // "13.533", zero-terminated
  float Dy, Py;
  char designation[17];  // Windows-1251, zero-terminated
  float height, boreD, wall, neckLength, insertDepth, coverRise;
  float boltD, nutE, nutS, pitch, headK, boltLength;
  std::int16_t boltCount;
  float handleLength, handleHeight, handleLeg, handleBend, handleRod, plateThickness, mass;
  // 13616-13618 only.
  float hingeBlockEnd, hingeOffset, hingeBlockHeight, pinD, pinFlats, pinTop, rodBottom, rodD;
  float recessDepth, recessWidth, lowerBlockEnd, armLength, armWidth, armLow, armHigh;
  float cotterD, cotterLength, cotterHeight, handleX, width;
  std::uint8_t gummed;
};
#pragma pack(pop)

static_assert(sizeof(HatchRecord) == 193);
static_assert(offsetof(HatchRecord, Dy) == 9);
static_assert(offsetof(HatchRecord, designation) == 17);
static_assert(offsetof(HatchRecord, height) == 34);
static_assert(offsetof(HatchRecord, boltCount) == 82);
static_assert(offsetof(HatchRecord, mass) == 108);
static_assert(offsetof(HatchRecord, hingeBlockEnd) == 112);
static_assert(offsetof(HatchRecord, width) == 188);
static_assert(offsetof(HatchRecord, gummed) == 192);

// What the 13533 table fills of the record.
inline constexpr std::size_t kHatch13533RowSize = offsetof(HatchRecord, hingeBlockEnd);
inline constexpr std::size_t kHatch13616RowSize = offsetof(HatchRecord, gummed);

inline constexpr int kGost13533 = 13533;
inline constexpr int kGost13616 = 13616;
inline constexpr int kGost13617 = 13617;
inline constexpr int kGost13618 = 13618;

}  // namespace ziru
