#pragma once

#include <cmath>

#include "vediruvavor/elements/elem_records.h"

// The tolerances the chamber compares its points and sizes with.
namespace vent::equip::chamber {

inline constexpr double kSame = 0.1;

inline double PlanDistance(const CElemConn& a, const CElemConn& b) { return std::hypot(a.x - b.x, a.y - b.y); }
inline bool NearInPlan(const CElemConn& a, const CElemConn& b) { return PlanDistance(a, b) < kSame; }
inline bool Level(double za, double zb, double tolerance = kSame) { return std::fabs(za - zb) < tolerance; }
inline bool Rectangular(double height) { return height >= kSame; }

}  // namespace vent::equip::chamber
