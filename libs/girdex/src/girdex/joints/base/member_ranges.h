/*
 * Holds the bounds for stored member values as constants, with small predicates that test one
 * value or one pair of values each. They keep no state and report through their result alone.
 */
#pragma once

#include <cmath>
#include <cstdint>

// What the shoe and gusset dialogs offer for a member's holes; a stored row outside it is damage.
namespace girdex {

inline constexpr double kOfferedBoltDiameters[] = {12, 14, 16, 20, 24, 27, 30};
inline constexpr int kOfferedHolesMax = 10;        // 1 .. 10
inline constexpr int kOfferedBoltMultiples = 6;    // 0, n, .. 6n
inline constexpr double kCutFactorLow = 1.5, kCutFactorHigh = 50;
inline constexpr double kPitchLow = 1, kPitchHigh = 1000;
inline constexpr double kShoeGaugeLow = 1, kShoeGaugeHigh = 250;
inline constexpr double kShoeEndDistanceHigh = 100000;
inline constexpr double kGussetGaugeLow = 1, kGussetGaugeHigh = 1000;
inline constexpr double kGussetEndDistanceHigh = 1000;
inline constexpr int kSteelGrades = 6;

// Both ends belong to the range; a NaN or an infinity is never in it.
inline bool InRangeOf(double v, double low, double high) { return std::isfinite(v) && v >= low && v <= high; }
inline bool BoltDiameterOffered(double d) {
  for (double o : kOfferedBoltDiameters)
    if (std::fabs(d - o) < 0.001) return true;
  return false;
}
inline bool HoleCountOffered(std::int32_t n) { return n >= 1 && n <= kOfferedHolesMax; }
inline bool BoltCountOffered(std::int32_t bolts, std::int32_t holes) {
  // The `holes > 0` test must stay ahead of the remainder, which would otherwise divide by zero.
  // For 4 holes the accepted bolt counts are 0, 4, 8 and so on up to 24.
  return holes > 0 && bolts >= 0 && bolts <= kOfferedBoltMultiples * holes && bolts % holes == 0;
}
inline bool ArrangementSound(std::int32_t a) { return a >= 1 && a <= 4; }
inline bool SteelIndexSound(std::int32_t i) { return i >= 0 && i < kSteelGrades; }

}  // namespace girdex
