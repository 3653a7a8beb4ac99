/*
 * Checks the coordinate export from the axis angle to the finished text. AxisAngle is tested on
 * plain numbers, while the other tests draw objects in a fragment and hand their references to
 * CoordinateLines with an origin and an angle. The expected strings fix the separator, the two
 * decimals and the line ends.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "rizizi/export/coordinate_export.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "platform/numtext.h"
#include "test_support.h"

namespace rizizi {
namespace {

TEST(CoordinateExport, AxisAngleByQuadrantWithoutDivisionByZero) {
  const double g = std::atan(0.5) * 180 / 3.14159265358979323846;
  struct Case {
    double dx, dy, angle;
  };
  const Case cases[] = {{10, 5, g},   {-10, 5, 180 - g}, {-10, -5, 180 + g}, {10, -5, -g},
                        {10, 0, 0},   {-10, 0, 180},     {0, 7, 90},         {0, -7, -90}};
  for (const auto& c : cases) EXPECT_NEAR(AxisAngle(c.dx, c.dy), c.angle, 1e-5) << c.dx << " " << c.dy;
}

class CoordinateLinesTest : public testing::FragmentTest {};

TEST_F(CoordinateLinesTest, PointsAreWrittenInTheTurnedSystem) {
  const dt::reference seg = dt::LineSeg(10, 0, 20, 0, 1);
  const double angle = AxisAngle(10, 5);
  const std::string text = CoordinateLines({seg}, 10, 0, angle);
  const double c = std::cos(std::atan(0.5)), s = std::sin(std::atan(0.5));
  // The end at 20 lies 10 from the origin; turned by about 26.57 degrees it becomes 8.94 and
  // -4.47.
  EXPECT_EQ(text, "0.00    0.00\r\n" + platform::Sprintf("%0.2f    %0.2f\r\n", 10 * c, -10 * s));
}

TEST_F(CoordinateLinesTest, CurvesGiveTheirPointsAndTwoDecimals) {
  dt::Polyline(0, 1);
  dt::Point(1234.5, 0, 1);
  dt::Point(0, -2.005, 1);
  const dt::reference line = dt::EndObj();
  dt::Hatch(0, 45, 3, 0, 0, 0);
  dt::LineSeg(0, 0, 1, 0, 1);
  const dt::reference hatch = dt::EndObj();
  // The hatch adds no lines, not even for its boundary segment.
  EXPECT_EQ(CoordinateLines({line, hatch}, 0, 0, 0), "1234.50    0.00\r\n0.00    -2.00\r\n");
}

}  // namespace
}  // namespace rizizi
