// A construction segment in a local frame against the drawing of a group.
#include <gtest/gtest.h>

#include "girdex_fixture.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "girdex/joints/intersect/group_intersections.h"

namespace girdex::testing {
namespace {

class GroupIntersections : public GirdexTest {
 protected:
  template <typename Draw>
  static dt::reference Group(Draw draw) {
    dt::NewGroup(0);
    draw();
    return dt::EndGroup();
  }
};

TEST_F(GroupIntersections, HitsAndCrossingsByElementKind) {
  NewSheet();
  const dt::reference circles = Group([] { dt::Circle(50, 0, 10, 1); });
  EXPECT_TRUE(SegmentHitsGroup(0, 0, 100, 0, circles));
  EXPECT_TRUE(SegmentCrossings(0, 0, 100, 0, circles).empty());
  EXPECT_FALSE(SegmentHitsGroup(0, 20, 100, 20, circles));

  // A touch at a line's end counts.
  const dt::reference touch = Group([] { dt::LineSeg(30, 0, 30, 50, 1); });
  EXPECT_TRUE(SegmentHitsGroup(0, 0, 100, 0, touch));

  // A polyline crossed twice gives its first crossing only; lines give one each, in order.
  const dt::reference mixed = Group([] {
    dt::LineSeg(80, -10, 80, 10, 1);
    dt::Polyline(0, 1);
    dt::Point(20, -10, 1);
    dt::Point(20, 10, 1);
    dt::Point(40, 10, 1);
    dt::Point(40, -10, 1);
    dt::EndObj();
  });
  const std::vector<double> xs = SegmentCrossings(0, 0, 100, 0, mixed);
  ASSERT_EQ(xs.size(), 2u);
  EXPECT_NEAR(xs[0], 80, 1e-9);
  EXPECT_NEAR(xs[1], 20, 1e-9);

  const dt::reference empty = Group([] {});
  EXPECT_FALSE(SegmentHitsGroup(0, 0, 100, 0, empty));
  EXPECT_TRUE(SegmentCrossings(0, 0, 100, 0, empty).empty());
}

TEST_F(GroupIntersections, TheSegmentIsTakenInTheCallersFrame) {
  NewSheet();
  const dt::reference line = Group([] { dt::LineSeg(80, 50, 120, 50, 1); });
  // The frame at (100, 0) turned to 90 degrees: its x axis runs up through the line at x = 50, and
  // 30 to its left passes beside it.
  dt::Mtr(100, 0, 90, 1.0);
  const std::vector<double> xs = SegmentCrossings(0, 0, 100, 0, line);
  const bool beside = SegmentHitsGroup(0, 30, 100, 30, line);
  dt::DeleteMtr();
  EXPECT_FALSE(beside);
  ASSERT_EQ(xs.size(), 1u);
  EXPECT_NEAR(xs[0], 50, 1e-9);
}

}  // namespace
}  // namespace girdex::testing
