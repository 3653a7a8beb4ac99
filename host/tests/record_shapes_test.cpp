// The fittings' drawing aids: local systems mirrored in x, and the ellipse and rectangle drawn from
// their records; the regular polygon and contours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstring>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/arrays.h"
#include "hostapi/local_systems.h"
#include "hostapi/record_shapes.h"

namespace {

// Gives each test a fresh standard sheet, so object counts and references owe nothing to an
// earlier test.
class RecordShapes : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.format.standard = {3, 1, 1};
    ASSERT_NE(dt::CreateDocument(r), 0);
  }
  // Reads a segment back in the document's coordinates, even while a local system is open. The
  // type is checked with EXPECT because ASSERT cannot be used in a function that returns a value;
  // for a wrong object the zeroed record comes back.
  static dt::LineSegParam Seg(dt::reference s) {
    dt::LineSegParam p{};
    EXPECT_EQ(dt::GetObjParam(s, &p, sizeof p, 0), dt::LINESEG_OBJ);
    return p;
  }
};

// The system has its origin at x = 100 and x reversed, so a local x lands at 100 - x: 10 becomes
// 90 and 20 becomes 80, while y stays. An angle a becomes 180 - a, which takes 0 to 180 and leaves
// 90 where it is, and the direction changes sign.
TEST_F(RecordShapes, AMirroredSystemDrawsTheOtherHalfWithArcsTurningTheOtherWay) {
  ASSERT_TRUE(dt::MtrScaled(100, 0, 0, -1, 1));
  const dt::LineSegParam s = Seg(dt::LineSeg(10, 5, 20, 5, 1));
  dt::ArcParam a{};
  ASSERT_EQ(dt::GetObjParam(dt::ArcByAngle(10, 0, 5, 0, 90, 1, 1), &a, sizeof a, 0), dt::ARC_OBJ);
  const dt::EllipseArcRecord quarter{0, 0, 4, 2, 0, 0, 90, 1, 1};
  dt::EllipseArcRecord back{};
  ASSERT_EQ(dt::GetObjParam(dt::EllipseArc(quarter), &back, sizeof back, 0), dt::ELLIPSE_ARC_OBJ);
  ASSERT_TRUE(dt::DeleteMtr());
  EXPECT_NEAR(s.x1, 90, 1e-12);
  EXPECT_NEAR(s.x2, 80, 1e-12);
  EXPECT_NEAR(s.y1, 5, 1e-12);
  // The quarter from +x to +y ends, mirrored, on the same points: from -x to +y, clockwise.
  EXPECT_NEAR(a.xc, 90, 1e-12);
  EXPECT_NEAR(a.ang1, 180, 1e-12);
  EXPECT_NEAR(a.ang2, 90, 1e-12);
  EXPECT_EQ(a.dir, -1);
  // The ellipse puts the mirror into its axis, turned to 180, and counts its own angles backwards
  // from there: 180 + 0 = 180 and 180 - 90 = 90, the same ends as the circle's arc.
  EXPECT_NEAR(back.xc, 100, 1e-12);
  EXPECT_NEAR(back.angle, 180, 1e-12);
  EXPECT_NEAR(back.angle1, 0, 1e-12);
  EXPECT_NEAR(back.angle2, -90, 1e-12);
  EXPECT_EQ(back.direction, -1);
}

TEST_F(RecordShapes, MirrorsNestAndOnlyEqualSizesAreTaken) {
  // Mirrored twice is no mirror; y mirrored is x mirrored and turned half round.
  ASSERT_TRUE(dt::MtrScaled(0, 0, 0, -1, 1));
  // The inner system works within the outer one. The local point (1, 0) is scaled to (-2, 0),
  // turned by 30 degrees to (-1.732, -1), and mirrored by the outer system to (1.732, -1).
  ASSERT_TRUE(dt::MtrScaled(0, 0, 30, -2, 2));
  const dt::LineSegParam twice = Seg(dt::LineSeg(0, 0, 1, 0, 1));
  dt::DeleteMtr();
  dt::DeleteMtr();
  EXPECT_NEAR(twice.x2, 2 * std::cos(M_PI / 6), 1e-12);
  EXPECT_NEAR(twice.y2, -2 * std::sin(M_PI / 6), 1e-12);
  ASSERT_TRUE(dt::MtrScaled(0, 0, 0, 1, -1));
  // Both ends are the same point, which is enough to see where (3, 4) goes.
  const dt::LineSegParam flipped = Seg(dt::LineSeg(3, 4, 3, 4, 1));
  dt::DeleteMtr();
  EXPECT_NEAR(flipped.x1, 3, 1e-12);
  EXPECT_NEAR(flipped.y1, -4, 1e-12);
  EXPECT_FALSE(dt::MtrScaled(0, 0, 0, 1, 2)) << "no stretching";
  EXPECT_FALSE(dt::MtrScaled(0, 0, 0, 0, 0));
  // Refused systems are not opened, so there is nothing left to close. Had either call above left
  // one behind, this would answer true.
  EXPECT_FALSE(dt::DeleteMtr());
}

TEST_F(RecordShapes, EllipseAndRectangleComeFromTheirRecords) {
  // Records are filled as the fittings fill them: zeroed bytes, then the fields.
  dt::EllipseRecord e;
  std::memset(&e, 0, sizeof e);
  e.xc = 10, e.yc = 20, e.a = 6, e.b = 3, e.angle = 90, e.style = 1;
  const dt::reference ellipse = dt::EllipseByRecord(e);
  ASSERT_NE(ellipse, 0);
  EXPECT_EQ(dt::GetObjParam(ellipse, nullptr, 0, 0), dt::ELLIPSE_OBJ);
  // An ellipse with a zero half-axis is refused with reference 0, though the rest of the record is
  // unchanged.
  e.b = 0;
  EXPECT_EQ(dt::EllipseByRecord(e), 0);

  dt::RectangleRecord r;
  std::memset(&r, 0, sizeof r);
  r.x = 441.96, r.y = 1292.5, r.first = 72, r.second = 72, r.style = 1;
  r.corners = static_cast<std::int32_t>(dt::CreateArray(16, 16));
  // The ellipse is already in the document, so the rectangle's lines are counted from here on.
  const auto before = host::inspect::ActiveDocument()->objects.size();
  ASSERT_TRUE(dt::RectangleByRecord(r, 0));
  const auto& objects = host::inspect::ActiveDocument()->objects;
  ASSERT_EQ(objects.size(), before + 4);
  // Zero will do as a start because the whole rectangle lies at positive coordinates. The far
  // corner should be 441.96 + 72 = 513.96 and 1292.5 + 72 = 1364.5.
  double xmax = 0, ymax = 0;
  for (auto it = std::next(objects.begin(), static_cast<long>(before)); it != objects.end(); ++it) {
    const dt::LineSegParam s = Seg(it->ref.value());
    xmax = std::max({xmax, s.x1, s.x2});
    ymax = std::max({ymax, s.y1, s.y2});
  }
  EXPECT_NEAR(xmax, 513.96, 1e-9);
  EXPECT_NEAR(ymax, 1364.5, 1e-9);
  // A side of zero length is refused in the same way as the ellipse's zero half-axis.
  r.second = 0;
  EXPECT_FALSE(dt::RectangleByRecord(r, 0));
}

// An ellipse drawn while the hatch is open becomes part of its boundary. With centre 0 and
// half-axis 10 the outline starts at x = 10, and the last piece must end there again.
TEST_F(RecordShapes, AnEllipseInAHatchBoundsItAllRound) {
  dt::Hatch(0, 45, 2, 0, 0, 0);
  dt::EllipseRecord e{};
  e.a = 10, e.b = 5, e.style = 1;
  EXPECT_NE(dt::EllipseByRecord(e), 0);
  const dt::reference hatch = dt::EndObj();
  ASSERT_NE(hatch, 0);
  const auto* o = host::inspect::FindObject(hatch);
  ASSERT_NE(o, nullptr);
  // std::get throws if the object is no hatch, so the type needs no check of its own.
  const auto& boundary = std::get<host::HatchData>(o->data).boundary;
  ASSERT_FALSE(boundary.empty());
  EXPECT_NEAR(boundary.front().segment.a.x, 10, 1e-9);
  EXPECT_NEAR(boundary.back().segment.b.x, 10, 1e-9) << "closed round";
}

TEST_F(RecordShapes, ARegularPolygonPutsItsVerticesOnOrOutsideItsCircle) {
  struct Case {
    std::int8_t onCircle;
    // With onCircle set, the vertices lie on the circle of radius 10. Without it the sides touch
    // the circle, and the vertices stand further out at 10 / cos(180 / 6 degrees), about 11.547.
    double reach;  // distance of the vertices from the centre
  };
  for (const Case& c : {Case{1, 10}, Case{0, 10 / std::cos(M_PI / 6)}}) {
    dt::RegularPolygonRecord p;
    std::memset(&p, 0, sizeof p);
    // Centre (5, -3) and angle 0 place the first vertex at (5 + reach, -3). The centre is off the
    // origin so that a forgotten offset would show.
    p.count = 6, p.xc = 5, p.yc = -3, p.angle = 0, p.radius = 10, p.onCircle = c.onCircle, p.style = 1;
    // Made anew for each case, because the call takes the array over and the reference is no use
    // afterwards.
    p.corners = static_cast<std::int32_t>(dt::CreateArray(dt::kArrayCorners, 0));
    ASSERT_NE(p.corners, 0) << "size 0 takes the corner kind's own";
    const auto before = host::inspect::ActiveDocument()->objects.size();
    ASSERT_TRUE(dt::PolygonByRecord(p, 0));
    EXPECT_EQ(dt::ArrayKind(p.corners), 0) << "the host took the corner array over";
    const auto& objects = host::inspect::ActiveDocument()->objects;
    ASSERT_EQ(objects.size(), before + 6);
    auto it = std::next(objects.begin(), static_cast<long>(before));
    const dt::LineSegParam first = Seg(it->ref.value());
    EXPECT_NEAR(first.x1, 5 + c.reach, 1e-9) << "the first vertex lies toward the angle";
    EXPECT_NEAR(first.y1, -3, 1e-9);
    // The loop measures the far end of every side, six vertices in all, and keeps the last one to
    // compare with the start of the first side.
    double lastX = 0, lastY = 0;
    for (; it != objects.end(); ++it) {
      const dt::LineSegParam s = Seg(it->ref.value());
      EXPECT_NEAR(std::hypot(s.x2 - 5, s.y2 + 3), c.reach, 1e-9);
      lastX = s.x2, lastY = s.y2;
    }
    EXPECT_NEAR(lastX, first.x1, 1e-9) << "closed";
    EXPECT_NEAR(lastY, first.y1, 1e-9);
  }
  dt::RegularPolygonRecord bad{};
  // Two corners make no polygon. The radius is valid, so the count is what gets the record
  // refused.
  bad.count = 2, bad.radius = 1;
  bad.corners = static_cast<std::int32_t>(dt::CreateArray(dt::kArrayCorners, 0));
  EXPECT_FALSE(dt::PolygonByRecord(bad, 0));
  EXPECT_EQ(dt::ArrayKind(bad.corners), 0) << "released on refusal too";
  // The count is now good and the radius is not a number, which has to be caught as well: a plain
  // test for a radius of zero or less would let it through.
  bad.count = 6, bad.radius = std::nan("");
  EXPECT_FALSE(dt::PolygonByRecord(bad, 0));
}

TEST_F(RecordShapes, AContourHoldsTheLinesDrawnUntilEndObjInsideTheOpenMacro) {
  // The group takes in just the macro at the end: the contour belongs to the macro and the lines
  // belong to the contour or the macro, so none of them is listed on its own.
  const dt::reference group = dt::NewGroup(0);  // stored: its objects are the document's
  ASSERT_TRUE(dt::Macro(0));
  ASSERT_TRUE(dt::Contour(1));
  dt::LineSeg(0, 0, 10, 0, 1);
  dt::LineSeg(10, 0, 10, 5, 1);
  const dt::reference contour = dt::EndObj();
  // Drawn after the contour was closed and before the macro is, so this line belongs to the macro
  // directly.
  dt::LineSeg(0, 5, 10, 5, 1);
  const dt::reference macro = dt::EndObj();
  dt::EndGroup();
  ASSERT_NE(contour, 0);
  ASSERT_NE(macro, 0);
  EXPECT_NE(contour, macro) << "EndObj closed the innermost object first";
  const auto* c = host::inspect::FindObject(contour);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->type, dt::CONTOUR_OBJ);
  EXPECT_EQ(c->owner.value(), macro);
  int segments = 0, macroParts = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    // Each comparison adds 1 when true, counting direct owners only: the contour's two lines are
    // not counted among the macro's parts.
    segments += o.owner.value() == contour;
    macroParts += o.owner.value() == macro;
  }
  EXPECT_EQ(segments, 2);
  EXPECT_EQ(macroParts, 2) << "the contour and the line after it";
  EXPECT_EQ(dt::GroupObjects(group), std::vector<dt::reference>{macro});
  // No contour inside a hatch.
  dt::Hatch(0, 45, 2, 0, 0, 0);
  EXPECT_FALSE(dt::Contour(1));
  dt::EndObj();
}

}  // namespace
