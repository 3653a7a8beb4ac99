#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/coupling_circle.h"
#include "hostapi/group_contour.h"

#include "fragment_fixture.h"

namespace {

using GroupContour = FragmentFixture;

// A rectangle split in two by a line, drawn inside a macro of a temporary group; a lone square
// elsewhere outside the group.
dt::reference SplitRectangleInMacro() {
  const dt::reference group = dt::NewGroup(1);
  dt::Macro(0);
  dt::LineSeg(0, 0, 100, 0, 1);
  dt::LineSeg(100, 0, 100, 50, 1);
  dt::LineSeg(100, 50, 0, 50, 1);
  dt::LineSeg(0, 50, 0, 0, 1);
  dt::LineSeg(50, -10, 50, 60, 1);
  dt::EndObj();
  dt::EndGroup();
  return group;
}

TEST_F(GroupContour, ContoursAroundPointsAmongTheGroupsCurves) {
  const dt::reference group = SplitRectangleInMacro();
  dt::LineSeg(200, 0, 300, 0, 1);  // not the group's
  const dt::MathPoint points[] = {{75, 25}, {25, 25}, {250, 5}};
  const dt::reference boundary = dt::ContoursAroundPointsInGroup(group, points, 3);
  ASSERT_NE(boundary, 0);
  // Two closed halves of four sides each; the point among other curves finds nothing.
  EXPECT_EQ(dt::GroupObjects(boundary).size(), 8u);

  dt::HatchRecord record{};
  record.angle = 30;
  record.step = 2;
  record.boundary = boundary;
  const dt::reference hatch = dt::HatchFromRecord(&record, dt::kHatchRecordSize);
  ASSERT_NE(hatch, 0);
  const auto& h = std::get<host::HatchData>(host::inspect::FindObject(hatch)->data);
  EXPECT_DOUBLE_EQ(h.angle, 30);
  EXPECT_DOUBLE_EQ(h.step, 2);
  EXPECT_EQ(h.boundary.size(), 8u);
  dt::DeleteGroup(boundary);
  dt::DeleteGroup(group);
}

TEST_F(GroupContour, NothingFoundAndBadRecords) {
  const dt::reference group = SplitRectangleInMacro();
  const dt::MathPoint outside[] = {{500, 500}};
  EXPECT_EQ(dt::ContoursAroundPointsInGroup(group, outside, 1), 0);
  EXPECT_EQ(dt::ContoursAroundPointsInGroup(0, outside, 1), 0);
  const dt::MathPoint inside[] = {{75, 25}};
  const dt::reference boundary = dt::ContoursAroundPointsInGroup(group, inside, 1);
  ASSERT_NE(boundary, 0);
  dt::HatchRecord record{};
  record.step = 0;  // no step: no hatch
  record.boundary = boundary;
  EXPECT_EQ(dt::HatchFromRecord(&record, dt::kHatchRecordSize), 0);
  record.step = 1;
  EXPECT_EQ(dt::HatchFromRecord(&record, dt::kHatchRecordSize - 1), 0) << "a record cut short";
  record.boundary = 0;
  EXPECT_EQ(dt::HatchFromRecord(&record, dt::kHatchRecordSize), 0);
  dt::DeleteGroup(boundary);
  dt::DeleteGroup(group);
}

}  // namespace

namespace {

TEST(CouplingLineCircle, FilletsTouchBothInTheirOrder) {
  dt::Coupling c[8];
  // The x axis and a circle of radius 10 about (0, 5) that it crosses: fillets of radius 5.
  const int n = dt::CouplingLineCircle(0, 0, 0, 0, 5, 10, 5, c);
  ASSERT_EQ(n, 6) << "four on the left (outside and inside), two on the right (outside)";
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(c[i].centre.y, i < 4 ? 5 : -5, 1e-9);
    EXPECT_NEAR(c[i].onFirst.y, 0, 1e-9);
    EXPECT_NEAR(std::hypot(c[i].onSecond.x, c[i].onSecond.y - 5), 10, 1e-9);
    EXPECT_NEAR(std::hypot(c[i].onSecond.x - c[i].centre.x, c[i].onSecond.y - c[i].centre.y), 5, 1e-9);
  }
  EXPECT_GT(c[0].centre.x, c[1].centre.x) << "further along the line first";
  EXPECT_NEAR(std::hypot(c[0].centre.x, c[0].centre.y - 5), 15, 1e-9) << "outside first";
  EXPECT_NEAR(std::hypot(c[2].centre.x, c[2].centre.y - 5), 5, 1e-9);
  EXPECT_EQ(dt::CouplingLineCircle(0, 0, 0, 0, 100, 10, 5, c), 0) << "too far away";
}

}  // namespace
