/*
 * Checks what happens to drawn objects when a frame with its own x and y scale is applied to them.
 * Most tests draw into a group, run it through Transform, store it and then look objects up again
 * by the references they got when drawn. Those references must outlive a change of type, as when a
 * circle becomes an ellipse. One test stacks frames directly and maps points through them instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/object_moves.h"

#include "fragment_fixture.h"

namespace {

class ScaledFrame : public FragmentFixture {
 protected:
  static const host::Object& Find(dt::reference ref) {
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (o.ref.value() == ref) return o;
    }
    // ADD_FAILURE because the ASSERT macros return void and cannot be used in a function that
    // returns a value; the static object keeps the returned reference valid.
    ADD_FAILURE() << "no object " << ref;
    static const host::Object none;
    return none;
  }
  // The frame is removed again at the end, so it does not affect later drawing or lookups. A
  // failed ASSERT here leaves only this helper, and the test goes on.
  static void Transform(dt::reference group, double x, double y, double angle, double sx, double sy, bool moves = true) {
    ASSERT_TRUE(dt::Mtr(x, y, angle, sx, sy));
    EXPECT_EQ(dt::TransformObj(group), moves);
    ASSERT_TRUE(dt::DeleteMtr());
  }
  // Objects of a temporary group are looked at once it is stored.
  static void Store(dt::reference group) { ASSERT_TRUE(dt::StoreTmpGroup(group)); }
};

TEST_F(ScaledFrame, AStretchMapsPointsAndTurnsCirclesAndArcsIntoEllipses) {
  const dt::reference group = dt::NewGroup(1);
  const dt::reference line = dt::LineSeg(1, 1, 2, 1, 1);
  const dt::reference circle = dt::Circle(0, 0, 1, 1);
  const dt::reference arc = dt::ArcByAngle(0, 0, 1, 0, 45, 1, 1);
  dt::EndGroup();
  Transform(group, 10, 0, 0, 2, 3);
  Store(group);
  const auto& s = std::get<host::SegmentData>(Find(line).data);
  // Scaling comes before the shift: x is 1 * 2 + 10 = 12, y is 1 * 3 = 3.
  EXPECT_EQ(s.a, (host::Pt{12, 3}));
  EXPECT_EQ(s.b, (host::Pt{14, 3}));
  const host::Object& ellipse = Find(circle);
  EXPECT_EQ(ellipse.type, dt::ELLIPSE_OBJ);
  const auto& e = std::get<host::EllipseData>(ellipse.data);
  EXPECT_EQ(e.c, (host::Pt{10, 0}));
  EXPECT_EQ(e.a, 2);
  EXPECT_EQ(e.b, 3);
  const host::Object& part = Find(arc);
  EXPECT_EQ(part.type, dt::ELLIPSE_ARC_OBJ);
  const auto& ea = std::get<host::EllipseArcData>(part.data);
  EXPECT_NEAR(ea.a1, 0, 1e-12);
  // The arc's end (cos 45, sin 45) goes to (2 cos 45, 3 sin 45): seen from the centre at atan 1.5.
  EXPECT_NEAR(ea.a2, std::atan(1.5) * 180 / M_PI, 1e-9);
}

TEST_F(ScaledFrame, AUniformScaleKeepsCirclesAndTurns) {
  const dt::reference group = dt::NewGroup(1);
  const dt::reference circle = dt::Circle(1, 0, 1, 1);
  dt::EndGroup();
  Transform(group, 0, 0, 90, 2, 2);
  Store(group);
  const host::Object& o = Find(circle);
  ASSERT_EQ(o.type, dt::CIRCLE_OBJ);
  const auto& c = std::get<host::CircleData>(o.data);
  // The centre (1, 0) is scaled to (2, 0), then turned by 90 degrees to (0, 2).
  EXPECT_NEAR(c.c.x, 0, 1e-12);
  EXPECT_NEAR(c.c.y, 2, 1e-12);
  EXPECT_EQ(c.r, 2);
  // Scale 1 still only moves and turns.
  Transform(group, 5, 0, 0, 1, 1);
  EXPECT_NEAR(std::get<host::CircleData>(Find(circle).data).c.x, 5, 1e-12);
}

TEST_F(ScaledFrame, FramesInsideAStretchKeepOrSwapItsAxesOrAreRefused) {
  ASSERT_TRUE(dt::Mtr(0, 0, 0, 2, 1));
  EXPECT_FALSE(dt::Mtr(0, 0, 30, 1)) << "it would shear";
  EXPECT_FALSE(dt::Mtr(0, 0, 0, 0, 1));
  ASSERT_TRUE(dt::Mtr(0, 0, 90, 1));
  // The inner turn applies first, then the outer stretch: (0, 1) turns to (-1, 0) and stretches to
  // (-2, 0). The refused frames must leave nothing on the stack, or they would alter these
  // results.
  const dt::MathPoint a = dt::PointToSheet(1, 0), b = dt::PointToSheet(0, 1);
  EXPECT_NEAR(a.x, 0, 1e-12);
  EXPECT_NEAR(a.y, 1, 1e-12);
  EXPECT_NEAR(b.x, -2, 1e-12);
  EXPECT_NEAR(b.y, 0, 1e-12);
  EXPECT_TRUE(dt::DeleteMtr());
  EXPECT_TRUE(dt::DeleteMtr());
}

TEST_F(ScaledFrame, AnEllipseAskewToTheStretchLeavesEverythingWhereItWas) {
  const dt::reference group = dt::NewGroup(1);
  const dt::reference line = dt::LineSeg(1, 1, 2, 1, 1);
  dt::Ellipse(0, 0, 2, 1, 30, 1);
  dt::EndGroup();
  Transform(group, 0, 0, 0, 2, 3, false);
  Store(group);
  // The refusal covers the whole group: the line could be stretched to (2, 3) but stays at (1, 1).
  EXPECT_EQ(std::get<host::SegmentData>(Find(line).data).a, (host::Pt{1, 1}));
}

TEST_F(ScaledFrame, AHatchUnderAStretchKeepsAClosedBoundaryOfChords) {
  const dt::reference group = dt::NewGroup(1);
  ASSERT_TRUE(dt::Hatch(0, 45, 3, 0, 0, 0));
  dt::Circle(0, 0, 1, 1);
  const dt::reference hatch = dt::EndObj();
  dt::EndGroup();
  Transform(group, 0, 0, 0, 2, 3);
  Store(group);
  const auto& h = std::get<host::HatchData>(Find(hatch).data);
  // Also keeps the loop below from passing on an empty boundary.
  ASSERT_GT(h.boundary.size(), 8u);
  for (std::size_t i = 0; i < h.boundary.size(); ++i) {
    const auto& piece = h.boundary[i];
    ASSERT_EQ(piece.kind, host::BoundaryPiece::kSegment);
    const host::Pt p = piece.segment.a;
    EXPECT_NEAR(p.x * p.x / 4 + p.y * p.y / 9, 1, 1e-9) << "on the ellipse";
    // The modulo pairs the last chord's end with the first one's start.
    EXPECT_EQ(piece.segment.b, h.boundary[(i + 1) % h.boundary.size()].segment.a) << "closed";
  }
}

}  // namespace
