/*
 * Draws round and rectangular tees into the fixture's host document and checks the views by
 * counting objects or measuring where segments and labels land. Each test fills an element's data
 * block, draws it or stores its sketch, then reads the objects back through host::inspect. The
 * document keeps what earlier drawings left, so a test that draws twice resets the host and opens
 * a new document in between. The last test draws nothing and follows a tee's coordinates as it is
 * seated on a duct.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "vediruvavor/elements/tees.h"
#include "element_fixture.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"

namespace {

class TeeViewsTest : public ElementFixture {
 protected:
  TeeViewsTest() : ElementFixture("vent-tee-views-") {}

  // The segments drawn, as their two ends.
  static std::vector<host::SegmentData> Segments() {
    std::vector<host::SegmentData> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (const auto* s = std::get_if<host::SegmentData>(&o.data)) out.push_back(*s);
    return out;
  }
  // DrawShape(0) puts its objects into the macro opened just before it, so the macro has to be
  // closed before the document is inspected.
  static void Draw(vent::CElement& e) {
    dt::Macro(0);
    e.DrawShape(0);
    dt::EndObj();
  }
};

// Starts from an empty block, so fields set earlier are lost: anything else a test needs, such as
// heights, must be assigned after this call.
void RoundTee(vent::CElemData& d, double D, double dd, int axis, int orientation) {
  d = vent::EmptyElemData();
  d.conn1.width = D, d.conn2.width = dd, d.length = 600, d.dimension2 = 400;
  d.axis = static_cast<std::int16_t>(axis), d.orientation = static_cast<std::int16_t>(orientation);
}

TEST_F(TeeViewsTest, AnInclinedBranchMeetsTheMainWhereItsWallsReachIt) {
  vent::CThreeCir t;
  RoundTee(t.data, 400, 200, 0, 2);
  Draw(t);
  // Two arcs of the meeting curve, no straight stand-in for it.
  EXPECT_EQ(Count(dt::ARC_OBJ), 2);
  // Seen from above the branch's walls leave the main 200 * cos 45 off its axis, d/2 to each side.
  const double off = 200 * std::cos(M_PI / 4);
  // Both ends of a segment are tried because its direction is not fixed. With D 400 and d 200 a
  // wall must end at |y| = 141.42 and 100 to either side of axisX, which gives one matching end
  // per wall.
  int walls = 0;
  for (const auto& s : Segments()) {
    for (const host::Pt& p : {s.a, s.b}) {
      if (std::fabs(std::fabs(p.y) - off) < 0.01 && std::fabs(std::fabs(p.x - t.data.axisX) - 100) < 0.01) ++walls;
    }
  }
  EXPECT_EQ(walls, 2);
}

TEST_F(TeeViewsTest, AnInclinedBranchOnAVerticalMainHidesPartOfItsWall) {
  vent::CThreeCir t;
  RoundTee(t.data, 400, 200, 1, 1);
  Draw(t);
  EXPECT_EQ(Count(dt::CIRCLE_OBJ), 0);  // the main is an arc that stops at the branch
  EXPECT_EQ(Count(dt::ARC_OBJ), 1);
  // Not inclined: the whole main, and the small circle at connection 1.
  host::inspect::Reset();
  // Without a fresh document the arc of the inclined tee would be counted again below.
  NewDocument();
  RoundTee(t.data, 400, 200, 1, 0);
  Draw(t);
  EXPECT_EQ(Count(dt::CIRCLE_OBJ), 2);
  EXPECT_EQ(Count(dt::ARC_OBJ), 0);
}

TEST_F(TeeViewsTest, AcrossASectionViewBothTeesAreDrawnObliquely) {
  for (int type : {3, 8}) {
    host::inspect::Reset();
    NewDocument();
    std::unique_ptr<vent::CElement> e(vent::CreateElementByType(type));
    RoundTee(e->data, 400, 200, 2, 1);
    if (type == 3) {
      e->data.conn1.height = e->data.conn2.height = 300;
      e->data.dimension2 = 100;
    }
    Draw(*e);
    // Round ends are half ellipses, rectangular ones their end edges with the receding sides.
    if (type == 8) {
      EXPECT_GE(Count(dt::ELLIPSE_ARC_OBJ), 4);
    }
    EXPECT_GE(Count(dt::LINESEG_OBJ), 4) << type;
  }
}

TEST_F(TeeViewsTest, TheRectangularSketchDimensionsTheBranchAndMarksItsFootWhenInserted) {
  vent::CThreeRect t;
  vent::CElemData p = vent::EmptyElemData();
  p.conn1.width = 500, p.conn1.height = 400, p.conn2.width = 200, p.conn2.height = 400, p.dimension2 = 100;
  ASSERT_TRUE(dt::StoreTmpGroup(t.DrawSketch(p)));
  for (const char* label : {"A", "B", "A2", "l", "h", "1", "2", "3"}) EXPECT_TRUE(HasText(label)) << label;
  // Looks through the texts at the time of the call, so it also serves after the reset. A missing
  // "2" gives 1e9 for both points and the strict comparison fails.
  const auto distanceOf2 = [&](double x, double y) {
    for (const auto& [text, at] : Texts())
      if (text == "2") return std::hypot(at.x - x, at.y - y);
    return 1e9;
  };
  const double nearBranch = distanceOf2(t.data.conn2.x, t.data.conn2.y);
  EXPECT_LT(nearBranch, distanceOf2(t.data.axisX, t.data.axisY));

  host::inspect::Reset();
  NewDocument();
  p.insertIntoDuct = 1;
  ASSERT_TRUE(dt::StoreTmpGroup(t.DrawSketch(p)));
  EXPECT_LT(distanceOf2(t.data.axisX, t.data.axisY), distanceOf2(t.data.conn2.x, t.data.conn2.y));
}

TEST_F(TeeViewsTest, ATeePickedByItsBranchIsSeatedWithItsMainOnTheDuct) {
  vent::CThreeRect t;
  t.data.conn1.width = 500, t.data.conn1.height = 400, t.data.conn2.width = 200, t.data.conn2.height = 400;
  t.data.dimension2 = 100;  // Lm 400, h 100 + 250
  t.data.anchor = 2, t.data.direction = 0, t.data.insertIntoDuct = 1;
  t.ductStart[0] = 0, t.ductStart[1] = 1000, t.ductStart[2] = 2800;
  t.ductEnd[0] = 3000, t.ductEnd[1] = 1000, t.ductEnd[2] = 2800;
  // The cursor is on the branch's end, 100 + 500/2 = 350 off the duct axis at y = 1000.
  t.data.x = t.cursorX = 1500, t.data.y = t.cursorY = 1000 - 350;
  t.SeatOnDuct(0, 350);
  EXPECT_EQ(t.data.anchor, 1);
  EXPECT_EQ(t.savedAnchor, 2);
  // Connection 1 lies half of Lm before the branch: 1500 - 400/2 = 1300. The geometry then runs
  // from 1300 through 1500 to 1700 along the duct.
  EXPECT_NEAR(t.cursorX, 1300, 1e-9);
  EXPECT_NEAR(t.cursorY, 1000, 1e-9);
  EXPECT_NEAR(t.data.angle, 0, 1e-9);
  EXPECT_EQ(t.data.z, 2800);
  t.UpdateGeometry(-1);
  EXPECT_NEAR(t.data.axisX, 1500, 1e-9);
  EXPECT_NEAR(t.data.axisY, 1000, 1e-9);
  EXPECT_NEAR(t.data.conn3.x, 1700, 1e-9);
  EXPECT_NEAR(t.data.conn3.y, 1000, 1e-9);
}

}  // namespace
