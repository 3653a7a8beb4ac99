#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "host/inspect.h"
#include "hostapi/api2d.h"

#include "fragment_fixture.h"

namespace {

using HatchCurves = FragmentFixture;

// A wall between two smooth curves closed by two segments: the curves bound the hatch by their chords,
// each from its first point to its last, and make no objects of their own.
TEST_F(HatchCurves, CurvesDrawnInAHatchBoundIt) {
  const int before = static_cast<int>(host::inspect::ActiveDocument()->objects.size());
  ASSERT_TRUE(dt::Hatch(0, 45, 2, 0, 0, 0));
  dt::LineSeg(0, 8, 0, 10, 1);
  dt::LineSeg(30, 5, 30, 3, 1);
  for (const double y0 : {10.0, 8.0}) {
    ASSERT_TRUE(dt::Bezier(0, 1));
    for (const double x : {0.0, 3.0, 6.0, 24.0, 27.0, 30.0}) dt::Point(x, x < 15 ? y0 : y0 - 5, 0);
    EXPECT_EQ(dt::EndObj(), 1);
  }
  const dt::reference hatch = dt::EndObj();
  ASSERT_NE(hatch, 0);
  EXPECT_EQ(static_cast<int>(host::inspect::ActiveDocument()->objects.size()), before + 1) << "only the hatch";
  const auto& h = std::get<host::HatchData>(host::inspect::FindObject(hatch)->data);
  ASSERT_GT(h.boundary.size(), 4u);
  const auto& first = h.boundary[2].segment;
  EXPECT_EQ(first.a.x, 0);
  EXPECT_EQ(first.a.y, 10);
  const auto& last = h.boundary.back().segment;
  EXPECT_NEAR(last.b.x, 30, 1e-9);
  EXPECT_NEAR(last.b.y, 3, 1e-9);
  // A polyline keeps its own points.
  ASSERT_TRUE(dt::Hatch(0, 45, 2, 0, 0, 0));
  ASSERT_TRUE(dt::Polyline(1, 1));
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}}) dt::Point(x, y, 0);
  dt::EndObj();
  const dt::reference triangle = dt::EndObj();
  EXPECT_EQ(std::get<host::HatchData>(host::inspect::FindObject(triangle)->data).boundary.size(), 3u);
}

}  // namespace
