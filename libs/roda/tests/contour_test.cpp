/*
 * Checks contours made of line and arc parts: joining parts into loops, testing points, splitting
 * a line at a contour, cutting one contour by another and placing it on the plan. Small helpers
 * build the parts, and ownership then tells which contour a resulting piece came from. The tests
 * on the HostContourTest fixture first bind to the host, whose mathematics and document they use.
 */
#include "roda/geometry/contour.h"

#include <cmath>

#include "roda/geometry/host_geometry.h"
#include "roda_test_support.h"

namespace roda {
namespace {

std::unique_ptr<CBEPart> Line(double x1, double y1, double x2, double y2, int owner = 0) {
  auto p = std::make_unique<CBEPartRect>();
  p->x1 = x1, p->y1 = y1, p->x2 = x2, p->y2 = y2;
  p->owner = owner;
  return p;
}

// Returns the arc type itself so that a test can change dir afterwards. With dir 1 the arc runs
// counterclockwise from the first point to the second; equal end points make a full circle.
std::unique_ptr<CBEPartCirc> Arc(double xc, double yc, double x1, double y1, double x2, double y2, int dir = 1) {
  auto p = std::make_unique<CBEPartCirc>();
  p->xc = xc, p->yc = yc, p->x1 = x1, p->y1 = y1, p->x2 = x2, p->y2 = y2, p->dir = dir;
  return p;
}

// A square of side 10 with its lower left corner at (x, y), its edges in the order given.
CBEContour Square(int id, double x, double y, bool shuffled = false) {
  CBEContour c(id);
  if (shuffled) {
    // The top edge comes first here, so the loop is expected to start from it.
    c.AddPart(Line(x + 10, y + 10, x, y + 10));
    c.AddPart(Line(x, y, x + 10, y));
    c.AddPart(Line(x, y, x, y + 10));  // run backwards in the loop
    c.AddPart(Line(x + 10, y, x + 10, y + 10));
  } else {
    c.AddPart(Line(x, y, x + 10, y));
    c.AddPart(Line(x + 10, y, x + 10, y + 10));
    c.AddPart(Line(x + 10, y + 10, x, y + 10));
    c.AddPart(Line(x, y + 10, x, y));
  }
  return c;
}

TEST(ContourTest, LoopsAreFoundInAnyOrderAndDirection) {
  CBEContour two = Square(1, 0, 0);
  CBEContour other = Square(1, 20, 0);
  // The parts belong to the other contour through unique_ptr, so they are cloned rather than
  // shared. The squares lie 10 apart and have no common end point, which gives two loops.
  for (auto& p : other.parts) two.AddPart(p->Clone());
  two.BuildLoops();
  EXPECT_EQ(two.loops.size(), 2u);

  CBEContour shuffled = Square(1, 0, 0, true);
  shuffled.BuildLoops();
  ASSERT_EQ(shuffled.loops.size(), 1u);
  ASSERT_EQ(shuffled.loops[0].size(), 4u);
  // From the first edge: back along the left edge, then forward along the bottom and the right one.
  const std::vector<std::pair<const CBEPart*, bool>> expected{{shuffled.parts[0].get(), true},
                                                              {shuffled.parts[2].get(), false},
                                                              {shuffled.parts[1].get(), true},
                                                              {shuffled.parts[3].get(), true}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Compared by address: a loop refers to the contour's own parts and holds no copies of them.
    EXPECT_EQ(shuffled.loops[0][i].part, expected[i].first) << i;
    EXPECT_EQ(shuffled.loops[0][i].forward, expected[i].second) << i;
  }
}

TEST(ContourTest, ContainmentTakesTheTolerance) {
  CBEContour square = Square(1, 0, 0);
  square.BuildLoops();
  // The tolerance lies between the two probes beside the right edge: 0.0002 beyond it is still
  // inside, 0.002 is not.
  EXPECT_TRUE(square.Contains({10.0002, 5}));
  EXPECT_TRUE(square.Contains({5, 5}));
  EXPECT_FALSE(square.Contains({10.002, 5}));
  EXPECT_FALSE(CBEContour(2).Contains({0, 0}));  // no loops

  CBEContour circle(3);
  circle.AddPart(Arc(0, 0, 10, 0, 10, 0));
  // BuildLoops was not called here, yet a full circle answers for its inside. The next probe,
  // 0.001 beyond the radius, is already outside.
  EXPECT_TRUE(circle.Contains({0, 0}));
  EXPECT_FALSE(circle.Contains({10.001, 0}));
  CBEContour dot(4);
  dot.AddPart(Line(1, 1, 1, 1));
  // A line of no length encloses nothing, not even its own point.
  EXPECT_FALSE(dot.Contains({1, 1}));
}

TEST(ContourTest, ALineCrossingASquareTwiceSplitsIntoThree) {
  CBEContour square = Square(7, 0, 0);
  square.BuildLoops();
  std::vector<std::unique_ptr<CBEPart>> pieces;
  // The line meets the square at x = 0 and x = 10, giving the pieces -5 to 0, 0 to 10 and 10 to 15
  // in the line's direction. The piece inside takes the contour's id 7 as its owner, and the outer
  // two keep 3.
  Line(-5, 5, 15, 5, 3)->Split(square, pieces);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0]->owner, 3);
  EXPECT_EQ(pieces[1]->owner, 7);
  EXPECT_EQ(pieces[2]->owner, 3);
  EXPECT_NEAR(pieces[1]->x1, 0, 1e-9);
  EXPECT_NEAR(pieces[1]->x2, 10, 1e-9);

  // A crossing at the line's own start leaves it whole.
  pieces.clear();
  // The line starts on the square's left edge and leads away from it. Splitting there would add a
  // piece of no length.
  Line(0, 5, -10, 5, 3)->Split(square, pieces);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0]->x2, -10);
}

TEST(ContourTest, ACutLeavesTheOutlineOutsideAndTakesTheOthersEdgeInside) {
  CBEContour wall(1);
  wall.AddPart(Line(0, 0, 30, 0));
  wall.AddPart(Line(30, 0, 30, 4));
  wall.AddPart(Line(30, 4, 0, 4));
  wall.AddPart(Line(0, 4, 0, 0));
  CBEContour column = Square(2, 25, -3);  // overlaps the wall's right end
  // Neither contour had its loops built by the caller; Cut does not ask for that.
  wall.Cut(column, false);
  // Lengths are summed by owner instead of counting parts, so the check holds however many pieces
  // the cut leaves.
  double ownLength = 0, takenLength = 0;
  for (const auto& p : wall.parts) {
    const double length = std::hypot(p->x2 - p->x1, p->y2 - p->y1);
    (p->owner == 1 ? ownLength : takenLength) += length;
  }
  // The column covers x from 25 to 35 and y from -3 to 7. Of the wall's outline there remain 25 of
  // the bottom, the left end of 4 and 25 of the top; the right end lies inside the column and
  // goes.
  EXPECT_NEAR(ownLength, 25 + 4 + 25, 1e-9);  // the outline outside the square
  // The column's left edge, x = 25, runs inside the wall from y = 0 to y = 4.
  EXPECT_NEAR(takenLength, 4, 1e-9);          // the square's edge inside the wall
  EXPECT_EQ(column.parts.size(), 4u);         // left unchanged
}

TEST(ContourTest, ArcsComparePlaceAndKnowTheirMiddle) {
  // The arc passes through zero degrees. Its middle is at 0 degrees, the point (5, 0), while a
  // plain average of 350 and 10 would give 180 and the opposite side.
  const double a = 350 * kDegree, b = 10 * kDegree;
  auto arc = Arc(0, 0, 5 * std::cos(a), 5 * std::sin(a), 5 * std::cos(b), 5 * std::sin(b));
  const PlanPoint mid = arc->MidPoint();
  EXPECT_NEAR(mid.x, 5, 1e-9);
  EXPECT_NEAR(mid.y, 0, 1e-9);

  // Swapped ends together with the opposite direction trace the same 20 degrees, so the two arcs
  // are the same place.
  auto reversed = Arc(0, 0, arc->x2, arc->y2, arc->x1, arc->y1, -1);
  EXPECT_TRUE(SameAs(*arc, *reversed));
  // With the ends swapped but dir 1, the arc covers the other 340 degrees.
  reversed->dir = 1;
  EXPECT_FALSE(SameAs(*arc, *reversed));
  EXPECT_FALSE(SameAs(*arc, *Line(arc->x1, arc->y1, arc->x2, arc->y2)));

  CBEContour c(1);
  c.AddPart(Arc(10, 0, 20, 0, 10, 10));
  // Placing turns first and shifts second: the centre (10, 0) turns to (0, 10) and then moves to
  // (100, 60). Unplace undoes both steps.
  c.Place({100, 50}, 90 * kDegree);
  const auto& placed = static_cast<const CBEPartCirc&>(*c.parts[0]);
  EXPECT_NEAR(placed.xc, 100, 1e-9);
  EXPECT_NEAR(placed.yc, 60, 1e-9);
  c.Unplace({100, 50}, 90 * kDegree);
  EXPECT_NEAR(c.parts[0]->x1, 20, 1e-9);
  EXPECT_NEAR(c.parts[0]->y1, 0, 1e-9);
}

using HostContourTest = testing::RodaTest;

TEST_F(HostContourTest, ALineAcrossACircleTakesTheHostsCrossings) {
  BindToSheet();
  ASSERT_TRUE(appbase::BindMath2D());
  CBEContour circle(5);
  circle.AddPart(Arc(0, 0, 10, 0, 10, 0));
  circle.BuildLoops();
  auto array = appbase::GetDraftonObject()->NewArray(dt::automation::kPointArray);
  ASSERT_TRUE(array);
  // Equal start and end angles, here 0 and 0, mean the whole circle, so both crossings at x = -10
  // and x = 10 count.
  EXPECT_EQ(appbase::GetMath2D()->LineArcCrossings(-20, 0, 20, 0, 0, 0, 10, 0, 0, 1, *array), 2);
  EXPECT_EQ(Crossings(*Line(-20, 0, 20, 0, 1), circle).size(), 2u);
  std::vector<std::unique_ptr<CBEPart>> pieces;
  Line(-20, 0, 20, 0, 1)->Split(circle, pieces);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_NEAR(pieces[0]->x2, -10, 1e-9);
  EXPECT_EQ(pieces[1]->owner, 5);
  EXPECT_NEAR(pieces[2]->x1, 10, 1e-9);
}

TEST_F(HostContourTest, TheHostsMathematicsAnswersFeetAndCrossings) {
  BindToSheet();
  const PlanPoint foot = PointOnLine({3, 7}, {0, 0}, {10, 0});
  EXPECT_NEAR(foot.x, 3, 1e-12);
  EXPECT_NEAR(foot.y, 0, 1e-12);
  PlanPoint p, q;
  // A quarter arc from 0 to 90 degrees meets the segment once.
  EXPECT_EQ(LineArcIntersections({-20, 5}, {20, 5}, {0, 0}, 10, 0, M_PI / 2, 1, p, q), 1);
  // At y = 5 the full circle would be met at x = -8.66 and x = 8.66. Only the second, at 30
  // degrees, lies on the quarter arc.
  EXPECT_NEAR(p.x, std::sqrt(75.0), 1e-9);
  // Two full circles of radius 10 with centres 10 apart cross twice.
  EXPECT_EQ(ArcArcIntersections({0, 0}, 10, 0, 0, 1, {10, 0}, 10, 0, 0, 1, p, q), 2);
  EXPECT_NEAR(p.x, 5, 1e-9);
  EXPECT_NEAR(q.x, 5, 1e-9);
  // The crossings are (5, 8.66) and (5, -8.66). Their order is left open, so only the distance
  // between them is compared.
  EXPECT_NEAR(std::fabs(p.y - q.y), 2 * std::sqrt(75.0), 1e-9);
  // Drawn by their own kind: lines with the segment call, arcs by their end points.
  CBEContour mixed(9);
  mixed.AddPart(Line(0, 0, 10, 0));
  mixed.AddPart(Arc(0, 0, 10, 0, 0, 10));
  mixed.parts[1]->owner = 4;
  // Counted before drawing, so the check does not depend on what the sheet already holds.
  const auto before = host::inspect::ActiveDocument()->objects.size();
  mixed.DrawParts(testing::LibraryContext().Document(), 2, 1);
  const auto& objects = host::inspect::ActiveDocument()->objects;
  // Of the two parts only the arc, whose owner was set to 4, adds an object.
  ASSERT_EQ(objects.size(), before + 1);
  const auto* arc = std::get_if<host::ArcData>(&objects.back().data);
  ASSERT_NE(arc, nullptr);
  // The host's arc data holds its angles in degrees, while the intersection calls above take
  // radians.
  EXPECT_NEAR(arc->a2, 90, 1e-9);
  MessageWithArgument(38, "Кирпич");
  EXPECT_TRUE(Traced("Стиль с именем Кирпич уже существует"));
}

}  // namespace
}  // namespace roda
