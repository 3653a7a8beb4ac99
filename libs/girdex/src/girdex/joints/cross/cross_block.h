#pragma once

#include <cstddef>
#include <cstdint>

#include "girdex/base/records.h"

// The cross joint's stored block and the hole and cut-out requests it writes on its members.
namespace girdex {

inline constexpr std::uint8_t kCrossBlockVersion = 2;
inline constexpr std::int32_t kCrossMaxBolts = 6;  // the dialog offers 0..6

#pragma pack(push, 1)
struct CrossBlock {
  UnitBaseStruct base;
  CrosUnitStruct cross;
};
static_assert(sizeof(CrossBlock) == 119);

// A middle member on a segment: kind 8 when it is the cut member (with the cut), else kind 7.
struct CrossMiddleMark {
  double id;
  float distance;  // from the line's first point to the joint point
  float boltDiameter;
  float cutFrom, cutTo;
};
static_assert(sizeof(CrossMiddleMark) == 24);
// A middle member on a polyline: kind 16 when it is the cut member, else kind 15.
struct CrossMiddlePolylineMark {
  double id;
  std::int32_t segment;
  float distance;
  float boltDiameter;
  float cutFrom, cutTo;
};
static_assert(sizeof(CrossMiddlePolylineMark) == 28);
// An end member: kind 6, or kind 9 with its clearance length in a collinear pair.
struct CrossEndMark {
  double id;
  std::int32_t end;  // the member's end at the joint point, 1 or 2
  float boltDiameter;
  float cutSize;
  float pairLength;
};
static_assert(sizeof(CrossEndMark) == 24);
#pragma pack(pop)

inline constexpr double kCrossCutKey = 150048224830.0, kCrossMiddleKey = 228162694399.0;
inline constexpr double kCrossCutPolylineKey = 219297703959.0, kCrossMiddlePolylineKey = 123846645849.0;
inline constexpr double kCrossEndKey = 229933316204.0, kCrossPairKey = 110544020172.0;
inline constexpr int kCrossCutKind = 8, kCrossMiddleKind = 7, kCrossCutPolylineKind = 16,
                     kCrossMiddlePolylineKind = 15, kCrossEndKind = 6, kCrossPairKind = 9;
// The row sizes without the cut (kinds 7 and 15) and without the pair length (kind 6).
inline constexpr int kCrossMiddleRow = 16, kCrossMiddlePolylineRow = 20, kCrossEndRow = 20;

// Before version 2 the joint had one bolt.
void CrossAfterLoad(CrossBlock& block);
// After loading: a bolt count the dialog does not offer or a non-finite number marks it damaged.
bool CrossBlockIsSound(const CrossBlock& block);
// Two directions in degrees lie on one straight line: within 0.1 of equal or of opposite.
bool CrossCollinear(double angle1, double angle2);
// A pair member's clearance length: past the farthest middle flange crossing by size 2 + 15, and
// never below 2·size 2 + 15.
float CrossPairLength(double farthestCrossing, double size2);
// The size stored for a typed multiple of the bolt diameter: its whole part.
float CrossEdgeOf(double d, double multiple);

}  // namespace girdex
