#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "zavizadu/drawing/setup_compare.h"
#include "zavizadu/drawing/shape_outline.h"
#include "zavizadu/drawing/side_view.h"
#include "zavizadu/formwork/outline_redraw.h"

namespace zavizadu {
namespace {

ShapeParams Segment(double x1, double y1, double x2, double y2) {
  ShapeParams s;
  s.type = dt::LINESEG_OBJ;
  s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
  return s;
}

SideViewElement Element(const ShapeParams& shape) { return {OutlineOfShape(shape, true), shape}; }

std::vector<SideViewElement> Polygon(const std::vector<std::pair<double, double>>& points) {
  std::vector<SideViewElement> out;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto& a = points[i];
    const auto& b = points[(i + 1) % points.size()];
    out.push_back(Element(Segment(a.first, a.second, b.first, b.second)));
  }
  return out;
}

TEST(ShapeOutline, OutlinesByObjectType) {
  ShapeParams circle;
  circle.type = dt::CIRCLE_OBJ;
  circle.cx = 10, circle.cy = 10, circle.radius = 5;
  OutlineRecord c = OutlineOfShape(circle, true);
  EXPECT_TRUE(c.closed);
  EXPECT_DOUBLE_EQ(c.p1.x, 5);
  EXPECT_DOUBLE_EQ(c.p1.y, 5);
  EXPECT_DOUBLE_EQ(c.p2.x, 15);
  EXPECT_DOUBLE_EQ(c.p2.y, 15);

  ShapeParams rect;
  rect.type = kRectangleObjectType;
  rect.x1 = 1, rect.y1 = 2, rect.angle = 90, rect.length = 10, rect.width = 4;
  OutlineRecord r = OutlineOfShape(rect, true);
  EXPECT_TRUE(r.closed);
  EXPECT_NEAR(r.p1.x, 1, 1e-12);
  EXPECT_NEAR(r.p1.y, 12, 1e-12);
  EXPECT_NEAR(r.p2.x, -3, 1e-12);
  EXPECT_NEAR(r.p2.y, 2, 1e-12);
  EXPECT_NEAR(r.p3.x, -3, 1e-12);
  EXPECT_NEAR(r.p3.y, 12, 1e-12);
  EXPECT_EQ(r.p4.x, 1);

  // An arc: its ends, then the converted extent's corners flagged.
  ShapeParams arc;
  arc.type = dt::ARC_OBJ;
  arc.cx = 0, arc.cy = 0, arc.radius = 2, arc.fromAngle = 0, arc.toAngle = 90;
  arc.convertedBox[0] = 0, arc.convertedBox[1] = 0, arc.convertedBox[2] = 2, arc.convertedBox[3] = 2;
  OutlineRecord a = OutlineOfShape(arc, true);
  EXPECT_FALSE(a.closed);
  EXPECT_NEAR(a.p1.x, 2, 1e-12);
  EXPECT_NEAR(a.p2.y, 2, 1e-12);
  EXPECT_EQ(a.p4.x, 2);
  EXPECT_EQ(a.p3.flag, 1);
}

TEST(SideView, SquareHasOnlyItsRectangleAndNoExtentCircles) {
  const auto square = Polygon({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
  for (int view : {kViewFront, kViewSide}) {
    const SideView v = BuildSideViewGeometry(square, 1000, 1000, 300, view);
    EXPECT_TRUE(v.edges.empty()) << view;
    EXPECT_TRUE(v.extentCircles.empty()) << view;
    EXPECT_DOUBLE_EQ(v.rectLength, 1000);
    EXPECT_DOUBLE_EQ(v.rectHeight, 300);
    ASSERT_EQ(v.corners.size(), 4u);
  }
}

TEST(SideView, LShapeEdgesNearVerticesAndEndsAndHiddenEdges) {
  // An L: 1000 x 600 with a 400 x 300 notch at the top right; a vertex at x 1.5 (within 2 of the end)
  // and one at 600.05 (within 0.1 of 600).
  const auto l = Polygon({{0, 0}, {1000, 0}, {1000, 300}, {600, 300}, {600.05, 600}, {1.5, 600}, {0, 500}});
  const SideView front = BuildSideViewGeometry(l, 1000, 600, 200, kViewFront);
  ASSERT_EQ(front.edges.size(), 1u);  // only x = 600: 1.5 is near the end, 600.05 is 600 again
  EXPECT_DOUBLE_EQ(front.edges[0].x1, 600);
  // Seen from the front, the step lies behind the front face: its probe meets the bottom edge.
  EXPECT_EQ(front.edges[0].style, dt::kStyleHidden);
  EXPECT_DOUBLE_EQ(front.edges[0].y1, -kProjectionGap);
  EXPECT_DOUBLE_EQ(front.edges[0].y2, -kProjectionGap + 200);

  // From the right the step at y 300 is in sight; the corner at y 500 lies behind the inner side.
  const SideView side = BuildSideViewGeometry(l, 1000, 600, 200, kViewSide);
  std::vector<std::pair<double, int>> edges;
  for (const ViewLine& e : side.edges) edges.emplace_back(e.y1, e.style);
  EXPECT_EQ(edges, (std::vector<std::pair<double, int>>{{300, dt::kStyleMain}, {500, dt::kStyleHidden}}));
  // The narrower side view gets circles that widen it to the length.
  ASSERT_EQ(side.extentCircles.size(), 2u);
  EXPECT_DOUBLE_EQ(side.extentCircles[0].y, 300 - 500);
  EXPECT_DOUBLE_EQ(side.extentCircles[1].y, 300 + 500);
  // Turned by -90 about the line's start and moved to the origin: up the line becomes along +x.
  const OutlinePoint far = ToViewOrigin(side, side.corners[1].x, side.corners[1].y);
  EXPECT_NEAR(far.x, 600, 1e-9);
  EXPECT_NEAR(far.y, 0, 1e-9);
  const OutlinePoint top = ToViewOrigin(side, side.corners[3].x, side.corners[3].y);
  EXPECT_NEAR(top.x, 0, 1e-9);
  EXPECT_NEAR(top.y, 200, 1e-9);
}

TEST(SetupRecords, CompareWithoutTheCopyModeAndWithinAHundredth) {
  DlgSetupParam a, b;
  b.nUseCopyObjEx = 1;
  b.dMinPersStep = a.dMinPersStep + 0.005;
  EXPECT_TRUE(SameSetup(a, b));
  b.dMinPersStep = a.dMinPersStep + 0.02;
  EXPECT_FALSE(SameSetup(a, b));
  DlgSetupParam c;
  c.nShowForm = 0;
  EXPECT_FALSE(SameSetup(a, c));
}

}  // namespace
}  // namespace zavizadu

namespace zavizadu {
namespace {

TEST(OutlineRedraw, PiecesAreTurnedBackAndMovedToTheOriginWithTheirBox) {
  struct Case {
    const char* name;
    OutlinePiece piece;
    double angle;
    double x1, y1, w, h;
  };
  const std::vector<Case> cases{
      {"a segment placed at 90 degrees", {false, 0, 0, 0, 100}, 90, 0, 0, 100, 0},
      {"a quarter arc counter-clockwise", {true, 10, 10, 0, 0, 5, 0, 90, 1}, 0, 0, 0, 5, 5},
      // Clockwise from 0 to 180 is the lower half: its centre lies at the top of its box.
      {"a half arc clockwise", {true, 10, 10, 0, 0, 5, 0, 180, -1}, 0, 5, 5, 10, 5},
      {"an arc over the zero angle", {true, 0, 0, 0, 0, 10, 270, 90, 1}, 0, 0, 10, 10, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<OutlinePiece> pieces{c.piece};
    double w = 0, h = 0;
    NormaliseOutline(pieces, 0, 0, c.angle, w, h);
    EXPECT_NEAR(pieces[0].x1, c.x1, 1e-9);
    EXPECT_NEAR(pieces[0].y1, c.y1, 1e-9);
    EXPECT_NEAR(w, c.w, 1e-9);
    EXPECT_NEAR(h, c.h, 1e-9);
  }
  std::vector<OutlinePiece> none;
  double w = 1, h = 1;
  NormaliseOutline(none, 0, 0, 0, w, h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
}

}  // namespace
}  // namespace zavizadu
