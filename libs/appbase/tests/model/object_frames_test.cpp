#include "appbase/geometry/object_frames.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "appbase_test_support.h"
#include "hostapi/documents.h"
#include "host/inspect.h"

namespace appbase {
namespace {

TEST(ObjectFrames, PointsRoundAFrameAndItsOuterFrame) {
  libkit::PointRec p[20] = {};
  double ox = 0, oy = 0, ow = 0, oh = 0;
  ASSERT_TRUE(ComputeGabaritPoints(5, 6, 1, false, true, 0, 0, 0, 40, 20, ox, oy, ow, oh, p, 20, true));
  EXPECT_EQ(p[8].x, p[0].x);
  EXPECT_EQ(p[8].y, p[0].y);
  EXPECT_EQ(p[18].x, p[10].x);
  EXPECT_EQ(p[18].y, p[10].y);
  EXPECT_NEAR(p[9].x, 20, 1e-9);  // the centre
  EXPECT_NEAR(p[9].y, 10, 1e-9);
  EXPECT_NEAR(p[4].x, 40, 1e-9);  // the far corner
  EXPECT_NEAR(p[4].y, 20, 1e-9);
  // Square margins 5 and 6 both become 5.
  EXPECT_NEAR(ox, -5, 1e-9);
  EXPECT_NEAR(oy, -5, 1e-9);
  EXPECT_NEAR(ow, 50, 1e-9);
  EXPECT_NEAR(oh, 30, 1e-9);
  EXPECT_NEAR(p[14].x, 45, 1e-9);
  EXPECT_NEAR(p[14].y, 25, 1e-9);

  ASSERT_TRUE(ComputeGabaritPoints(5, 5.05, 1, false, true, 0, 0, 0, 40, 20, ox, oy, ow, oh, p, 20, true));
  EXPECT_NEAR(oh, 20 + 2 * 5.05, 1e-9);

  libkit::PointRec inner[10] = {};
  ox = 99;
  ASSERT_TRUE(ComputeGabaritPoints(5, 5, 1, false, false, 0, 0, 90, 40, 20, ox, oy, ow, oh, inner, 10, true));
  EXPECT_EQ(ox, 99);  // no outer frame
  EXPECT_NEAR(inner[2].x, 0, 1e-9);
  EXPECT_NEAR(inner[2].y, 40, 1e-9);
}

TEST(ObjectFrames, AnglesWithinATenthAreTheSame) {
  double a = 359.95, b = 0;
  EXPECT_TRUE(SameAngle(a, b));
  EXPECT_EQ(a, 0);
  double c = 10, d = 10.2;
  EXPECT_FALSE(SameAngle(c, d));
}

using OffsetTest = testing::AppbaseTest;

TEST_F(OffsetTest, TinyAmountsAreSkippedAndNegativeOnesGoBack) {
  NewSheet();
  ASSERT_TRUE(AttachActiveDocument());
  double x = 0, y = 0;
  OffsetPoint(GetDocument2D(), 1, 1, 0, 0.0005, -2, x, y);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_NEAR(y, -1, 1e-12);
  OffsetPoint(GetDocument2D(), 0, 0, 90, -3, 0, x, y);
  EXPECT_NEAR(x, 0, 1e-12);
  EXPECT_NEAR(y, -3, 1e-12);
}

}  // namespace
}  // namespace appbase

#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace appbase {
namespace {

class FrameTest : public testing::AppbaseTest {
 protected:
  // A 40 x 20 macro whose insertion point is its lower-left corner, placed at (100, 100) turned.
  dt::reference Macro(double angle) {
    dt::Macro(0);
    dt::LineSeg(0, 0, 40, 0, 1);
    dt::LineSeg(40, 0, 40, 20, 1);
    dt::LineSeg(40, 20, 0, 20, 1);
    const dt::reference macro = dt::EndObj();
    dt::SetMacroPlacement(macro, 100, 100, angle, 0);
    return macro;
  }
  void SetUp() override {
    AppbaseTest::SetUp();
    NewFragment();
    ASSERT_TRUE(AttachActiveDocument());
    ASSERT_TRUE(BindMath2D());
  }
};

TEST_F(FrameTest, ATurnedMacroIsMeasuredUnturnedAndItsCornersTurnBack) {
  for (const double turn : {45.0, 200.0}) {
    const dt::reference macro = Macro(turn);
    const std::size_t objects = host::inspect::ActiveDocument()->objects.size();
    libkit::PointRec c1, c2, c3, c4;
    double angle = 0, width = 0, height = 0;
    ASSERT_TRUE(GetObjectFrame(GetDocument2D(), macro, c1, c2, c3, c4, angle, width, height, false));
    EXPECT_NEAR(width, 40, 1e-9) << turn;
    EXPECT_NEAR(height, 20, 1e-9) << turn;
    EXPECT_NEAR(angle, turn, 1e-9);
    const double r = turn * M_PI / 180;
    EXPECT_NEAR(c1.x, 100, 1e-9);
    EXPECT_NEAR(c3.x, 100 + 40 * std::cos(r), 1e-9) << turn;
    EXPECT_NEAR(c3.y, 100 + 40 * std::sin(r), 1e-9) << turn;
    EXPECT_NEAR(c2.x, 100 + 40 * std::cos(r) - 20 * std::sin(r), 1e-9) << turn;
    // The copy measured is gone again.
    EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), objects);
    dt::DeleteObj(macro);
  }
}

TEST_F(FrameTest, PointsRoundAMacroFrameAreMeasuredFromTheDocument) {
  const dt::reference macro = Macro(90);
  libkit::PointRec p[20] = {};
  double x = 0, y = 0, angle = 0, w = 0, h = 0, ox = 0, oy = 0, ow = 0, oh = 0;
  ASSERT_TRUE(ComputeGabaritPoints(GetDocument2D(), macro, 2, 2, 1, false, false, x, y, angle, w, h, ox, oy, ow, oh, p,
                                   20, false));
  EXPECT_NEAR(angle, 90, 1e-9);
  EXPECT_NEAR(p[0].x, 100, 1e-9);
  EXPECT_NEAR(p[4].x, 80, 1e-9);  // the far corner, 20 to the left of the turned frame's start
  EXPECT_NEAR(p[4].y, 140, 1e-9);
  EXPECT_NEAR(ow, 44, 1e-9);
  EXPECT_NEAR(oh, 24, 1e-9);
}

// The frame and its margin frame bound one solid fill, green unless a colour is given.
TEST_F(FrameTest, FramesAreDrawnAsTheBoundaryOfAFill) {
  const dt::reference macro = Macro(90);
  for (const std::int32_t colour : {-1, 0x0000FF}) {
    libkit::PointRec p[kFramePoints] = {};
    double x = 0, y = 0, angle = 0, w = 0, h = 0, ox = 0, oy = 0, ow = 0, oh = 0;
    const dt::reference fill =
        DrawObjectFrames(GetDocument2D(), macro, 2, 2, 1, false, false, x, y, angle, w, h, ox, oy, ow, oh, p, false,
                         colour);
    ASSERT_NE(fill, 0) << colour;
    const host::Object* o = host::inspect::FindObject(fill);
    ASSERT_NE(o, nullptr);
    const auto* hatch = std::get_if<host::HatchData>(&o->data);
    ASSERT_NE(hatch, nullptr);
    EXPECT_EQ(hatch->fill, colour < 0 ? 65280 : colour);
    EXPECT_EQ(hatch->boundary.size(), 8u);  // two rectangles of four sides
    EXPECT_NEAR(ow, 44, 1e-9);
    dt::DeleteObj(fill);
  }
}

TEST_F(FrameTest, AnObjectThatIsNoMacroGivesItsBox) {
  const dt::reference line = dt::LineSeg(1, 2, 11, 7, 1);
  libkit::PointRec c1, c2, c3, c4;
  double angle = 5, width = -1, height = -1;
  EXPECT_FALSE(GetObjectFrame(GetDocument2D(), line, c1, c2, c3, c4, angle, width, height, true));
  EXPECT_EQ(angle, 0);
  EXPECT_EQ(width, -1);
  EXPECT_DOUBLE_EQ(c3.x, 11);
  EXPECT_DOUBLE_EQ(c3.y, 2);
  double x1, y1, x2, y2, w, h;
  GetObjectGabarit(GetDocument2D(), 999999, x1, y1, x2, y2, w, h, false);
  EXPECT_EQ(w, 0);
}

TEST_F(FrameTest, FrameCrossingsSkipTheTargetItself) {
  // A 10 x 10 square, corner to corner in the order the frame points run (step 2 gives its sides).
  const libkit::PointRec square[9] = {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {5, 10}, {0, 10}, {0, 5}, {0, 0}};
  double x = 0, y = 0;
  int from = -1, to = -1;
  // From the centre (point 9 of a frame is the centre; here a tenth point) out through the right side.
  libkit::PointRec points[10];
  std::copy(std::begin(square), std::end(square), points);
  points[9] = {5, 5};
  ASSERT_TRUE(FindFrameCrossing(points, 10, 2, 9, 0, 20, 5, x, y, from, to));
  EXPECT_NEAR(x, 10, 1e-9);
  EXPECT_NEAR(y, 5, 1e-9);
  EXPECT_EQ(from, 2);
  EXPECT_EQ(to, 4);
  // A target on the side itself is no crossing.
  EXPECT_FALSE(FindFrameCrossing(points, 10, 2, 9, 0, 10, 5, x, y, from, to));
  EXPECT_FALSE(FindFrameCrossing(points, 10, 2, 10, 0, 20, 5, x, y, from, to)) << "index past the count";
  EXPECT_FALSE(FindFrameCrossing(points, 10, 2, 9, 0, 6, 6, x, y, from, to)) << "inside: nothing crossed";

  ASSERT_TRUE(LineCrossingByPoints(0, 0, 1, 0, 10, 0, 3, x, y));
  EXPECT_NEAR(x, 7, 1e-9);
  EXPECT_NEAR(y, 0, 1e-9);
  EXPECT_FALSE(LineCrossing(0, 5, 0, 10, 0, 3, x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST_F(FrameTest, AGroupIsMeasuredOnACopyElsewhere) {
  const dt::reference caller = dt::ActiveDocument();
  const std::size_t open = host::inspect::OpenDocuments().size();
  dt::reference group = dt::NewGroup(0);
  dt::EndGroup();
  dt::AddObjGroup(group, dt::LineSeg(10, 20, 50, 20, 1));
  dt::AddObjGroup(group, dt::Circle(60, 30, 5, 1));
  const std::size_t objects = host::inspect::ActiveDocument()->objects.size();
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, w = 0, h = 0;
  GetGroupGabarit(GetDocument2D(), group, x1, y1, x2, y2, w, h);
  EXPECT_NEAR(x1, 10, 1e-9);
  EXPECT_NEAR(y1, 20, 1e-9);
  EXPECT_NEAR(x2, 65, 1e-9);
  EXPECT_NEAR(h, 15, 1e-9);
  EXPECT_EQ(dt::ActiveDocument(), caller);
  EXPECT_EQ(host::inspect::OpenDocuments().size(), open) << "the scratch document is closed";
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), objects) << "the group stays as it was";
  GetGroupGabarit(GetDocument2D(), 0, x1, y1, x2, y2, w, h);
  EXPECT_EQ(w, 0);
}

}  // namespace
}  // namespace appbase
