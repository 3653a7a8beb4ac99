#pragma once

#include <cmath>
#include <optional>

#include "vediruvavor/elements/geometry3d.h"

// Small vector arithmetic on model points for the scheme's symbols.

namespace vent::v3 {

inline P3 Add(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline P3 Sub(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline P3 Mul(P3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
inline P3 Mid(P3 a, P3 b) { return Mul(Add(a, b), 0.5); }
inline double Length(P3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
inline double Dist(P3 a, P3 b) { return Length(Sub(b, a)); }
// a + k * u
inline P3 Along(P3 a, P3 u, double k) { return Add(a, Mul(u, k)); }

// The unit vector from A towards B; none when the points coincide (no direction).
inline std::optional<P3> Dir(P3 a, P3 b) {
  const double l = Dist(a, b);
  if (!(l > 1e-9)) return std::nullopt;
  return Mul(Sub(b, a), 1 / l);
}

}  // namespace vent::v3
