#pragma once

#include <gtest/gtest.h>

#include "geometry/point.h"

namespace geom {

// Both coordinates within the tolerance.
inline void ExpectNear(Point a, Point b, double tol = 1e-9) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}

}  // namespace geom
