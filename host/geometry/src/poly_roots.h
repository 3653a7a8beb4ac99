#pragma once

#include <vector>

namespace geom::detail {

// Real roots of f(u) = f0 + f1 u + f2 u^2 + f3 u^3 in [lo, hi], ascending. Values within vtol of
// zero at a turning point or an end count as a root (a touching line), so a tangent is found once.
void CubicRootsIn(double f0, double f1, double f2, double f3, double lo, double hi, double vtol,
                  std::vector<double>& out);

// Roots of a + b u + c u^2 strictly inside (lo, hi), ascending.
void QuadraticRootsIn(double a, double b, double c, double lo, double hi, std::vector<double>& out);

}  // namespace geom::detail
