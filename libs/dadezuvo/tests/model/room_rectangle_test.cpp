#include "dadezuvo/rooms/room_rectangle.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace dadezuvo {
namespace {

// A length × width rectangle from (x, y) whose length side points at `angle` degrees.
PointContour Rectangle(double x, double y, double angle, double length, double width) {
  const double a = angle * std::numbers::pi / 180;
  const double lx = std::cos(a), ly = std::sin(a), wx = -std::sin(a), wy = std::cos(a);
  return PointContour({{x, y},
                       {x + length * lx, y + length * ly},
                       {x + length * lx + width * wx, y + length * ly + width * wy},
                       {x + width * wx, y + width * wy}});
}

TEST(RoomRectangleTest, FindsSidesAndDirectionOfATurnedRoom) {
  struct Case {
    double angle;
    double expectAngle;
  } cases[] = {{30, 30}, {0, 0}, {75, 75}, {120, -60}, {-20, -20}};
  for (const Case& c : cases) {
    PointContour room = Rectangle(1000, 2000, c.angle, 10000, 3000);
    const auto before = room.Points();
    const RoomRectangle r = FitRoomRectangle(room);
    EXPECT_NEAR(r.length, 10000, 1e-6) << c.angle;
    EXPECT_NEAR(r.width, 3000, 1e-6) << c.angle;
    EXPECT_NEAR(r.angle, c.expectAngle, 1e-9) << c.angle;
    // The corner found and the sides rebuild the contour (the corner may be any one of its four).
    PointContour rebuilt = Rectangle(r.x, r.y, r.angle, r.length, r.width);
    const Gabarit g1 = room.Measure(), g2 = rebuilt.Measure();
    EXPECT_NEAR(g1.x1, g2.x1, 1e-6);
    EXPECT_NEAR(g1.y1, g2.y1, 1e-6);
    EXPECT_NEAR(g1.x2, g2.x2, 1e-6);
    EXPECT_NEAR(g1.y2, g2.y2, 1e-6);
    // The contour is left where it was.
    for (std::size_t k = 0; k < before.size(); ++k) {
      EXPECT_NEAR(room.Points()[k].x, before[k].x, 1e-6);
      EXPECT_NEAR(room.Points()[k].y, before[k].y, 1e-6);
    }
  }
}

// A room along the axes: no turn is better than none, so the fit stands at 90°.
TEST(RoomRectangleTest, ARoomAlongTheAxesPointsItsLengthUpTheLongerSide) {
  PointContour room = Rectangle(0, 0, 0, 3000, 10000);
  const RoomRectangle r = FitRoomRectangle(room);
  EXPECT_NEAR(r.length, 10000, 1e-6);
  EXPECT_NEAR(r.width, 3000, 1e-6);
  EXPECT_NEAR(r.angle, 90, 1e-9);
  EXPECT_NEAR(r.x, 3000, 1e-6);
  EXPECT_NEAR(r.y, 0, 1e-6);
}

TEST(RoomRectangleTest, PointsInsideAndJustBeyondASide) {
  PointContour room = Rectangle(0, 0, 30, 10000, 3000);
  const RoomRectangle r = FitRoomRectangle(room);
  const double a = r.angle * std::numbers::pi / 180;
  const double lx = r.x + r.length * std::cos(a), ly = r.y + r.length * std::sin(a);
  const double wx = r.x - r.width * std::sin(a), wy = r.y + r.width * std::cos(a);
  const double cx = r.x + 5000 * std::cos(a) - 1500 * std::sin(a);
  const double cy = r.y + 5000 * std::sin(a) + 1500 * std::cos(a);
  const PointInRoom centre = IsPointInRoom(cx, cy, r.x, r.y, lx, ly, wx, wy, r.length, r.width);
  EXPECT_TRUE(centre.inside);
  EXPECT_NEAR(centre.alongLength, 5000, 1e-6);
  EXPECT_NEAR(centre.alongWidth, 1500, 1e-6);
  // 1 mm beyond the short side at the length end.
  const double bx = r.x + 10001 * std::cos(a) - 1500 * std::sin(a);
  const double by = r.y + 10001 * std::sin(a) + 1500 * std::cos(a);
  EXPECT_FALSE(IsPointInRoom(bx, by, r.x, r.y, lx, ly, wx, wy, r.length, r.width).inside);
}

}  // namespace
}  // namespace dadezuvo
