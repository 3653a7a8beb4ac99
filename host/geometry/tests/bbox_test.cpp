/*
 * Compares the bounding boxes of curves and point sets with extents worked out by hand, then
 * checks how a box grows from empty and answers containment queries.
 */
#include "geometry/bbox.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace geom {
namespace {

void ExpectBox(const Box& b, Point min, Point max, double tol = 1e-9) {
  ASSERT_FALSE(b.empty());
  EXPECT_NEAR(b.min.x, min.x, tol);
  EXPECT_NEAR(b.min.y, min.y, tol);
  EXPECT_NEAR(b.max.x, max.x, tol);
  EXPECT_NEAR(b.max.y, max.y, tol);
}

TEST(Bounds, ArcsIncludeTheExtremesTheyPass) {
  const double s = std::sqrt(0.5) * 10;
  // Counter-clockwise from 45 to 135 the arc passes 90, so its top is 10 although both ends lie at
  // about 7.07.
  ExpectBox(BoundsOf(Arc{{0, 0}, 10, 45, 135, 1}), {-s, s}, {s, 10});
  ExpectBox(BoundsOf(Arc{{0, 0}, 10, 135, 45, 1}), {-10, -10}, {10, s});
  // Direction -1 from 135 to 45 runs back over the first arc, so the box is the same.
  ExpectBox(BoundsOf(Arc{{0, 0}, 10, 135, 45, -1}), {-s, s}, {s, 10});
  ExpectBox(BoundsOf(Arc{{5, 5}, 10, 350, 10, 1}), {5 + 10 * std::cos(10 * M_PI / 180), 5 - 10 * std::sin(10 * M_PI / 180)},
            {15, 5 + 10 * std::sin(10 * M_PI / 180)});
  // Equal start and end angles stand for the full circle, not an empty arc.
  ExpectBox(BoundsOf(Arc{{0, 0}, 2, 0, 0, 1}), {-2, -2}, {2, 2});
}

TEST(Bounds, EllipsesSegmentsCirclesPoints) {
  // At 45 degrees both half extents are sqrt(62.5), about 7.91.
  const double hw = std::sqrt(100 * 0.5 + 25 * 0.5);
  ExpectBox(BoundsOf(Ellipse{{0, 0}, 10, 5, 45, 0, 360, 1}), {-hw, -hw}, {hw, hw});
  // The upper half of an axis-parallel ellipse.
  ExpectBox(BoundsOf(Ellipse{{1, 1}, 10, 5, 0, 0, 180, 1}), {-9, 1}, {11, 6});
  ExpectBox(BoundsOf(Segment{{3, -1}, {-2, 4}}), {-2, -1}, {3, 4});
  ExpectBox(BoundsOf(Circle{{1, 2}, 3}), {-2, -1}, {4, 5});
  const std::vector<Point> pts{{1, 1}, {-1, 5}, {3, 0}};
  ExpectBox(BoundsOf(pts), {-1, 0}, {3, 5});
  EXPECT_TRUE(BoundsOf(std::vector<Point>{}).empty());
  Box b;
  EXPECT_TRUE(b.empty());
  b.Add({1, 1});
  EXPECT_TRUE(b.Contains({1, 1}));
  EXPECT_FALSE(b.Contains({1.1, 1}));
  EXPECT_TRUE(b.Contains({1.1, 1}, 0.2));
}

}  // namespace
}  // namespace geom
