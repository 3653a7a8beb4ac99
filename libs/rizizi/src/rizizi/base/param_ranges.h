#pragma once

#include <initializer_list>

// The ranges the parameter forms' edits accept. Parameters that come from a stored record or from
// another library's record pass them before anything is drawn or allocated; out of range, the
// development starts from its defaults.

namespace rizizi {

struct Range {
  double lo;
  double hi;
};

inline constexpr Range kLengthRange{0.0001, 100000};   // diameters, heights, radii
inline constexpr Range kOffsetRange{-100000, 100000};  // offsets and signed heights
inline constexpr Range kRunRange{0, 100000};           // straight runs, gaps
inline constexpr Range kTurnRange{0, 360};             // seam and joint angles
inline constexpr Range kApexRange{0, 180};             // apex and bend angles
inline constexpr Range kCutRange{0, 90};               // angles of cut planes and axes
inline constexpr Range kThicknessRange{0, 1000};       // sheet thickness
inline constexpr Range kDensityRange{0, 30};
inline constexpr Range kUserKRange{0.1, 0.5};
// Step counts: the forms' upper bounds; a caller may ask for fewer steps than a form offers (one
// step draws a cylinder's development as a rectangle), never for none or for millions.
inline constexpr Range kBuildStepsRange{1, 1000};
inline constexpr Range kDimensionStepsRange{1, 1000};
inline constexpr Range kQuarterStepsRange{1, 250};
// An elbow's sector count: its form refuses a count it cannot build with a message at OK (a caller's
// 50 sectors shows it); far past that a record is no elbow.
inline constexpr Range kSectorsRange{0, 1000};
inline constexpr Range kChainCountRange{0, 1000};  // dimensions of a chain (0: none)

// NaN is in no range.
inline bool Within(double value, Range range) { return value >= range.lo && value <= range.hi; }

inline bool AllWithin(std::initializer_list<double> values, Range range) {
  for (const double v : values) {
    if (!Within(v, range)) return false;
  }
  return true;
}

}  // namespace rizizi
