// A stored element: read back on its macro object, its hot points, and the rebuild command bringing
// a scaled element back to its size.

#include <gtest/gtest.h>

#include <cstring>

#include "utilnet/elements/element.h"
#include "utilnet/commands/library_objects.h"
#include "hostapi/draw.h"
#include "hostapi/object_extent.h"
#include "hostapi/object_moves.h"
#include "hostapi/objects.h"
#include "hostapi/view_zoom.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

class ElementItem : public testing::UtilnetTest {
 protected:
  void SetUp() override {
    UtilnetTest::SetUp();
    NewSheet();
    ASSERT_TRUE(utilnet::Settings().Load());
  }
  // An element drawn as a 20 x 10 rectangle about its origin, stored at (x, y) turned by `angle`,
  // with feature points at (-10, 0) (tap) and (10, 0) (tap) and the scale pair.
  static dt::reference Stored(double x, double y, double angle, coord scalePair = {1, 1}) {
    CElement e(6, 0);
    e.elemPar.displayName = "Ду50";
    e.elemPar.scalePair = scalePair;
    for (double px : {-10.0, 10.0}) {
      CFeaturePt p;
      p.Reset();
      p.pos = {px, 0};
      p.kind = kFeatureTap;
      e.elemPar.featurePoints.push_back(p);
    }
    e.elementGroup = dt::NewGroup(1);
    dt::LineSeg(-10, -5, 10, -5, 1);
    dt::LineSeg(10, -5, 10, 5, 1);
    dt::LineSeg(10, 5, -10, 5, 1);
    dt::LineSeg(-10, 5, -10, -5, 1);
    dt::EndGroup();
    const dt::reference macro = e.CreateMacro(true);
    dt::SetMacroPlacement(macro, x, y, angle, dt::kPlaceAbsolute);
    e.elemPar.basePoint.pos = {x, y};
    e.StoreParameters();
    return macro;
  }
  static void Size(dt::reference o, double& w, double& h) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ASSERT_TRUE(dt::GetObjGabaritRect(o, x0, y0, x1, y1));
    w = x1 - x0, h = y1 - y0;
  }
};

TEST_F(ElementItem, ReadBackTakesThePlacementAndOffersFeaturePointsAndTheRotationHandle) {
  const dt::reference macro = Stored(100, 50, 30);
  CElement e(6, macro);
  EXPECT_TRUE(e.IsEditing);
  EXPECT_EQ(e.elemPar.basePoint.pos, coord(100, 50));
  EXPECT_DOUBLE_EQ(e.elemPar.angle, 30);
  ASSERT_EQ(e.elemPar.featurePoints.size(), 2u);
  dt::LibHotPoint p;
  ASSERT_TRUE(e.GetHotPoint(p, 1));
  EXPECT_EQ(p.hint, "[1]");
  EXPECT_DOUBLE_EQ(p.x, 10);
  ASSERT_TRUE(e.GetHotPoint(p, 2));  // index n: the handle
  EXPECT_EQ(p.hint, "A");
  EXPECT_DOUBLE_EQ(p.x, 6);
  EXPECT_DOUBLE_EQ(p.y, 6);
  EXPECT_FALSE(e.GetHotPoint(p, 3));
  EXPECT_FALSE(e.GetHotPoint(p, 256));
  // The handle keeps its distance on the screen: zoomed in twice, half as far in the drawing.
  ASSERT_TRUE(dt::ZoomScale(0, 0, 2));
  ASSERT_TRUE(e.GetHotPoint(p, 2));
  EXPECT_DOUBLE_EQ(p.x, 3);
  EXPECT_DOUBLE_EQ(p.y, 3);
  char hint[dt::kHotPointHintSize];
  ASSERT_TRUE(e.GetHotPointHint(0, hint));
  EXPECT_STREQ(hint, "(.) врезки\nH=0.000");
  ASSERT_TRUE(e.GetHotPointHint(2, hint));
  EXPECT_STREQ(hint, "A =  30");
  EXPECT_FALSE(e.GetHotPointHint(256, hint));
}

TEST_F(ElementItem, MovingAFeaturePointMovesTheElementAndTheHandleTurnsIt) {
  const dt::reference macro = Stored(100, 50, 0);
  CElement e(6, macro);
  dt::LibHotPoint to;
  to.x = 15, to.y = 5;  // feature point 1 shown at (10, 0)
  ASSERT_TRUE(e.MoveHotPoint(to, 1));
  double x = 0, y = 0, a = 0;
  ASSERT_TRUE(dt::GetMacroPlacement(macro, x, y, a));
  EXPECT_NEAR(x, 105, 1e-9);
  EXPECT_NEAR(y, 55, 1e-9);
  to.x = 0, to.y = 6;  // the handle from 45 to 90 degrees
  ASSERT_TRUE(e.MoveHotPoint(to, 2));
  EXPECT_NEAR(e.elemPar.angle, 45, 1e-9);
}

TEST_F(ElementItem, TheRebuildBringsAScaledElementBackAboutItsInsertionPoint) {
  const dt::reference scaled = Stored(100, 50, 0, {2, 2});
  const dt::reference plain = Stored(200, 50, 0);
  // What the host's scaling left: the drawing twice its size about the insertion point.
  dt::MoveObj(scaled, -100, -50);
  ASSERT_TRUE(dt::Mtr(0, 0, 0, 2, 2));
  dt::TransformObj(scaled);
  dt::DeleteMtr();
  dt::MoveObj(scaled, 100, 50);
  for (const dt::reference o : {scaled, plain}) {
    CElement e(6, o);
    ASSERT_TRUE(e.MarkForRebuild());
  }
  RebuildLibraryObjects();
  double w = 0, h = 0;
  Size(scaled, w, h);
  EXPECT_NEAR(w, 20, 1e-9);
  EXPECT_NEAR(h, 10, 1e-9);
  const CElement again(6, scaled);
  EXPECT_EQ(again.elemPar.scalePair, coord(1, 1));
  EXPECT_TRUE(dt::ExistObj(plain)) << "an element at unit scale keeps its object";
  Size(plain, w, h);
  EXPECT_NEAR(w, 20, 1e-9);
}

}  // namespace
}  // namespace utilnet
